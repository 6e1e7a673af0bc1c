/*
 * Maintains the tree of scene objects: parents, sibling order, activity, layer and pose. The Scene
 * owns the objects, so the links here are plain pointers, and destruction only marks a subtree and
 * queues it. Activity is pushed down the tree at once and then reported to components, while world
 * matrices are marked stale on a change and rebuilt when read. Hooks can come back into these
 * methods, so the new state is stored before they run.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/physics/layer_mask.h"
#include "engine/scene/internal/scene.h"

namespace vantoro {
namespace {

int lastInstanceId = 0;

// Works on a copy, so callers can loop over the result while hooks change the real list.
std::vector<SceneObject*> Living(std::vector<SceneObject*> objects) {
    std::erase_if(objects, [](const SceneObject* object) { return object->IsDying(); });
    return objects;
}

/// Lends a list that keeps its room from one use to the next. A hook that comes back in while one is lent borrows
/// another.
class ScratchList {
public:
    ScratchList() {
        if (spares.empty()) return;
        _list = std::move(spares.back());
        spares.pop_back();
    }
    ~ScratchList() {
        // Clearing keeps the capacity, which is what the next borrower gains.
        _list.clear();
        spares.push_back(std::move(_list));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<SceneObject*>& operator*() { return _list; }
    std::vector<SceneObject*>* operator->() { return &_list; }

private:
    static inline std::vector<std::vector<SceneObject*>> spares;
    std::vector<SceneObject*> _list;
};

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (auto* object : objects) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActive()) continue;
        if (object->Name() == name) return object;
        if (auto* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : _id(++lastInstanceId), _name(std::move(name)) {}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    auto& object = Engine::Use<Scene>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object._parent = parent;
    object.JoinSiblings();
    // Set directly, as a new object has no components or children to tell.
    object._activeInHierarchy = !parent || parent->_activeInHierarchy;
    // The parent has already marked its children, so a latecomer must be marked here or it would
    // be left pointing at a freed parent.
    if (parent && parent->IsDying()) object.Destroy();
    return object;
}

SceneObject* SceneObject::FindInScene(std::string_view name) {
    return FindActive(Roots(), name);
}

std::vector<SceneObject*> SceneObject::Roots() {
    return Living(Engine::Use<Scene>().roots);
}

void SceneObject::Destroy() {
    if (!IsDying()) MarkDying();
}

void SceneObject::DestroyAfter(float seconds) {
    StartRoutine(this, After(seconds, {this, &SceneObject::Destroy}));
}

void SceneObject::MarkDying() {
    BeginDying();
    Engine::Use<Scene>().DestroyLater(*this);
    // Components are marked but not queued: the Scene retires them through their object and frees
    // them with it.
    for (const auto& component : _components) component->BeginDying();
    for (auto* child : _children) child->Destroy();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) throw std::out_of_range("no such layer: " + std::to_string(layer));
    if (std::exchange(_layer, layer) != layer) NotifyChanged();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto* child : Children()) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    // Sent even below an inactive parent, where the object's own flag changes but its activity in
    // the hierarchy does not.
    NotifyChanged();
    RefreshActivity();
}

// Components are walked by index here and below, since a hook may add another.
void SceneObject::NotifyChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->OnObjectChanged();
}

void SceneObject::RefreshActivity() {
    // All flags change before the first hook runs, so that a hook sees its whole tree in the new state.
    ScratchList changed;
    {
        ScratchList pending;
        for (pending->push_back(this); !pending->empty();) {
            auto* object = pending->back();
            pending->pop_back();
            // A parent is popped before its children are pushed, so its flag is up to date here.
            const bool active = object->_active && (!object->_parent || object->_parent->_activeInHierarchy);
            // An object whose state stays the same shields everything below it, so the walk stops
            // there.
            if (std::exchange(object->_activeInHierarchy, active) == active) continue;
            changed->push_back(object);
            // Pushed in reverse so that they are popped in sibling order: for children A and B, B
            // goes in first and A comes out first.
            pending->insert(pending->end(), object->_children.rbegin(), object->_children.rend());
        }
    }
    for (auto* object : *changed) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            object->_components[i]->Refresh();
            // Read afresh for each component, since an earlier hook may have switched the object
            // again.
            if (!object->_activeInHierarchy) object->_components[i]->OnObjectDeactivated();
        }
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Engine::Use<Scene>().roots;
}

void SceneObject::JoinSiblings() {
    auto& siblings = Siblings();
    _place = siblings.size();
    siblings.push_back(this);
}

void SceneObject::LeaveSiblings() {
    auto& siblings = Siblings();
    // Where it was put is only a guess once others left before it, or came in front.
    const auto place = _place < siblings.size() && siblings[_place] == this
                           ? siblings.begin() + static_cast<std::ptrdiff_t>(_place)
                           : std::ranges::find(siblings, this);
    if (place == siblings.end()) return;
    // Without an order to keep, the last sibling fills the gap: taking B from A, B, C, D leaves A,
    // D, C, and D's place becomes 1. The erase below keeps the order, but leaves the places of
    // those behind too high.
    if (_parent && _parent->_childrenUnordered) {
        *place = siblings.back();
        (*place)->_place = static_cast<std::size_t>(place - siblings.begin());
        siblings.pop_back();
    } else {
        siblings.erase(place);
    }
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    // Starts at the new parent itself, so an object cannot be its own parent either. It runs
    // before any change, so a refusal leaves the tree as it was.
    for (const auto* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) throw std::logic_error(_name + " cannot become its own descendant");
    }
    // Leaving looks up the list through the old parent and joining through the new one, so the
    // assignment has to stand between them.
    LeaveSiblings();
    _parent = parent;
    JoinSiblings();
    if (parent && parent->IsDying()) Destroy();
    // The local pose is kept, so the world pose can differ under the new parent.
    MarkMoved();
    NotifyChanged();
    RefreshActivity();
}

void SceneObject::SetParentKeepingWorldPose(SceneObject* parent) {
    // Expresses the world pose in the new parent's space: under an unturned, unscaled parent at x
    // = 10, an object at x = 12 gets local x = 2. The column lengths of the matrix give the scale.
    const Mat4 local = parent ? glm::inverse(parent->WorldMatrix()) * WorldMatrix() : WorldMatrix();
    const Quat rotation = parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation();
    SetLocalPose(local[3], rotation, {glm::length(local[0]), glm::length(local[1]), glm::length(local[2])});
    SetParent(parent);
}

void SceneObject::SetSiblingIndex(int index) {
    LeaveSiblings();
    auto& siblings = Siblings();
    // The index counts the siblings without this object, and one out of range is clamped: moving A
    // to 5 in A, B, C gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

std::vector<SceneObject*> SceneObject::Children() const {
    // All children of a dying object are dying too; they are returned unfiltered so that OnDestroy
    // can still read the tree.
    return IsDying() ? _children : Living(_children);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (auto* child : Children()) {
        if (child->_name != path.substr(0, slash)) continue;
        // For "arm/hand" the child "arm" is asked for "hand". The first child with a matching name
        // decides; a later one of the same name is not tried.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (auto* child : Children()) {
        if (child->_name == name) return child;
        if (auto* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // WorldMatrix builds its rotation from this value, which needs unit length.
    rotation = glm::normalize(rotation);
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    if (std::exchange(_worldIsStale, false)) {
        _world = glm::mat4_cast(_localRotation);
        // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so
        // scale acts before rotation: a scale of (2, 1, 1) doubles only the first column.
        for (int axis = 0; axis < 3; ++axis) _world[axis] *= _localScale[axis];
        _world[3] = glm::vec4(_localPosition, 1);
        // Refreshes stale ancestors as well, so a fresh object does not remain below a stale one.
        // MarkMoved relies on that when it stops early.
        if (_parent) _world = _parent->WorldMatrix() * _world;
    }
    return _world;
}

void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(_worldIsStale, true)) return;
    for (const auto& component : _components) component->OnMoved();
    for (auto* child : _children) child->MarkMoved();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    // Keeps a component added during destruction in the same state as its object.
    if (IsDying()) component->BeginDying();
    // The list may move its pointers as it grows, but the component stays put, so the returned
    // reference holds.
    return *_components.emplace_back(std::move(component));
}

}  // namespace vantoro
