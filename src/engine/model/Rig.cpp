/*
 * Flattens a tree of content nodes into a rig's bone list. Rig::fromNode starts at bone 0;
 * addBones and addBone then call each other down the tree, passing the parent's index and whether
 * the branch is mirrored. A bone goes in before its children, whose pivots build on its own.
 */
#include "engine/model/Rig.h"

#include <map>

#include "engine/core/Resources.h"

namespace vexa {

namespace {

struct BoneFields {
    Vec3 at{0}, body{0}, center{0};
    float swing = 45;
    bool mirror = false, reaches = false;
    VEXA_FIELDS(BoneFields, at, body, center, swing, mirror, reaches);
};

void addBones(Rig& rig, const Node& parentNode, int parent, bool mirrored);

void addBone(Rig& rig, const Node& node, const BoneFields& fields, int parent, bool mirrored) {
    const Vec3 side(mirrored ? -1 : 1, 1, 1);
    const std::string name = mirrored ? mirroredBoneName(node.key) : node.key;
    if (rig.find(name) >= 0) node.fail("the rig has two bones named '" + name + "'");
    if (rig.bones.size() == Rig::maxBones) node.fail("the rig has too many bones");
    // The first test is needed because the root's own parent is -1, not 0, so a direct child of
    // the root would slip past the second.
    if (fields.reaches && (parent == 0 || rig.bones[parent].parent == 0)) node.fail("needs two bones above it");
    const Vec3 offset = fields.at * side;
    rig.bones.push_back({name, boneId(name), parent, offset, rig.bones[parent].pivot + offset, fields.body,
                         fields.center * side, fields.swing, fields.reaches});
    addBones(rig, node, int(rig.bones.size()) - 1, mirrored);
}

void addBones(Rig& rig, const Node& parentNode, int parent, bool mirrored) {
    for (const Node& node : parentNode.children) {
        if (node.assigned) continue;
        BoneFields fields;
        for (const Node& entry : node.children) {
            if (entry.assigned && !readField(entry, fields)) entry.fail("unknown field");
        }
        addBone(rig, node, fields, parent, mirrored);
        // The copy takes its whole subtree along. A name that ends in neither L nor R stays the
        // same and fails as a duplicate.
        if (fields.mirror) addBone(rig, node, fields, parent, !mirrored);
    }
}

}  // namespace

int boneId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    // The size is read before the insertion, so a new name gets the next number; a known one keeps
    // its own.
    return ids.try_emplace(std::string(name), int(ids.size())).first->second;
}

std::string mirroredBoneName(std::string_view name) {
    std::string result(name);
    if (name.ends_with('L')) result.back() = 'R';
    if (name.ends_with('R')) result.back() = 'L';
    return result;
}

int Rig::find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return int(i);
    }
    return -1;
}

Rig Rig::fromNode(const Node& node) {
    Rig rig;
    addBones(rig, node.isScalar() ? resources::document(node.text) : node, 0, false);
    return rig;
}

}  // namespace vexa
