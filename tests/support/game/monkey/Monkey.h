// Hands that know nothing of the game: they tap what can be tapped, the less tried the sooner, and also tap anywhere,
// drag, pinch, type and press back. They use only the Driver's input, so whatever they break a player could.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "support/Driver.h"

namespace vexa {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// Hears of each action before it is made.
    std::function<void(const std::string&)> onAction;
    /// Every screen of the scenes that it has been in, and whether it was ever in view.
    std::map<std::string, bool> screens;
    /// How often each control was tapped. The rows of a list count as one.
    std::map<std::string, int> taps;

    void act(Driver& game);
    /// Tries every way out but that of quitting. True once the lobby is in front, false if it gives up or the game
    /// ends.
    bool findLobby(Driver& game);
    /// Its last actions, one to a line.
    std::string trail() const;

private:
    struct Control {
        GameObject* object;
        std::string name;
    };

    void note(const std::string& action);
    std::vector<Control> lookAround();
    static void spareExit(Driver& game, std::vector<Control>& controls);
    Vec2 anywhere();
    void tapAround(Driver& game);
    void tapControl(Driver& game, std::vector<Control> controls, std::map<std::string, int>& tried);
    void tapTwoAtOnce(Driver& game, const std::vector<Control>& controls);
    void type(Driver& game);
    void dragOrPinch(Driver& game);
    void pressKey(Driver& game);

    Random random_;
    std::deque<std::string> trail_;
};

}  // namespace vexa
