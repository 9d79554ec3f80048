/*
 * Builds a unit's figures, one for each band, shows the one for the card's level and turns it.
 * showLevel stores the band before it activates the object, because onCreate may run on that
 * activation and reads the band to choose which figure starts active.
 */
#include "setup/cards/ArmyShow.h"

#include <fmt/core.h>

#include "data/records/Army.h"
#include "engine/animation/Figure.h"
#include "engine/model/ModelRenderer.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(ArmyShow);

namespace {

constexpr float degreesPerFrame = 0.2f, startingYaw = 150;
constexpr float stageHeight = 2.7f, stageRadius = 1.85f;
constexpr float shadowShare = 0.7f;
constexpr int firstVeteranLevel = 5;

/// The scale at which the figure stays on the stage all the way round.
float fittingScale(const GameObject& figure) {
    float extent = 0;
    for (const Vec3 point : posedPoints(figure)) {
        const Vec3 local = figure.toLocal(point);
        // The worst ratio counts: a point 5.4 high is 2 stages tall, which gives a scale of 0.5.
        // Width is measured from the turning axis.
        extent = std::max({extent, local.y / stageHeight, glm::length(onGround(local)) / stageRadius});
    }
    return 1 / extent;
}

}  // namespace

void ArmyShow::onCreate() {
    for (int band = 0; band < Model::bandCount; ++band) {
        GameObject& figure = makeFigure("ArmyPerfab/" + object().name, &object(), band);
        figure.name = fmt::format("Level{}", band + 1);
        // The whole soft shadow would spill over the plinth.
        for (ModelRenderer* part : figure.getAllInChildren<ModelRenderer>()) part->shadowRadius *= shadowShare;
        figure.setActive(band == band_);
        levelObj.emplace_back(figure);
    }
    // The highest band's figure sets the scale for all, so one factor serves every band.
    const float scale = fittingScale(*levelObj.back());
    for (const auto& figure : levelObj) figure->setLocalScale(Vec3(scale));
}

void ArmyShow::onEnable() {
    object().setLocalEuler({0, startingYaw, 0});
}

void ArmyShow::onUpdate() {
    // The step is per frame, so a full turn takes 1800 frames; normalising keeps rounding errors
    // from building up.
    object().setLocalRotation(glm::normalize(object().localRotation() * aroundAxis(axis::up, degreesPerFrame)));
}

void ArmyShow::showLevel(int cardLevel) {
    band_ = cardLevel < firstVeteranLevel ? 0 : cardLevel < maxCardLevel ? 1 : 2;
    object().setActive(true);
    for (int band = 0; band < int(levelObj.size()); ++band) levelObj[band]->setActive(band == band_);
}

}  // namespace vexa
