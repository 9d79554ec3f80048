/*
 * Owns the object tree through holders: one per scene, one for objects kept across scenes and an
 * inactive one for templates. `loadScene` only queues a load, and `endFrame` carries it out
 * through `loadSceneNow`. Components join the update passes in `enlist` and leave them in
 * `delist`; each pass first runs the starts that are due. Searches go over the kept objects and
 * all scenes, and prefer active objects.
 */
#include "engine/scene/World.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneBuilder.h"

namespace vexa {
namespace {

constexpr float heldBackProgress = 0.9f;

/// Keeps the first match in `best`, and returns true once that is an active one.
bool search(GameObject& object, const std::function<GameObject*(GameObject&)>& match, GameObject*& best) {
    if (GameObject* found = match(object); found && (!best || found->active())) best = found;
    if (best && best->active()) return true;
    return std::ranges::any_of(object.children(), [&](GameObject* child) { return search(*child, match, best); });
}

}  // namespace

std::uint64_t detail::orderRenewals = 0;

World::World() : kept_(makeHolder("", true)), templateHolder_(makeHolder("", false)) {
    // An unnamed scene from the start, because `sceneName` and `create` use the front one without
    // checking.
    scenes_.push_back(makeHolder("", true));
}

World::~World() = default;

World::Holder World::makeHolder(std::string name, bool active) {
    Holder holder(new GameObject);
    holder->name = std::move(name);
    holder->activeSelf_ = holder->active_ = active;
    return holder;
}

std::shared_ptr<SceneLoad> World::loadScene(std::string_view name, LoadMode mode) {
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name), mode}));
}

void World::loadSceneNow(std::string_view name, LoadMode mode, const Action& prepare) {
    Holder holder = makeHolder(std::string(name), false);
    // Built before the old scenes go, so that a document that fails to build leaves them as they
    // were.
    SceneBuilder::buildScene(resources::document(name), *holder);
    GameObject& scene = *holder;
    if (mode == LoadMode::Single) {
        unloadScenes();
        scenes_.clear();
    }
    scenes_.push_back(std::move(holder));
    sceneBuilt(scene.name);
    // Runs while the new scene is complete but its holder still inactive; the next line then
    // enables it as a whole.
    if (prepare) prepare();
    scene.setActive(true);
}

void World::unloadScenes() {
    // Additive loads that the old scene asked for go with it.
    std::erase_if(loads_, [](const auto& load) { return load->mode == LoadMode::Additive; });
    // Everything is disabled before anything is destroyed, so that disabling steps still find their neighbours.
    for (const Holder& scene : scenes_) scene->setActive(false);
    // Emptied in a loop, as destroying objects may run steps that add new ones.
    for (const Holder& scene : scenes_) {
        while (!scene->children_.empty()) scene->destroyChildren();
    }
}

void World::clear() {
    unloadScenes();
    kept_->destroyChildren();
    graveyard_.clear();
    templates_.clear();
    templateHolder_ = makeHolder("", false);
}

const std::string& World::sceneName() const {
    return scenes_.front()->name;
}

GameObject& World::loadTemplate(std::string_view path) {
    // A null entry marks a template under construction. If A holds B and B holds A, the second
    // call for A finds null and throws; the calls that made the entries then erase them, so that a
    // later call can try again.
    const auto [entry, added] = templates_.emplace(path, nullptr);
    if (added) {
        try {
            entry->second = &SceneBuilder::buildTemplate(resources::document(path), *templateHolder_);
        } catch (...) {
            templates_.erase(entry);
            throw;
        }
    }
    if (!entry->second) throw ContentError(fmt::format("{}: the template refers to itself", path));
    return *entry->second;
}

GameObject& World::create(std::string name, GameObject* parent) {
    GameObject& object = *new GameObject;
    object.attach(parent ? *parent : *scenes_.front());
    object.name = std::move(name);
    object.layer_ = object.parent_->layer_;
    object.refreshActive();
    return object;
}

void World::keepAcrossScenes(GameObject& root) {
    root.setParent(kept_.get());
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> all = kept_->children_;
    for (const Holder& scene : scenes_) all.insert(all.end(), scene->children_.begin(), scene->children_.end());
    return all;
}

// Tries the roots for an active match, then searches depth first, and gives an inactive match only
// if no active one exists. `match` may return another object than it was given, as in `find`.
GameObject* World::findIf(const std::function<GameObject*(GameObject&)>& match) const {
    const std::vector<GameObject*> all = roots();
    for (GameObject* root : all) {
        if (GameObject* found = match(*root); found && found->active()) return found;  // Services are mostly roots.
    }
    GameObject* best = nullptr;
    for (GameObject* root : all) {
        if (search(*root, match, best)) break;
    }
    return best;
}

GameObject* World::find(std::string_view path) const {
    // "a/b/c" looks for an object named "a" at any depth and then for "b/c" below it. Without a
    // slash, the whole path is the name.
    const std::size_t slash = path.find('/');
    return findIf([&](GameObject& object) -> GameObject* {
        if (object.name != path.substr(0, slash)) return nullptr;
        return slash == path.npos ? &object : object.find(path.substr(slash + 1));
    });
}

GameObject* World::findWithTag(std::string_view tag) const {
    return findIf([&](GameObject& object) { return object.tag == tag ? &object : nullptr; });
}

void World::enlist(Component& component) {
    const ComponentType& type = component.type();
    component.order_ = ++lastOrder_;
    // Types without onStart count as started. The flag outlasts disabling, so a component that is
    // enabled again does not start twice.
    component.started_ |= !type.hasStart;
    if (!component.started_) unstarted_.emplace_back(component);
    if (type.hasFixedUpdate) fixedUpdates_.add(component);
    if (type.hasUpdate) updates_.add(component);
    if (type.hasLateUpdate) lateUpdates_.add(component);
    if (type.watchesMoves) component.object().moveWatchers_.push_back(&component);
}

void World::delist(Component& component) {
    const ComponentType& type = component.type();
    if (type.hasFixedUpdate) fixedUpdates_.remove(component);
    if (type.hasUpdate) updates_.remove(component);
    if (type.hasLateUpdate) lateUpdates_.remove(component);
    if (type.watchesMoves) std::erase(component.object().moveWatchers_, &component);
}

void World::startPending() {
    // An onStart may enlist more components. They go to a fresh list, and the loop starts them in
    // the same call.
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            // Components disabled since they were listed are skipped. Setting the flag before the
            // call also covers one that was enabled again while waiting and so is listed twice.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            guarded([&] { component->onStart(); });
        }
    }
}

void World::fixedUpdate() {
    startPending();
    fixedUpdates_.forEach([](Component& component) { guarded([&] { component.onFixedUpdate(); }); });
}

void World::update() {
    startPending();
    updates_.forEach([](Component& component) { guarded([&] { component.onUpdate(); }); });
}

void World::lateUpdate() {
    startPending();
    lateUpdates_.forEach([](Component& component) { guarded([&] { component.onLateUpdate(); }); });
}

void World::endFrame() {
    // Over a copy, as loading changes the list. A Single load also drops the Additive ones still
    // waiting, which the next line then skips.
    for (const auto& load : std::vector(loads_)) {
        if (std::ranges::find(loads_, load) == loads_.end()) continue;
        resources::document(load->name);
        load->progress = heldBackProgress;
        if (!load->allowActivation) continue;
        // Taken out first, so that a load that throws is not tried again in the next frame.
        std::erase(loads_, load);
        loadSceneNow(load->name, load->mode);
        load->progress = 1;
        load->done = true;
    }
    graveyard_.clear();
}

}  // namespace vexa
