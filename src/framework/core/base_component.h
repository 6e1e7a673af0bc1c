#pragma once

#include <typeinfo>

#include "engine/scene/scene_object.h"

namespace vantoro {

/// Base of the components on the root object. Whoever adds one calls `OnInit`; an override calls this one first.
class BaseComponent : public Behaviour {
public:
    virtual void OnInit();
};

/// The initialised components, at most one of each exact class. A destroyed one makes room for the next. Main thread.
class ComponentHolder {
public:
    static void Register(BaseComponent* component);

    template <class T>
    static T* Get() {
        return static_cast<T*>(Find(typeid(T)));
    }

private:
    static BaseComponent* Find(const std::type_info& type);
};

}  // namespace vantoro
