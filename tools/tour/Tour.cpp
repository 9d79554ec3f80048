/*
 * Runs one game at a time: launch() ends the previous one before starting another.
 */
#include "Tour.h"

namespace vexa {

std::map<std::string, Tour::Leg>& Tour::legs() {
    // Built on first call, so static initializers in other files can register legs.
    static std::map<std::string, Leg> all;
    return all;
}

Player& Tour::launch(Settings settings) {
    finish();
    settings.size = size_;
    player_.emplace(std::move(settings));
    if (onLaunch) onLaunch(*player_);
    return *player_;
}

void Tour::visit(const Driver::Target& button, const std::string& name) {
    player_->tap(button);
    player_->settle();
    player_->run(0.5f);
    shoot(name);
}

void Tour::finish() {
    if (!player_) return;
    // Copied before the reset ends the game they come from.
    const std::vector<std::string> faults = engine().faults();
    player_.reset();
    if (!faults.empty()) throw Error("a callback threw: " + faults.front());
}

}  // namespace vexa
