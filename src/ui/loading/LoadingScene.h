// The first scene, and the one that a restart returns to: it shows a random tip and a bar while the main scene loads.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class Text;

class LoadingScene : public Component {
public:
    static constexpr const char* sceneName = "LoadingScene";

    Ref<GameObject> LoadingObj;  // The bar; its horizontal scale is the shown fraction.
    Ref<Text> Tips;
    std::vector<std::string> tips_str;
    int number = 0;  // The percentage shown.
    int num = 0;     // The percentage that it moves towards.

    void onStart() override;
    void onDestroy() override;
    void AcceptTerms();

private:
    void Loading();
    Sequence Loading_CR();
    void countUp();

    bool begun_ = false;
};

}  // namespace vexa
