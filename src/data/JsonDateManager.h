// Decrypts the configuration tables when the scene is created and hands each to its owner. It stands first in the
// scene, because the owners' creation steps read them. A broken table stops the start with its name and the reason.
#pragma once

#include <string>

#include "data/records/TableCipher.h"
#include "engine/scene/Component.h"

namespace vexa {

class JsonDateManager : public Component {
public:
    /// The table key setting; set it before the scene is loaded.
    static inline std::string key{defaultTableKey};

    void onCreate() override;
};

}  // namespace vexa
