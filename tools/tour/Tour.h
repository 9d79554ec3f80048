// The tour plays through every screen by real taps and saves a picture of each. It is made of legs, each in a fresh
// game, which register themselves:
//
//     VEXA_TOUR_LEG(mail) { Player& player = tour.launch(); player.logIn(); ...; tour.shoot("mail"); }
#pragma once

#include <map>
#include <optional>
#include <string>

#include "support/game/Player.h"

namespace vexa {

class Tour {
public:
    using Leg = void (*)(Tour&);
    static std::map<std::string, Leg>& legs();

    explicit Tour(Vec2 size) : size_(size) {}

    std::function<void(Player&)> onLaunch;
    /// Takes the picture of that name, or whatever else is wanted of each screen.
    std::function<void(Player&, const std::string&)> onShot;

    /// Ends the game that runs, if any, and starts a new one at the tour's size.
    Player& launch(Settings settings = {});
    Player& launchOn(std::string channel) { return launch({.host = {.channel = std::move(channel)}}); }
    void shoot(const std::string& name) { onShot(*player_, name); }
    /// Taps, lets the game come to rest and its animations play for a moment, and shoots.
    void visit(const Driver::Target& button, const std::string& name);
    /// Ends the game. Throws if one of its callbacks threw.
    void finish();

private:
    Vec2 size_;
    std::optional<Player> player_;
};

}  // namespace vexa

#define VEXA_TOUR_LEG(name)                                                                                 \
    static void name##Leg(::vexa::Tour& tour);                                                              \
    [[maybe_unused]] static const bool name##Known = ::vexa::Tour::legs().emplace(#name, name##Leg).second; \
    static void name##Leg(::vexa::Tour& tour)
