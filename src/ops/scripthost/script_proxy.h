#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ops/scripthost/script_domain.h"

namespace vantoro {

/// One member of a host type that a script class may override, by the name that the script class gives it.
struct AdaptedMember {
    std::string_view name;
    /// The host type has its own implementation, which runs when the script class has none or calls its base.
    bool hasBody = false;
};

/// A host type that script classes extend: its name in script code, and its members in order.
struct AdapterSpec {
    std::string_view hostType;
    std::vector<AdaptedMember> members;
};

/// The host types that script classes may extend, in the order they are registered. Each has a base table of that
/// name in script code; a class derived from it gets a proxy in the host.
const std::vector<AdapterSpec>& HostTypes();
const AdapterSpec* FindHostType(std::string_view name);

class ScriptProxy;

/// Finds a script class's override of one member on its first use and keeps the answer, and marks a call through it
/// while one is running. Part of a proxy.
class InvocationRecord {
public:
    explicit InvocationRecord(std::string_view name) : _name(name) {}

    /// When the script class has no such method, or a call through this record is already running.
    bool ShouldInvokeBase(const ScriptProxy& proxy);
    /// Calls the override with the instance and the `arguments` on top of the stack, and leaves `results` values in
    /// their place; nothing but `results` nils when there is none. The mark is cleared also when the call fails.
    void Invoke(ScriptProxy& proxy, int arguments, int results);
    /// Lets go of the method it found.
    void Release(lua_State* state);

private:
    /// Pushes the override, or nil.
    bool PushMethod(const ScriptProxy& proxy);

    std::string_view _name;
    bool _resolved = false;
    int _method = -2;  // none yet: the interpreter's LUA_NOREF
    bool _isInvoking = false;
};

/// The host's side of an instance of a script class that extends a host type: it forwards the host's calls to the
/// script class's overrides, and runs the host's own bodies when there is none. The script instance keeps it for
/// its life; host code that keeps the proxy keeps the instance alive with `Keep`. Main thread.
class ScriptProxy {
public:
    ScriptProxy(const AdapterSpec& spec, ScriptDomain& domain, lua_State* state, int instanceIndex);
    ScriptProxy(const ScriptProxy&) = delete;
    virtual ~ScriptProxy();

    const AdapterSpec& Spec() const { return _spec; }
    /// The full name of the script class.
    const std::string& ClassName() const { return _className; }
    /// Whether the domain and the script instance are still there.
    bool IsBound() const;
    void Keep();
    void LetGo();

    /// The object's text form: that of the script class when it has one, and otherwise the class's full name.
    std::string ToString();

    /// A call of member `member` with the `arguments` on top of the stack, from the host or from script code's base
    /// call: the override, or else the host's body. Leaves `results` values in place of the arguments.
    void Forward(int member, int arguments, int results);

    /// Pushes the script instance, or nil.
    void PushInstance() const;
    lua_State* State() const { return appdomain->State(); }

protected:
    /// The host type's own implementation of a member with a body; by default it does nothing and gives nils.
    virtual void HostBody(int member, int arguments, int results);

private:
    friend class InvocationRecord;

    const AdapterSpec& _spec;
    std::vector<InvocationRecord> _records;
    bool isInvokingToString = false;
    /// The instance, by a weak entry, so that the proxy alone does not keep it.
    int instance;
    int _kept;
    Ref<ScriptDomain> appdomain;
    std::string _className;
};

namespace script {

/// Lets script code extend the host types: their base tables, and the making of instances with their proxies.
void RegisterAdapters(lua_State* state);

/// Makes an instance of the script class `fullName`; null when there is no such class or it extends no host type (or,
/// asked for a `T`, not that one). Throws a `ScriptError` when the script fails.
std::shared_ptr<ScriptProxy> Instantiate(ScriptDomain& domain, const std::string& fullName);
template <class T>
std::shared_ptr<T> Instantiate(ScriptDomain& domain, const std::string& fullName) {
    return std::dynamic_pointer_cast<T>(Instantiate(domain, fullName));
}

/// The proxy of the instance at `index`, or null.
std::shared_ptr<ScriptProxy> ProxyOf(lua_State* state, int index);

}  // namespace script
}  // namespace vantoro
