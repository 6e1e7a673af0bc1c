#include "ops/scripthost/script_adapters.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/console.h"
#include "ops/scripthost/lua_support.h"
#include "ops/scripthost/script_bindings.h"
#include "ops/scripthost/script_values.h"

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

/// Lends a host buffer to script code, on top of the stack, until the end of the call.
class Loan {
public:
    Loan(lua_State* state, char* data, int size) : _lent(std::make_shared<Lent>(Lent{data, size})) {
        LentBox::Push(state, BUFFER, _lent);
    }
    Loan(const Loan&) = delete;
    ~Loan() { *_lent = {}; }

private:
    std::shared_ptr<Lent> _lent;
};

/// Calls the member, which gives an iterator, until the iterator gives nil; `each` takes every value on top of the
/// stack. A class without the member has nothing to give.
void Enumerate(ScriptProxy& proxy, int member, const std::function<void(lua_State*)>& each) {
    if (!proxy.IsBound()) return;
    auto* state = proxy.State();
    // However it ends, the stack is left as it was found.
    const struct Restore {
        lua_State* state;
        int top;
        ~Restore() { lua_settop(state, top); }
    } restore{state, lua_gettop(state)};
    proxy.Forward(member, 0, 1);
    if (!lua_isfunction(state, -1)) return;
    auto& domain = ScriptDomain::Of(state);
    for (;;) {
        lua_pushvalue(state, -1);
        domain.Call(0, 1);
        if (lua_isnil(state, -1)) return;
        each(state);
        lua_pop(state, 1);
    }
}

/// The text on top of the stack, popped; empty for none.
std::string PopText(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    std::string result = text ? text : "";
    lua_pop(state, 1);
    return result;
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
    const Loan loan(state, buffer, offset + count);
    script::Push(state, offset);
    script::Push(state, count);
    Forward(read, 3, 1);
    const auto given = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return given;
}

namespace {

enum MessageMember { MERGE_FROM, WRITE_TO, CALCULATE_SIZE };

}  // namespace

IMessageAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("IMessage"), domain, state, instanceIndex) {}

void IMessageAdapter::Adapter::MergeFrom(const std::string& bytes) {
    if (!IsBound()) return;
    std::string lent = bytes;  // what the script writes into it stays with the copy
    const Loan loan(State(), lent.data(), static_cast<int>(lent.size()));
    Forward(MERGE_FROM, 1, 0);
}

std::string IMessageAdapter::Adapter::WriteTo() {
    std::string bytes(static_cast<std::size_t>(std::max(CalculateSize(), 0)), '\0');
    if (!IsBound()) return bytes;
    const Loan loan(State(), bytes.data(), static_cast<int>(bytes.size()));
    Forward(WRITE_TO, 1, 0);
    return bytes;
}

int IMessageAdapter::Adapter::CalculateSize() {
    if (!IsBound()) return 0;
    Forward(CALCULATE_SIZE, 0, 1);
    const auto size = static_cast<int>(lua_tointeger(State(), -1));
    lua_pop(State(), 1);
    return size;
}

IOExceptionAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("IOException"), domain, state, instanceIndex) {}

std::string IOExceptionAdapter::Adapter::Message() {
    return Text(GET_MESSAGE);
}

std::string IOExceptionAdapter::Adapter::StackTrace() {
    return Text(GET_STACK_TRACE);
}

std::string IOExceptionAdapter::Adapter::HelpLink() {
    return Text(GET_HELP_LINK);
}

void IOExceptionAdapter::Adapter::SetHelpLink(const std::string& link) {
    SetText(SET_HELP_LINK, link);
}

std::string IOExceptionAdapter::Adapter::Source() {
    return Text(GET_SOURCE);
}

void IOExceptionAdapter::Adapter::SetSource(const std::string& source) {
    SetText(SET_SOURCE, source);
}

std::string IOExceptionAdapter::Adapter::Text(Member member) {
    if (!IsBound()) {
        if (member == GET_MESSAGE) return DEFAULT_MESSAGE;
        return member == GET_HELP_LINK ? _helpLink : member == GET_SOURCE ? _source : "";
    }
    Forward(member, 0, 1);
    return PopText(State());
}

void IOExceptionAdapter::Adapter::SetText(Member member, const std::string& text) {
    if (!IsBound()) {
        (member == SET_HELP_LINK ? _helpLink : _source) = text;
        return;
    }
    script::Push(State(), text);
    Forward(member, 1, 0);
}

void IOExceptionAdapter::Adapter::HostBody(int member, int arguments, int results) {
    if (!IsBound()) return ScriptProxy::HostBody(member, arguments, results);
    auto* state = State();
    if (member == SET_HELP_LINK || member == SET_SOURCE) {
        const std::string text =
            arguments > 0 && lua_isstring(state, -arguments) ? lua_tostring(state, -arguments) : "";
        (member == SET_HELP_LINK ? _helpLink : _source) = text;
        return ScriptProxy::HostBody(member, arguments, results);
    }
    lua_pop(state, arguments);
    switch (member) {
        case GET_MESSAGE:
            lua_pushstring(state, DEFAULT_MESSAGE);
            break;
        case GET_DATA:
            lua_newtable(state);
            break;
        case GET_BASE_EXCEPTION:
            PushInstance();
            break;
        case GET_STACK_TRACE:
            lua_pushliteral(state, "");
            break;
        case GET_HELP_LINK:
            script::Push(state, _helpLink);
            break;
        case GET_SOURCE:
            script::Push(state, _source);
            break;
        default:
            lua_pushnil(state);
            break;
    }
    if (results == 0) return lua_pop(state, 1);
    for (int extra = 1; extra < results; ++extra) lua_pushnil(state);
}

RoutineAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("IEnumerator"), domain, state, instanceIndex) {}

bool RoutineAdapter::Adapter::MoveNext() {
    if (!IsBound()) return false;
    Forward(MOVE_NEXT, 0, 1);
    const bool more = lua_toboolean(State(), -1);
    lua_pop(State(), 1);
    return more;
}

float RoutineAdapter::Adapter::Current() {
    if (!IsBound()) return 0;
    Forward(GET_CURRENT, 0, 1);
    const float seconds = script::WaitSeconds(State(), -1);
    lua_pop(State(), 1);
    return seconds;
}

Routine RoutineAdapter::Run(std::shared_ptr<Adapter> routine) {
    // However the routine ends, stopped from outside included, the object is let go.
    const struct Held {
        Adapter& routine;
        ~Held() { routine.LetGo(); }
    } held{*routine};
    routine->Keep();
    for (;;) {
        float seconds = 0;
        try {
            if (!routine->MoveNext()) co_return;
            seconds = routine->Current();
        } catch (const ScriptError& failure) {
            console::Write({console::Level::Exception, failure.what(), "a script routine"});
            co_return;
        }
        if (seconds > 0) {
            co_await Seconds(seconds);
        } else {
            co_await NextFrame();
        }
    }
}

ByteEnumerableAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("ByteEnumerable"), domain, state, instanceIndex) {}

std::string ByteEnumerableAdapter::Adapter::Bytes() {
    std::string bytes;
    Enumerate(*this, 0, [&](lua_State* state) {
        const auto value = lua_tointeger(state, -1);
        if (!lua_isinteger(state, -1) || value < 0 || value > 0xFF) {
            throw ScriptError(ClassName() + ": its enumerator gave something that is not a byte");
        }
        bytes += static_cast<char>(value);
    });
    return bytes;
}

void ByteEnumerableAdapter::Adapter::Values() {
    throw std::logic_error(ClassName() + ": a sequence of bytes is not enumerated as values of no type");
}

IEnumerableAdapter::Adapter::Adapter(ScriptDomain& domain, lua_State* state, int instanceIndex)
    : ScriptProxy(*FindHostType("IEnumerable"), domain, state, instanceIndex) {}

std::vector<nlohmann::ordered_json> IEnumerableAdapter::Adapter::Values() {
    std::vector<nlohmann::ordered_json> values;
    Enumerate(*this, 0, [&](lua_State* state) { values.push_back(script::ToJson(state, -1)); });
    return values;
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
