/*
 * Registers the landscape with the renderer while it is enabled, and bakes it once on demand. The
 * first call to `baking` reads the design and the props on the calling thread and stores a
 * deferred future; whichever thread first waits on that, through `baked` or the job, does the slow
 * part.
 */
#include "engine/landscape/Landscape.h"

#include <algorithm>

#include "engine/landscape/LandscapeBaker.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Landscape, design);
VEXA_COMPONENT(Scenery, model, tint, clearance, shadow);

void Landscape::onEnable() {
    renderer().landscapes.add(*this);
}

void Landscape::onDisable() {
    renderer().landscapes.remove(*this);
}

const std::shared_ptr<const BakedLandscape>& Landscape::baked() {
    return baking().get();
}

bool Landscape::isBaked() const {
    // An unstarted bake reports `deferred`, not `ready`, so asking doesn't start it.
    return baking_.valid() && baking_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Action Landscape::bakingJob() {
    // The job owns a copy of the future and doesn't touch the component when it runs.
    return [work = baking()] { work.wait(); };
}

const Landscape::Baking& Landscape::baking() {
    if (baking_.valid()) return baking_;
    const Asset<LandscapeDesign> described(design);
    if (!described) throw ContentError(object().path() + ": the landscape names no design");
    if (std::min({described->core.x, described->core.y, described->facet, described->texels}) <= 0)
        resources::document(design).fail("core, facet and texels must be above 0");
    std::vector<PlacedProp> props;
    for (const Scenery* scenery : object().getAllInChildren<Scenery>()) {
        const Asset<Model> model(scenery->model);
        if (!model) continue;
        // The bare model pointer outlives `model`, because a loaded asset is kept in a static map.
        props.push_back(
            {model.get(), scenery->object().transform(), scenery->tint, scenery->clearance, scenery->shadow});
    }
    return baking_ = std::async(std::launch::deferred, [described, props = std::move(props)] {
               return std::make_shared<const BakedLandscape>(bakeLandscape(*described, props));
           });
}

}  // namespace vexa
