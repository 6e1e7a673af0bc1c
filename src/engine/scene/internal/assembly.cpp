/*
 * Creates components by registered name, attaches them to an instance's objects and brings them to
 * life together. Add only attaches and remembers the fields; Finish configures every piece before
 * it wakes the first, so Awake can rely on the others being configured. Without a successful
 * Finish the root is destroyed.
 */
#include "engine/scene/internal/assembly.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/console.h"

namespace vantoro {
namespace {

auto& Registry() {
    static std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> registry;
    return registry;
}

}  // namespace

void RegisterBehaviour(std::string_view name, std::function<std::unique_ptr<Component>()> make) {
    Registry()[std::string(name)] = std::move(make);
}

Assembly::~Assembly() {
    if (_finished) return;
    // Destroy takes effect later, so the half-built tree is switched off until then.
    _root.SetActive(false);
    _root.Destroy();
}

void Assembly::Add(SceneObject& object, std::unique_ptr<Component> component, nlohmann::json fields) {
    _pieces.push_back({&object.Attach(std::move(component)), std::move(fields)});
}

void Assembly::Add(SceneObject& object, std::string_view behaviour, nlohmann::json fields) {
    const auto entry = Registry().find(behaviour);
    if (entry == Registry().end()) return console::Error(fmt::format("{}: unknown behaviour {}", _file, behaviour));
    Add(object, entry->second(), std::move(fields));
}

SceneObject& Assembly::Finish(const Fields::References& references) {
    for (const auto& [component, fields] : _pieces) {
        try {
            component->Configure({fields, references});
        } catch (const std::exception& failure) {
            throw AssetError(_file, fmt::format("{}: {}", component->Object().Name(), failure.what()));
        }
    }
    // Set once no component can refuse its fields any more; from here the destructor leaves the
    // root alone.
    _finished = true;
    for (const auto& piece : _pieces) piece.component->Wake();
    return _root;
}

}  // namespace vantoro
