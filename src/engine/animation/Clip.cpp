/*
 * Reads clips from text and tells how far a bone has moved at a given time. fromNode lays tracks
 * over each other by bone id, first those of the layers and then the clip's own, and a later curve
 * replaces an earlier one of the same kind whole. Slopes are worked out while reading, so sample
 * just finds the two keys around a time and joins them. Where a bone has no curve, that part of
 * its transform keeps its default.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/model/Rig.h"

namespace vexa {

namespace {

AnimationEvent readEvent(const Node& node) {
    const auto& words = node.children;
    if (words.size() != 2 && words.size() != 3) node.fail("expected a time, a name and perhaps a number");
    const AnimationEvent event{words[0].as<float>(), words[1].text, words.size() == 3 ? words[2].as<int>() : 0};
    if (event.time < 0 || event.time > 1) node.fail("an event's time lies between 0 and 1");
    return event;
}

bool isListOfRows(const Node& node) {
    return node.kind == Node::Kind::List && (node.children.empty() || node.children[0].kind == Node::Kind::List);
}

}  // namespace

Clip::Curve Clip::Curve::read(const Node& node, bool loop, float phase) {
    Curve curve{{}, phase, loop};
    // A plain vector becomes a single key that holds at all times. An empty list gives no keys,
    // and overlay then leaves the earlier curve in place.
    if (!isListOfRows(node)) {
        curve.keys.push_back({0, node.as<Vec3>()});
        return curve;
    }
    for (const Node& row : node.children) {
        const Vec4 key = row.as<Vec4>();
        // Times must rise strictly, or smooth and at would divide by a span of 0.
        if (key.x < 0 || key.x > 1 || (!curve.keys.empty() && key.x <= curve.keys.back().time)) {
            row.fail("key times rise from 0 to 1");
        }
        curve.keys.push_back({key.x, {key.y, key.z, key.w}});
    }
    if (loop && curve.keys.size() > 1) {
        const Key first = curve.keys.front();
        if (first.time != 0) node.fail("a looping curve starts at 0");
        // Keys at 0 and 0.5 get a third at 1 with the first value, so that the curve is back at
        // its start when the round ends.
        if (curve.keys.back().time < 1) curve.keys.push_back({1, first.value});
    }
    curve.smooth();
    return curve;
}

void Clip::Curve::smooth() {
    if (keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    const auto rise = [&](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    for (std::size_t i = 0; i <= last; ++i) {
        if (!loop && (i == 0 || i == last)) continue;
        // In a loop the first and last keys are one moment, so both take the last span as before
        // and the first as after, and the slope carries over the seam.
        const Vec3 before = rise(i > 0 ? i - 1 : last - 1), after = rise(i < last ? i : 0);
        // The harmonic mean of the two slopes keeps the curve between its keys.
        for (int c = 0; c < 3; ++c) {
            // Slopes of 1 and 3 give 1.5. Where the signs differ or one side is flat, the key's
            // slope stays 0.
            if (before[c] * after[c] > 0) keys[i].slope[c] = 2 * before[c] * after[c] / (before[c] + after[c]);
        }
    }
}

Clip::Curve Clip::Curve::mirrored(Vec3 signs, float shift) const {
    Curve result = *this;
    result.phase += shift;
    for (Key& key : result.keys) key = {key.time, key.value * signs, key.slope * signs};
    return result;
}

Vec3 Clip::Curve::at(float time) const {
    if (keys.size() == 1) return keys[0].value;
    time -= phase;
    // With a phase of 0.25, time 0.1 becomes -0.15, which a loop reads as 0.85. Without a loop it
    // gives the first key's value.
    if (loop) time -= std::floor(time);
    const auto to = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const Key& from = *(to - 1);
    const float span = to->time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // From 0 to 1 over a span of 0.5, with slopes 2 and 0, halfway gives 0.625: 0.5 from the
    // easing above and 0.125 from the slopes.
    return glm::mix(from.value, to->value, t * t * (3 - 2 * t)) +
           (from.slope * rest - to->slope * t) * (span * t * rest);
}

Clip Clip::fromNode(const Node& node) {
    Clip clip;
    clip.length = node.get("length", 1.0f);
    clip.loop = node.get("loop", false);
    if (clip.length <= 0) node.fail("a clip's length is above 0");
    for (const Asset<Clip>& layer : node.get("layers", std::vector<Asset<Clip>>{})) {
        for (std::size_t id = 0; id < layer->tracks_.size(); ++id) clip.overlay(int(id), layer->tracks_[id]);
        clip.events.insert(clip.events.end(), layer->events.begin(), layer->events.end());
    }
    for (const Node& entry : node.children) {
        if (!entry.assigned) {
            clip.readTrack(entry);
        } else if (entry.key == "events") {
            if (!isListOfRows(entry)) entry.fail("expected [time name, ...]");
            for (const Node& row : entry.children) clip.events.push_back(readEvent(row));
        } else if (entry.key != "length" && entry.key != "loop" && entry.key != "layers") {
            entry.fail("unknown field");
        }
    }
    // Animators count through the events in this order. At equal times those of the layers come
    // first.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

void Clip::readTrack(const Node& node) {
    Track track;
    const float phase = node.get("phase", 0.0f);
    for (const Node& entry : node.children) {
        if (entry.key == "phase" || entry.key == "mirror") continue;
        if (entry.key != "turn" && entry.key != "move" && entry.key != "scale") entry.fail("unknown field");
        (entry.key == "turn"   ? track.turn
         : entry.key == "move" ? track.move
                               : track.scale) = Curve::read(entry, loop, phase);
    }
    overlay(boneId(node.key), track);
    if (const Node* mirror = node.find("mirror")) {
        const float shift = mirror->as<float>();
        // Mirroring left to right negates movement along x and turns about y and z. The shift adds
        // to the phase, so 0.5 sets the other side half a clip later.
        overlay(boneId(mirroredBoneName(node.key)),
                {track.turn.mirrored({1, -1, -1}, shift), track.move.mirrored({-1, 1, 1}, shift),
                 track.scale.mirrored(Vec3(1), shift)});
    }
}

void Clip::overlay(int boneId, const Track& track) {
    if (std::size_t(boneId) >= tracks_.size()) tracks_.resize(boneId + 1);
    for (const auto curve : {&Track::turn, &Track::move, &Track::scale}) {
        if (!(track.*curve).keys.empty()) tracks_[boneId].*curve = track.*curve;
    }
}

Transform Clip::sample(int boneId, float time) const {
    Transform change;
    if (std::size_t(boneId) >= tracks_.size()) return change;
    const Track& track = tracks_[boneId];
    if (!track.turn.keys.empty()) change.rotation = fromEuler(track.turn.at(time));
    if (!track.move.keys.empty()) change.position = track.move.at(time);
    if (!track.scale.keys.empty()) change.scale = track.scale.at(time);
    return change;
}

}  // namespace vexa
