/*
 * Keeps initialised components in one list, which OnInit adds to and Find searches.
 */
#include "framework/core/base_component.h"

#include "framework/core/containers/recycling_linked_list.h"

namespace vantoro {
namespace {

RecyclingLinkedList<Ref<BaseComponent>> _BaseComponents;

}  // namespace

void BaseComponent::OnInit() {
    ComponentHolder::Register(this);
}

void ComponentHolder::Register(BaseComponent* component) {
    // A second live component of the same class is ignored; the first stays registered.
    if (!component || component->IsDying() || Find(typeid(*component))) return;
    while (_BaseComponents.Remove(Ref<BaseComponent>())) continue;
    _BaseComponents.AddLast(component);
}

BaseComponent* ComponentHolder::Find(const std::type_info& type) {
    for (const auto& held : _BaseComponents) {
        auto* component = held.Get();
        // Compares the object's dynamic type, so asking for a base class does not find a subclass.
        if (component && !component->IsDying() && typeid(*component) == type) return component;
    }
    return nullptr;
}

}  // namespace vantoro
