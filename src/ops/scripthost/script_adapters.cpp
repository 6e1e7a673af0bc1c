#include "ops/scripthost/script_adapters.h"

#include "ops/scripthost/lua_support.h"
#include "ops/scripthost/script_bindings.h"

namespace vantoro {
namespace {

constexpr char BUFFER[] = "vantoro.Buffer";

/// A view of a host buffer, which ends with the call that lent it.
struct Lent {
    char* data = nullptr;
    int size = 0;
};

using LentBox = lua::Boxed<std::shared_ptr<Lent>>;

Lent& CheckLent(lua_State* state) {
    auto& lent = *LentBox::Check(state, 1, BUFFER);
    if (!lent.data) luaL_error(state, "the buffer was lent for a call that has ended");
    return lent;
}

int CheckIndex(lua_State* state, const Lent& lent) {
    const auto index = luaL_checkinteger(state, 2);
    luaL_argcheck(state, index >= 0 && index < lent.size, 2, "outside the buffer");
    return static_cast<int>(index);
}

int BufferLength(lua_State* state) {
    lua_pushinteger(state, CheckLent(state).size);
    return 1;
}

int BufferGet(lua_State* state) {
    const auto& lent = CheckLent(state);
    lua_pushinteger(state, static_cast<unsigned char>(lent.data[CheckIndex(state, lent)]));
    return 1;
}

int BufferSet(lua_State* state) {
    auto& lent = CheckLent(state);
    const int index = CheckIndex(state, lent);
    lent.data[index] = static_cast<char>(luaL_checkinteger(state, 3) & 0xFF);
    return 0;
}

}  // namespace

ScriptUIBaseAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("ScriptUIBase"), domain, state, instanceIndex) {}

vantoro::UITypes ScriptUIBaseAdapter::Adapter::UITypes() {
    if (!IsBound()) return UITypes::Panel;
    Forward(UI_TYPES, 0, 1);
    const auto value = static_cast<int>(lua_tointeger(State(), -1));  // nil, a class without it, is 0
    lua_pop(State(), 1);
    for (const auto& [type, name] : UI_TYPE_NAMES) {
        if (static_cast<int>(type) == value) return type;
    }
    throw ScriptError(ClassName() + ": no layer has the value " + std::to_string(value));
}

void ScriptUIBaseAdapter::Adapter::HostBody(int member, int arguments, int results) {
    switch (member) {
        case ON_INIT:
            ScriptUIBase::OnInit();
            break;
        case ON_SHOW:
            ScriptUIBase::OnShow();
            break;
        case ON_UPDATE:
            ScriptUIBase::OnUpdate();
            break;
        case ON_HIDE:
            ScriptUIBase::OnHide();
            break;
        default:
            break;
    }
    ScriptProxy::HostBody(member, arguments, results);
}

void ScriptUIBaseAdapter::Adapter::OnBound() {
    if (!IsBound()) return;
    auto* state = State();
    PushInstance();
    script::Push(state, Name);
    lua_setfield(state, -2, "Name");
    if (CurPanelData) {
        CurPanelData->Push();
    } else {
        lua_pushnil(state);
    }
    lua_setfield(state, -2, "CurPanelData");
    script::PushItem(state, Rect);
    lua_setfield(state, -2, "Rect");
    script::PushObject(state, SceneObject.Get());
    lua_setfield(state, -2, "SceneObject");
    lua_pop(state, 1);
}

StreamAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("Stream"), domain, state, instanceIndex) {}

int StreamAdapter::Adapter::Read(char* buffer, int offset, int count) {
    static const int read = [] {
        const auto& members = FindHostType("Stream")->members;
        return static_cast<int>(std::ranges::find(members, "Read", &AdaptedMember::name) - members.begin());
    }();
    if (!IsBound()) return 0;
    auto* state = State();
    const auto lent = std::make_shared<Lent>(Lent{buffer, offset + count});
    LentBox::Push(state, BUFFER, lent);
    script::Push(state, offset);
    script::Push(state, count);
    struct EndLoan {
        Lent& lent;
        ~EndLoan() { lent = {}; }
    } endLoan{*lent};
    Forward(read, 3, 1);
    const auto given = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return given;
}

namespace script {

void RegisterBuffers(lua_State* state) {
    static const luaL_Reg methods[] = {{"Length", lua::Guarded<BufferLength>},
                                       {"Get", lua::Guarded<BufferGet>},
                                       {"Set", lua::Guarded<BufferSet>},
                                       {nullptr, nullptr}};
    LentBox::Define(state, BUFFER, methods);
}

}  // namespace script
}  // namespace vantoro
