/*
 * Decodes a glTF file once into a shared, constant model and hands out templates that copy a part
 * of it into the scene. A copy takes two passes over the same nodes: first the objects, recorded
 * by node number, then their components. `Assembly` finishes the copy with the `Instance` at hand,
 * which can turn node numbers into objects of this copy or into further templates.
 */
#include "engine/render/internal/gltf_template.h"

#include <unordered_map>

#include "engine/anim/animator.h"
#include "engine/render/internal/gltf_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/internal/assembly.h"

namespace vantoro {
namespace {

/// A model's node with all that is below it.
class ModelTemplate final : public Template {
public:
    ModelTemplate(std::shared_ptr<const Model> model, int top, bool active)
        : _model(std::move(model)), _top(top), _active(active) {}

    SceneObject& Instantiate(SceneObject* parent) const override;

private:
    std::shared_ptr<const Model> _model;
    int _top;
    // Replaces the top node's own flag. A template from TemplateOf starts active even if its node
    // is inactive in the model.
    bool _active;
};

/// The objects of one copy while it is being made.
class Instance final : public Fields::References {
public:
    explicit Instance(std::shared_ptr<const Model> model) : _model(std::move(model)) {}

    SceneObject& MakeObjects(int index, SceneObject* parent) {
        const auto& node = _model->nodes[index];
        auto& object = SceneObject::Create(node.name, parent);
        object.SetTag(node.tag);
        object.SetLayer(node.layer);
        object.SetActive(node.active);
        object.SetLocalPose(node.position, node.rotation, node.scale);
        _objects[index] = &object;
        for (const int child : node.children) MakeObjects(child, &object);
        return object;
    }

    // Needs MakeObjects to have gone over the same nodes, as it dereferences what that recorded.
    void AddComponents(int index, Assembly& assembly) const {
        const auto& node = _model->nodes[index];
        auto& object = *Object(index);
        if (node.mesh) {
            auto renderer = std::make_unique<MeshRenderer>(node.mesh);
            renderer->levels = node.levels;
            assembly.Add(object, std::move(renderer));
        }
        // Clips belong to the whole model, so a copy that leaves out the model's root gets no
        // animator.
        if (index == _model->root && _model->animations) assembly.Add(object, MakeAnimator());
        for (const auto& [type, fields] : node.components) assembly.Add(object, type, fields);
        for (const int child : node.children) AddComponents(child, assembly);
    }

    /// Null for a node outside the part that is copied.
    SceneObject* Object(int node) const override {
        const auto found = _objects.find(Checked(node));
        return found == _objects.end() ? nullptr : found->second;
    }

    TemplatePtr TemplateOf(int node) const override {
        return std::make_shared<ModelTemplate>(_model, Checked(node), true);
    }

private:
    int Checked(int node) const {
        if (node >= std::ssize(_model->nodes)) throw std::out_of_range("no node " + std::to_string(node));
        return node;
    }

    std::unique_ptr<Animator> MakeAnimator() const {
        std::vector<Ref<SceneObject>> targets;
        // A channel whose node was not copied gets a null target rather than being skipped, which
        // keeps targets in step with channels.
        for (const auto& channel : _model->animations->channels) targets.emplace_back(Object(channel.node));
        return std::make_unique<Animator>(_model->animations, std::move(targets));
    }

    std::shared_ptr<const Model> _model;
    std::unordered_map<int, SceneObject*> _objects;
};

SceneObject& ModelTemplate::Instantiate(SceneObject* parent) const {
    Instance instance(_model);
    auto& root = instance.MakeObjects(_top, parent);
    root.SetActive(_active);
    Assembly assembly(_model->file, root);
    instance.AddComponents(_top, assembly);
    return assembly.Finish(instance);
}

}  // namespace

TemplatePtr DecodeGltf(const std::string& path, Bytes bytes) {
    try {
        const auto model = std::make_shared<const Model>(ReadModel(path, std::move(bytes)));
        return std::make_shared<ModelTemplate>(model, model->root, model->nodes[model->root].active);
    } catch (const std::exception& failure) {
        // Parse errors, failed checks and JSON type errors end up here alike, so callers see one
        // kind of exception that carries the path.
        throw AssetError(path, failure.what());
    }
}

}  // namespace vantoro
