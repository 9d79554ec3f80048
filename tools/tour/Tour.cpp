#include "Tour.h"

#include <fmt/core.h>

#include "Flaws.h"

namespace vexa {

std::map<std::string, Tour::Leg>& Tour::legs() {
    static std::map<std::string, Leg> all;
    return all;
}

Player& Tour::launch(Settings settings) {
    finish();
    settings.size = size_;
    return player_.emplace(std::move(settings));
}

void Tour::shoot(const std::string& name) {
    const std::string file = fmt::format("{}/{}.png", folder_, name);
    player_->screenshot(file);
    fmt::print("{}\n", file);
    for (const std::string& flaw : flawsInView()) {
        fmt::print(stderr, "vexa-tour: {}: {}\n", name, flaw);
        flawless_ = false;
    }
}

void Tour::visit(const Driver::Target& button, const std::string& name) {
    player_->tap(button);
    player_->settle();
    player_->run(0.5f);
    shoot(name);
}

void Tour::finish() {
    if (!player_) return;
    const std::vector<std::string> faults = engine().faults();
    player_.reset();
    if (!faults.empty()) throw Error("a callback threw: " + faults.front());
}

}  // namespace vexa
