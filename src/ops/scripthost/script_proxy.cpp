#include "ops/scripthost/script_proxy.h"

#include <ranges>

#include "ops/scripthost/lua_support.h"
#include "ops/scripthost/script_adapters.h"

namespace vantoro {
namespace {

constexpr char PROXY[] = "vantoro.Proxy";
constexpr char INSTANCES[] = "vantoro.instances";
constexpr char HOST_TYPE[] = "__adapter";

using ProxyBox = lua::Boxed<std::shared_ptr<ScriptProxy>>;

/// Sets a mark for the length of a call, and clears it however the call ends.
class Marked {
public:
    explicit Marked(bool& mark) : _mark(mark) { _mark = true; }
    Marked(const Marked&) = delete;
    ~Marked() { _mark = false; }

private:
    bool& _mark;
};

void PushNils(lua_State* state, int count) {
    for (int i = 0; i < count; ++i) lua_pushnil(state);
}

/// Of the class at `index` or a class it derives from: the host type, or null.
const AdapterSpec* HostTypeOf(lua_State* state, int index) {
    lua_pushvalue(state, index);
    while (lua_istable(state, -1)) {
        if (lua_getfield(state, -1, HOST_TYPE) == LUA_TSTRING) {
            const auto* spec = FindHostType(lua_tostring(state, -1));
            lua_pop(state, 2);
            return spec;
        }
        lua_pop(state, 1);
        lua_getfield(state, -1, "__base");
        lua_remove(state, -2);
    }
    lua_pop(state, 1);
    return nullptr;
}

template <class Adapter>
std::shared_ptr<ScriptProxy> Make(ScriptDomain& domain, lua_State* state, int index) {
    return std::make_shared<typename Adapter::Adapter>(domain, state, index);
}

/// The proxy class of each host type, by the name of the type in script code.
std::shared_ptr<ScriptProxy> MakeProxy(const AdapterSpec& spec, ScriptDomain& domain, lua_State* state, int index) {
    using Maker = std::shared_ptr<ScriptProxy> (*)(ScriptDomain&, lua_State*, int);
    static const std::pair<std::string_view, Maker> makers[] = {
        {"ScriptUIBase", Make<ScriptUIBaseAdapter>},
        {"IEnumerator", Make<RoutineAdapter>},
        {"IMessage", Make<IMessageAdapter>},
        {"IOException", Make<IOExceptionAdapter>},
        {"ByteEnumerable", Make<ByteEnumerableAdapter>},
        {"Stream", Make<StreamAdapter>},
        {"IEnumerable", Make<IEnumerableAdapter>},
    };
    const auto found = std::ranges::find(makers, spec.hostType, &std::pair<std::string_view, Maker>::first);
    if (found == std::end(makers)) return std::make_shared<ScriptProxy>(spec, domain, state, index);
    return found->second(domain, state, index);
}

/// Calling a class: a new instance, which has a proxy when the class extends a host type.
int NewInstance(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_newtable(state);
    const int instance = lua_gettop(state);
    lua_pushvalue(state, 1);
    lua_setmetatable(state, instance);
    if (const auto* spec = HostTypeOf(state, 1)) {
        ProxyBox::Push(state, PROXY, MakeProxy(*spec, ScriptDomain::Of(state), state, instance));
        lua_setfield(state, instance, "__proxy");
    }
    return 1;
}

/// A member of a host type's base table: what a script class reaches when it calls its base.
int BaseCall(lua_State* state) {
    const auto member = static_cast<int>(lua_tointeger(state, lua_upvalueindex(1)));
    const auto proxy = script::ProxyOf(state, 1);
    if (!proxy) return luaL_error(state, "a host method called on something that is not an instance of its type");
    proxy->Forward(member, lua_gettop(state) - 1, 1);
    return 1;
}

int BaseToString(lua_State* state) {
    const auto proxy = script::ProxyOf(state, 1);
    if (!proxy) return luaL_error(state, "ToString called on something that is not an instance of a host type");
    script::Push(state, proxy->ToString());
    return 1;
}

}  // namespace

const std::vector<AdapterSpec>& HostTypes() {
    static const std::vector<AdapterSpec> types = {
        {"ScriptUIBase", {{"get_UITypes"}, {"OnInit", true}, {"OnShow", true}, {"OnUpdate", true}, {"OnHide", true}}},
        {"IEnumerator", {{"MoveNext"}, {"get_Current"}, {"Reset"}}},
        {"IMessage", {{"MergeFrom"}, {"WriteTo"}, {"CalculateSize"}}},
        {"IOException",
         {{"get_Message", true},
          {"get_Data", true},
          {"GetBaseException", true},
          {"get_StackTrace", true},
          {"get_HelpLink", true},
          {"set_HelpLink", true},
          {"get_Source", true},
          {"set_Source", true},
          {"GetObjectData", true}}},
        {"ByteEnumerable", {{"GetEnumerator"}}},
        {"Stream",
         {{"get_CanRead"},
          {"get_CanSeek"},
          {"get_CanTimeout", true},
          {"get_CanWrite"},
          {"get_Length"},
          {"get_Position"},
          {"set_Position"},
          {"get_ReadTimeout", true},
          {"set_ReadTimeout", true},
          {"get_WriteTimeout", true},
          {"set_WriteTimeout", true},
          {"CopyToAsync", true},
          {"Close", true},
          {"Dispose", true},
          {"Flush"},
          {"FlushAsync", true},
          {"BeginRead", true},
          {"EndRead", true},
          {"ReadAsync", true},
          {"BeginWrite", true},
          {"EndWrite", true},
          {"WriteAsync", true},
          {"Seek"},
          {"SetLength"},
          {"Read"},
          {"ReadByte", true},
          {"Write"},
          {"WriteByte", true},
          {"InitializeLifetimeService", true},
          {"CopyTo", true}}},
        {"IEnumerable", {{"GetEnumerator"}}},
    };
    return types;
}

const AdapterSpec* FindHostType(std::string_view name) {
    const auto& types = HostTypes();
    const auto found = std::ranges::find(types, name, &AdapterSpec::hostType);
    return found == types.end() ? nullptr : &*found;
}

bool InvocationRecord::PushMethod(const ScriptProxy& proxy) {
    auto* state = proxy.State();
    if (!_resolved) {
        _resolved = true;
        // From the instance's class up to, not into, the host type: a method there is the host's own.
        proxy.PushInstance();
        if (!lua_getmetatable(state, -1)) lua_pushnil(state);
        lua_remove(state, -2);
        while (lua_istable(state, -1)) {
            lua_pushstring(state, HOST_TYPE);
            const bool isHostType = lua_rawget(state, -2) != LUA_TNIL;
            lua_pop(state, 1);
            if (isHostType) break;
            lua_pushlstring(state, _name.data(), _name.size());
            lua_rawget(state, -2);
            if (lua_isfunction(state, -1) && !lua_iscfunction(state, -1)) {
                _method = luaL_ref(state, LUA_REGISTRYINDEX);
                break;
            }
            lua_pop(state, 1);
            lua_pushliteral(state, "__base");
            lua_rawget(state, -2);
            lua_remove(state, -2);
        }
        lua_pop(state, 1);
    }
    if (_method == LUA_NOREF) return false;
    lua_rawgeti(state, LUA_REGISTRYINDEX, _method);
    return true;
}

bool InvocationRecord::ShouldInvokeBase(const ScriptProxy& proxy) {
    if (_isInvoking || !proxy.IsBound()) return true;
    const bool found = PushMethod(proxy);
    if (found) lua_pop(proxy.State(), 1);
    return !found;
}

void InvocationRecord::Invoke(ScriptProxy& proxy, int arguments, int results) {
    auto* state = proxy.State();
    if (!PushMethod(proxy)) {
        lua_pop(state, arguments);
        return PushNils(state, results);
    }
    lua_insert(state, -(arguments + 1));
    proxy.PushInstance();
    lua_insert(state, -(arguments + 1));
    const Marked invoking(_isInvoking);
    proxy.appdomain->Call(arguments + 1, results);
}

ScriptProxy::ScriptProxy(const AdapterSpec& spec, ScriptDomain& domain, lua_State* state, int instanceIndex)
    : _spec(spec), _kept(LUA_NOREF), appdomain(&domain) {
    instanceIndex = lua_absindex(state, instanceIndex);
    for (const auto& member : spec.members) _records.emplace_back(member.name);
    if (luaL_getsubtable(state, LUA_REGISTRYINDEX, INSTANCES) == 0) {
        lua_createtable(state, 0, 1);
        lua_pushliteral(state, "v");
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    static int lastInstance = 0;
    instance = ++lastInstance;
    lua_pushvalue(state, instanceIndex);
    lua_rawseti(state, -2, instance);
    lua_pop(state, 1);
    lua_getmetatable(state, instanceIndex);
    lua_getfield(state, -1, "__name");
    _className = lua_isstring(state, -1) ? lua_tostring(state, -1) : std::string(spec.hostType);
    lua_pop(state, 2);
}

void InvocationRecord::Release(lua_State* state) {
    luaL_unref(state, LUA_REGISTRYINDEX, std::exchange(_method, LUA_NOREF));
    _resolved = false;
}

ScriptProxy::~ScriptProxy() {
    LetGo();
    if (!appdomain || appdomain->IsDying()) return;
    for (auto& record : _records) record.Release(State());
}

bool ScriptProxy::IsBound() const {
    if (!appdomain || appdomain->IsDying()) return false;
    PushInstance();
    const bool bound = !lua_isnil(State(), -1);
    lua_pop(State(), 1);
    return bound;
}

void ScriptProxy::PushInstance() const {
    auto* state = State();
    if (luaL_getsubtable(state, LUA_REGISTRYINDEX, INSTANCES) == 0) {
        lua_pop(state, 1);
        return lua_pushnil(state);
    }
    lua_rawgeti(state, -1, instance);
    lua_remove(state, -2);
}

void ScriptProxy::Keep() {
    if (_kept != LUA_NOREF || !IsBound()) return;
    PushInstance();
    _kept = luaL_ref(State(), LUA_REGISTRYINDEX);
}

void ScriptProxy::LetGo() {
    if (_kept == LUA_NOREF) return;
    if (appdomain && !appdomain->IsDying()) luaL_unref(State(), LUA_REGISTRYINDEX, _kept);
    _kept = LUA_NOREF;
}

std::string ScriptProxy::ToString() {
    if (!IsBound() || isInvokingToString) return _className;
    auto* state = State();
    PushInstance();
    lua_getfield(state, -1, "ToString");
    if (!lua_isfunction(state, -1) || lua_iscfunction(state, -1)) {
        lua_pop(state, 2);
        return _className;
    }
    lua_insert(state, -2);
    const Marked converting(isInvokingToString);
    appdomain->Call(1, 1);
    std::string text = luaL_tolstring(state, -1, nullptr);
    lua_pop(state, 2);
    return text;
}

void ScriptProxy::Forward(int member, int arguments, int results) {
    auto& record = _records.at(member);
    if (!record.ShouldInvokeBase(*this)) return record.Invoke(*this, arguments, results);
    if (_spec.members[member].hasBody) return HostBody(member, arguments, results);
    if (!IsBound()) return;
    lua_pop(State(), arguments);
    PushNils(State(), results);
}

void ScriptProxy::HostBody(int /*member*/, int arguments, int results) {
    if (!appdomain || appdomain->IsDying()) return;
    lua_pop(State(), arguments);
    PushNils(State(), results);
}

namespace script {

void RegisterAdapters(lua_State* state) {
    static const luaL_Reg noMethods[] = {{nullptr, nullptr}};
    ProxyBox::Define(state, PROXY, noMethods);
    lua_pushcfunction(state, lua::Guarded<NewInstance>);
    lua_setfield(state, LUA_REGISTRYINDEX, lua::MAKE_INSTANCE);
    for (const auto& type : HostTypes()) {
        lua_newtable(state);
        lua_pushlstring(state, type.hostType.data(), type.hostType.size());
        lua_setfield(state, -2, HOST_TYPE);
        lua_pushlstring(state, type.hostType.data(), type.hostType.size());
        lua_setfield(state, -2, "__name");
        for (int member = 0; member < static_cast<int>(type.members.size()); ++member) {
            if (!type.members[member].hasBody) continue;
            lua_pushinteger(state, member);
            lua_pushcclosure(state, lua::Guarded<BaseCall>, 1);
            lua_setfield(state, -2, std::string(type.members[member].name).c_str());
        }
        lua_pushcfunction(state, lua::Guarded<BaseToString>);
        lua_setfield(state, -2, "ToString");
        lua_setglobal(state, std::string(type.hostType).c_str());
    }
}

std::shared_ptr<ScriptProxy> Instantiate(ScriptDomain& domain, const std::string& fullName) {
    auto* state = domain.State();
    domain.PushType(fullName);
    if (!lua_istable(state, -1) || !HostTypeOf(state, -1)) {
        lua_pop(state, 1);
        return nullptr;
    }
    lua_pushcfunction(state, lua::Guarded<NewInstance>);
    lua_insert(state, -2);
    domain.Call(1, 1);
    auto proxy = ProxyOf(state, -1);
    lua_pop(state, 1);
    return proxy;
}

std::shared_ptr<ScriptProxy> ProxyOf(lua_State* state, int index) {
    if (!lua_istable(state, index)) return nullptr;
    lua_getfield(state, index, "__proxy");
    auto* box = ProxyBox::Test(state, -1, PROXY);
    lua_pop(state, 1);
    return box ? *box : nullptr;
}

}  // namespace script
}  // namespace vantoro
