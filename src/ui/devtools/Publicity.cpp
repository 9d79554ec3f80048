/*
 * Builds the sharing text from the score last given to `Share` and the store link, which stays
 * blank when no store settings are found.
 */
#include "ui/devtools/Publicity.h"

#include <fmt/core.h>

#include "engine/scene/ComponentType.h"
#include "ui/host/PackagesManager.h"

namespace vexa {

VEXA_COMPONENT(ShareManager);

std::string ShareManager::BuildMessage() const {
    const PackagesManager* store = PackagesManager::find();
    return fmt::format("I just passed level {} on Vexa! That was so cool! {}", score_,
                       store ? store->GetShareURL() : "");
}

}  // namespace vexa
