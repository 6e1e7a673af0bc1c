/*
 * Reads a scene's template from a path built of its name and hands it to the `Scene` service,
 * which switches to it later. Both ways of loading share one reader and differ only in when it
 * runs.
 */
#include "engine/scene/scenes.h"

#include "engine/core/console.h"
#include "engine/io/built_in.h"
#include "engine/scene/internal/scene.h"

namespace vantoro::scenes {
namespace {

void ReadAndSwitch(const std::string& name, const Request<bool>& request) {
    const auto path = "scenes/" + name + ".glb";
    if (auto content = builtin::Load<Template>(path)) {
        Engine::Use<Scene>().SwitchLater({name, std::move(content), request});
    } else {
        console::Error("cannot load the scene " + path);
        // Under `Load` this comes before the caller has the request, so a failure is already
        // settled when it is returned.
        request.Finish(false);
    }
}

}  // namespace

Request<bool> Load(const std::string& name) {
    const Request<bool> request;
    ReadAndSwitch(name, request);
    return request;
}

Request<bool> LoadAsync(const std::string& name) {
    const Request<bool> request;
    Engine::Post({Owner::Forever(), [name, request] { ReadAndSwitch(name, request); }});
    return request;
}

const std::string& ActiveName() {
    return Engine::Use<Scene>().activeName;
}

Signal<const std::string&>& Loaded() {
    return Engine::Use<Scene>().loaded;
}

}  // namespace vantoro::scenes
