#include "engine/scene/internal/scene.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "engine/core/console.h"

namespace vantoro {

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    return *(_objects[object.get()] = std::move(object));
}

void Scene::Register(Behaviour& behaviour) {
    behaviour._order = ++_woken;
    _behaviours.emplace_back(&behaviour);
}

void Scene::StartLater(Behaviour& behaviour) {
    _due.push_back({behaviour._order, &behaviour});
}

void Scene::SwitchLater(Switch next) {
    if (_switch) _switch->request.Finish(false);
    _switch = std::move(next);
}

void Scene::StartNewBehaviours() {
    if (_due.empty()) return;
    std::ranges::sort(_due, {}, &Entry::order);
    std::vector<Entry> started;
    // By index: a start may wake more, which join the list and start in this pass too.
    for (std::size_t i = 0; i < _due.size(); ++i) {
        const Entry due = _due[i];
        auto* behaviour = due.behaviour.Get();
        // One that is not live now comes back when it is.
        if (!behaviour || behaviour->_started || !behaviour->_live || behaviour->IsDying()) continue;
        behaviour->_started = true;
        started.push_back(due);
        console::Guard("Start", [&] { behaviour->Start(); });
    }
    _due.clear();
    // Merged into each hook list at once: inserting them one by one costs the square of their number when they woke
    // before the behaviours that run already. A start may have woken older ones, so the pass is sorted again.
    std::ranges::sort(started, {}, &Entry::order);
    if (started.empty()) return;
    for (auto& [hook, entries] : _hooked) {
        std::vector<Entry> merged;
        merged.reserve(entries.size() + started.size());
        std::ranges::merge(entries, started, std::back_inserter(merged), {}, &Entry::order, &Entry::order);
        entries = std::move(merged);
    }
}

std::vector<Scene::Entry>& Scene::CalledBy(void (Behaviour::*hook)()) {
    for (auto& hooked : _hooked) {
        if (hooked.hook == hook) return hooked.entries;
    }
    auto& entries = _hooked.emplace_back(hook).entries;
    for (const auto& behaviour : _behaviours) {
        if (behaviour && behaviour->_started) entries.push_back({behaviour->_order, behaviour});
    }
    return entries;
}

void Scene::Run(const char* name, void (Behaviour::*hook)()) {
    StartNewBehaviours();
    auto& entries = CalledBy(hook);
    bool dropped = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* behaviour = entries[i].behaviour.Get();
        if (!behaviour) {
            dropped = entries[i].dropped = true;
            continue;
        }
        if (!behaviour->_live || behaviour->IsDying()) continue;
        behaviour->_hookless = false;
        console::Guard(name, [&] { (behaviour->*hook)(); });
        if (behaviour->_hookless) dropped = entries[i].dropped = true;
    }
    if (dropped) std::erase_if(entries, [](const Entry& entry) { return entry.dropped; });
}

void Scene::Notify(const char* name, const std::function<void(Behaviour&)>& notice) {
    for (const auto& behaviour : std::vector(_behaviours)) {
        if (!behaviour || behaviour->IsDying() || !behaviour->Object().IsActiveInHierarchy()) continue;
        console::Guard(name, [&] { notice(*behaviour); });
    }
}

void Scene::DestroyDying() {
    if (_dyingComponents.empty() && _dyingObjects.empty()) return;
    // Every hook runs before anything is freed. A hook may destroy more, which joins the lists.
    for (std::size_t components = 0, objects = 0;;) {
        if (components < _dyingComponents.size()) {
            _dyingComponents[components++]->Retire();
        } else if (objects < _dyingObjects.size()) {
            auto& parts = _dyingObjects[objects++]->_components;
            for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->Retire();
        } else {
            break;
        }
    }
    for (const auto& component : std::exchange(_dyingComponents, {})) {
        auto& parts = component->Object()._components;
        const auto place = std::ranges::find(parts, component.Get(), &std::unique_ptr<Component>::get);
        const auto freed = std::move(*place);
        parts.erase(place);
    }
    Free(std::exchange(_dyingObjects, {}));
    std::erase_if(_behaviours, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

void Scene::Free(const std::vector<Ref<SceneObject>>& objects) {
    // Each list of siblings is swept once, so that emptying a crowded parent stays linear.
    std::unordered_set<std::vector<SceneObject*>*> lists;
    for (const auto& object : objects) lists.insert(&object->Siblings());
    for (auto* list : lists) std::erase_if(*list, [](const SceneObject* object) { return object->IsDying(); });
    for (const auto& object : objects) object->_parent = nullptr;
    for (const auto& object : objects) _objects.erase(object.Get());
}

void Scene::DestroyAll() {
    _switch.reset();
    while (!roots.empty()) {
        for (auto* root : roots) root->Destroy();
        DestroyDying();
    }
}

void Scene::SwitchIfAsked() {
    if (!_switch) return;
    const Switch next = *std::exchange(_switch, std::nullopt);
    for (auto* root : roots) {
        if (!root->_persistent) root->Destroy();
    }
    DestroyDying();
    activeName = next.name;
    bool built = false;
    console::Guard("a scene switch", [&] {
        next.content->Instantiate();
        built = true;
        loaded(next.name);
    });
    next.request.Finish(built);
}

}  // namespace vantoro
