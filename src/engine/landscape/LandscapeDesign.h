// The compact description from which a landscape is baked: hills, paint and scattered props, each over a region.
// See "Landscapes" in docs/content.md.
#pragma once

#include <vector>

#include "engine/landscape/Region.h"
#include "engine/model/Model.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/ParticleEffect.h"

namespace vexa {

/// The blocks inside a block, in the order written. They have names so that a design can extend another.
template <class T>
struct Layers : std::vector<T> {
    static Layers fromNode(const Node& node) {
        Layers layers;
        for (const Node& entry : node.children) layers.push_back(entry.as<T>());
        return layers;
    }
};

struct Hill : Region {
    float rise = 0;         // Negative digs.
    float bumps = 0;        // How much it varies, over the region's grain.
    bool replaces = false;  // Takes the place of the hills before it instead of adding to them: a valley, a plateau.

    static constexpr auto fields = std::tuple_cat(
        Region::fields,
        describe(field("rise", &Hill::rise), field("bumps", &Hill::bumps), field("replaces", &Hill::replaces)));
};

struct PaintLayer : Region {
    Color color;
    float glow = 0;    // 1 is unlit, like lava.
    float tiles = 0;   // The size of paving stones, or 0.
    float plates = 0;  // The size of the irregular plates that it has cracked into, or 0.

    static constexpr auto fields = std::tuple_cat(
        Region::fields, describe(field("color", &PaintLayer::color), field("glow", &PaintLayer::glow),
                                 field("tiles", &PaintLayer::tiles), field("plates", &PaintLayer::plates)));
};

/// Gives whole facets of the terrain a colour of their own in place of the paint: cliffs, snow caps.
struct FacetRule {
    Color color;
    float slope = 0;  // In degrees, at least.
    float above = -1000;

    VEXA_FIELDS(FacetRule, color, slope, above);
};

struct Scatter : Region {
    std::vector<Asset<Model>> models;
    int count = 0;
    Spread scale{0.8f, 1.2f};
    Spread yaw{0, 360};
    Spread lift;               // Above the ground.
    std::vector<Color> tints;  // Each prop takes one, for its `team` parts.
    float spacing = 0;         // From every other prop that has a spacing.
    float within = 150;        // How far out it goes if its region has no bounds.
    bool onField = false;      // May stand on the level field.
    bool shadow = true;

    static constexpr auto fields = std::tuple_cat(
        Region::fields,
        describe(field("models", &Scatter::models), field("count", &Scatter::count), field("scale", &Scatter::scale),
                 field("yaw", &Scatter::yaw), field("lift", &Scatter::lift), field("tints", &Scatter::tints),
                 field("spacing", &Scatter::spacing), field("within", &Scatter::within),
                 field("onField", &Scatter::onField), field("shadow", &Scatter::shadow)));
};

struct LandscapeDesign {
    Asset<Sky> sky;            // Whose sun casts the baked shadows.
    Vec2 core{84, 64};         // Half the size of the middle, which has the finest facets and paint.
    float facet = 4;           // Their size there.
    float texels = 5;          // Of paint, for each unit there.
    Vec2 field{60, 38};        // Half the size of the ground that stays level at height 0.
    float waterLevel = -1000;  // The terrain goes no lower; paint by height makes it water, ice or lava.
    float facetShade = 0.03f;  // How much the facets differ in brightness.
    Layers<Hill> hills;
    Layers<PaintLayer> paint;
    Layers<FacetRule> facets;
    Layers<Scatter> scatter;

    /// How far the point lies outside the level field.
    float beyondField(Vec2 point) const;
    /// Goes on below the water level.
    float heightAt(Vec2 point) const;

    VEXA_FIELDS(LandscapeDesign, sky, core, facet, texels, field, waterLevel, facetShade, hills, paint, facets,
                scatter);
};

}  // namespace vexa
