#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace vantoro {

/// Puts the components of one template instance together: all are attached, then all configured, then all woken.
class Assembly {
public:
    /// `file` names the template in errors. Unless `Finish` succeeds, `root` is destroyed.
    Assembly(std::string file, SceneObject& root) : _file(std::move(file)), _root(root) {}
    Assembly(const Assembly&) = delete;
    ~Assembly();

    void Add(SceneObject& object, std::unique_ptr<Component> component, nlohmann::json fields = {});
    /// A registered behaviour. An unknown name is logged and passed over.
    void Add(SceneObject& object, std::string_view behaviour, nlohmann::json fields);
    /// Throws an `AssetError` when a component refuses its fields.
    SceneObject& Finish(const Fields::References& references);

private:
    struct Piece {
        Component* component;
        nlohmann::json fields;
    };

    std::string _file;
    SceneObject& _root;
    std::vector<Piece> _pieces;
    bool _finished = false;
};

}  // namespace vantoro
