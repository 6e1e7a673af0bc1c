/*
 * Gives Lua scripts their reach into the host: logging, JSON, vectors, waits, UI items, scene
 * objects, panels, routines and network messages. A script call lands in one of the functions
 * below, which reads its arguments from the Lua stack, calls the host and returns how many results
 * it pushed. Host objects reach scripts as boxed handles, and a handle's target is tested again
 * when it is used, because a script may keep it longer than the target lasts. Script functions
 * that the host keeps become callbacks owned by a UI item or by the script domain.
 * `RegisterBindings` defines the handle types, so it has to run before a handle is pushed.
 */
#include "ops/scripthost/script_bindings.h"

#include <google/protobuf/message.h>

#include "engine/core/console.h"
#include "engine/ui/controls.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "ops/scripthost/lua_support.h"
#include "ops/scripthost/script_adapters.h"
#include "ops/scripthost/script_runtime_manager.h"
#include "ops/scripthost/script_ui_manager.h"
#include "session/net/net.h"

namespace vantoro::script {
namespace {

constexpr char ITEM[] = "vantoro.Item";
constexpr char OBJECT[] = "vantoro.SceneObject";
constexpr char WAIT[] = "vantoro.Wait";
constexpr char RELEASE[] = "vantoro.Release";
constexpr char ROUTINES[] = "vantoro.Routines";
// The registry key under which `Init` keeps the table it builds; the names above belong to handle
// types and have to match between `Define`, `Push`, `Check` and `Test`.
constexpr char ROOT[] = "vantoro.root";

using ItemBox = lua::Boxed<ui::Item>;
using ObjectBox = lua::Boxed<Ref<SceneObject>>;
using WaitBox = lua::Boxed<float>;
using ReleaseBox = lua::Boxed<UnListen>;
using RoutinesBox = lua::Boxed<Ref<ScriptRuntimeRoutine>>;

// Takes the length from Lua, so text with zero bytes inside stays whole. A number is accepted and
// converted; another type raises an argument error.
std::string CheckText(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return {text, length};
}

/// The function at `index`, or null for nil.
ScriptRefPtr OptionalFunction(lua_State* state, int index) {
    // An argument left out counts as nil. Anything else that is not a function raises an argument
    // error, so callers need to test only for null.
    if (lua_isnoneornil(state, index)) return nullptr;
    luaL_checktype(state, index, LUA_TFUNCTION);
    return std::make_shared<const ScriptRef>(state, index);
}

// An empty `Action` stands for a callback that the script did not give.
Action OptionalAction(lua_State* state, int index, const Owner& owner) {
    const auto function = OptionalFunction(state, index);
    return function ? ScriptRef::Callback<>(owner, function) : Action();
}

ScriptDomain& Domain(lua_State* state) {
    return ScriptDomain::Of(state);
}

// The log and the engine's console.

int Debug(lua_State* state) {
    // Only the first argument is logged, and it has to be a string or a number: unlike `print`,
    // this raises an error for nil or a table.
    VantoLog::Debug(CheckText(state, 1));
    return 0;
}
int Error(lua_State* state) {
    VantoLog::error(CheckText(state, 1));
    return 0;
}
int ConsoleLog(lua_State* state) {
    console::Log(CheckText(state, 1));
    return 0;
}
int ConsoleWarn(lua_State* state) {
    console::Warn(CheckText(state, 1));
    return 0;
}
int ConsoleError(lua_State* state) {
    console::Error(CheckText(state, 1));
    return 0;
}

// Waits, vectors and JSON.

int WaitForSeconds(lua_State* state) {
    // The call itself does not wait. It boxes the number for a routine to yield, and `WaitSeconds`
    // reads it back.
    WaitBox::Push(state, WAIT, static_cast<float>(luaL_checknumber(state, 1)));
    return 1;
}

// Components left out are 0, so `Vector2(3)` gives (3, 0).
int MakeVector2(lua_State* state) {
    Push(state, Vec2(luaL_optnumber(state, 1, 0), luaL_optnumber(state, 2, 0)));
    return 1;
}
int MakeVector3(lua_State* state) {
    Push(state, Vec3(luaL_optnumber(state, 1, 0), luaL_optnumber(state, 2, 0), luaL_optnumber(state, 3, 0)));
    return 1;
}
// Takes three Euler angles, not the four components: `Quaternion(0, 90)` is the rotation for the
// angles (0, 90, 0).
int MakeQuaternion(lua_State* state) {
    Push(state, FromEuler(Vec3(luaL_optnumber(state, 1, 0), luaL_optnumber(state, 2, 0), luaL_optnumber(state, 3, 0))));
    return 1;
}

int JsonEncode(lua_State* state) {
    Push(state, ToJson(state, 1).dump());
    return 1;
}
int JsonDecode(lua_State* state) {
    // The last argument turns the parser's exceptions off, so bad text comes back as a discarded
    // value, which the next line makes a Lua error. `ordered_json` keeps an object's keys in the
    // order of the text.
    const auto parsed = nlohmann::ordered_json::parse(CheckText(state, 1), nullptr, false);
    if (parsed.is_discarded()) return luaL_error(state, "not JSON");
    Push(state, parsed);
    return 1;
}

// UI items.

ui::Item& CheckItem(lua_State* state) {
    auto& item = ItemBox::Check(state, 1, ITEM);
    // A script can hold the handle after its item has been destroyed, so the item methods come
    // through here first. `luaL_error` does not return, so callers get a live item.
    if (!item) luaL_error(state, "the item has gone");
    return item;
}

int ItemName(lua_State* state) {
    Push(state, CheckItem(state).Object().Name());
    return 1;
}
// An empty result becomes nil in `PushItem`, so a script can test whether the child exists.
int ItemFind(lua_State* state) {
    PushItem(state, CheckItem(state).FindOptional(CheckText(state, 2)));
    return 1;
}
int ItemIsActive(lua_State* state) {
    lua_pushboolean(state, CheckItem(state).IsActive());
    return 1;
}
int ItemSetActive(lua_State* state) {
    // Lua's idea of truth applies here and in the other setters of flags: nil or a missing
    // argument is false, while 0 is true.
    CheckItem(state).SetActive(lua_toboolean(state, 2) != 0);
    return 0;
}
int ItemGetText(lua_State* state) {
    // There is no second attempt with a button here, as there is in `ItemSetText`.
    Push(state, CheckItem(state).As<ui::Text>().GetText());
    return 1;
}
int ItemSetText(lua_State* state) {
    const auto& item = CheckItem(state);
    // Converts the value as Lua's `tostring` does, `__tostring` included, so `SetText(5)` shows
    // "5" and `SetText(nil)` shows "nil" instead of raising an error.
    const auto text = std::string(luaL_tolstring(state, 2, nullptr));
    // A button of the kit takes its caption as a property; a text item is a text.
    try {
        item.As<ui::Text>().SetText(text);
    } catch (const AssetError&) {
        // Only an `AssetError` from the text attempt leads here. What this second attempt throws
        // is not caught in this function.
        item.As<ui::Button>().SetText(text);
    }
    return 0;
}
int ItemSetInteractable(lua_State* state) {
    CheckItem(state).As<ui::Button>().SetInteractable(lua_toboolean(state, 2) != 0);
    return 0;
}
int ItemOnClick(lua_State* state) {
    const auto& item = CheckItem(state);
    const auto function = OptionalFunction(state, 2);
    // The item owns the callback. Each call adds a handler and leaves those from earlier calls in
    // place; nil adds nothing and clears nothing.
    if (function) item.As<ui::Button>().Clicked().Add(ScriptRef::Callback<>(item, function));
    return 0;
}
int ItemIsOn(lua_State* state) {
    lua_pushboolean(state, CheckItem(state).As<ui::Toggle>().IsOn());
    return 1;
}
int ItemSetOn(lua_State* state) {
    CheckItem(state).As<ui::Toggle>().SetOn(lua_toboolean(state, 2) != 0);
    return 0;
}
int ItemOnChanged(lua_State* state) {
    const auto& item = CheckItem(state);
    if (const auto function = OptionalFunction(state, 2)) {
        // The event's bool is handed on to the script function as its argument.
        item.As<ui::Toggle>().Changed().Add(ScriptRef::Callback<bool>(item, function));
    }
    return 0;
}
// For an item the local position is its anchored position, a 2D vector. A script that wants the 3D
// local position goes through `SceneObject()` and asks the object.
int ItemLocalPosition(lua_State* state) {
    Push(state, CheckItem(state).AnchoredPosition());
    return 1;
}
int ItemSetLocalPosition(lua_State* state) {
    CheckItem(state).SetAnchoredPosition(ToVec2(state, 2));
    return 0;
}

int ItemSceneObject(lua_State* state) {
    PushObject(state, &CheckItem(state).Object());
    return 1;
}

// Scene objects.

SceneObject& CheckObject(lua_State* state) {
    const auto& object = ObjectBox::Check(state, 1, OBJECT);
    // The `Ref` is tested on each call, as the object may have been destroyed since the handle was
    // made. `luaL_error` leaves the function, so the dereference below needs no further test.
    if (!object) luaL_error(state, "the object has gone");
    return *object;
}

// Called with a dot, as `SceneObject.Find(name)`, so the name is argument 1. In `ObjectFind`,
// called on a handle with a colon, the handle comes first and the name is argument 2.
int FindObject(lua_State* state) {
    PushObject(state, SceneObject::FindInScene(CheckText(state, 1)));
    return 1;
}
int ObjectName(lua_State* state) {
    Push(state, CheckObject(state).Name());
    return 1;
}
int ObjectFind(lua_State* state) {
    PushObject(state, CheckObject(state).Find(CheckText(state, 2)));
    return 1;
}
int ObjectParent(lua_State* state) {
    // A null parent reaches the script as nil, which ends a loop that walks upwards.
    PushObject(state, CheckObject(state).Parent());
    return 1;
}
int ObjectIsActive(lua_State* state) {
    lua_pushboolean(state, CheckObject(state).IsActive());
    return 1;
}
int ObjectSetActive(lua_State* state) {
    CheckObject(state).SetActive(lua_toboolean(state, 2) != 0);
    return 0;
}
int ObjectPosition(lua_State* state) {
    Push(state, CheckObject(state).Position());
    return 1;
}
int ObjectSetPosition(lua_State* state) {
    CheckObject(state).SetPosition(ToVec3(state, 2));
    return 0;
}
int ObjectLocalPosition(lua_State* state) {
    Push(state, CheckObject(state).LocalPosition());
    return 1;
}
int ObjectSetLocalPosition(lua_State* state) {
    CheckObject(state).SetLocalPosition(ToVec3(state, 2));
    return 0;
}
int ObjectRotation(lua_State* state) {
    Push(state, CheckObject(state).Rotation());
    return 1;
}
int ObjectSetRotation(lua_State* state) {
    // Reads a rotation value, not angles; a script that has angles makes one with `Quaternion(x,
    // y, z)` first. Euler angles can be read from an object but have no setter of their own.
    CheckObject(state).SetRotation(ToQuat(state, 2));
    return 0;
}
int ObjectEulerAngles(lua_State* state) {
    Push(state, CheckObject(state).EulerAngles());
    return 1;
}
int ObjectItem(lua_State* state) {
    // The way back from `ItemSceneObject`: the same object seen as a UI item, or nil if that item
    // tests false.
    PushItem(state, ui::Item(&CheckObject(state)));
    return 1;
}

// The script panels' base.

std::shared_ptr<ScriptUIBase> CheckPanel(lua_State* state) {
    // The cast gives null both for a missing proxy and for a proxy of another adapter, so one test
    // covers the two. Returning a shared pointer keeps the panel alive while the binding uses it,
    // even if the call closes it.
    auto panel = std::dynamic_pointer_cast<ScriptUIBase>(ProxyOf(state, 1));
    if (!panel) luaL_error(state, "not a script panel");
    return panel;
}

int PanelFindChild(lua_State* state) {
    const auto panel = CheckPanel(state);
    // The optional third argument is the item to search under. Without it an empty item is passed,
    // which leaves the starting point to `FindChild`.
    const ui::Item* under = lua_isnoneornil(state, 3) ? nullptr : &ItemBox::Check(state, 3, ITEM);
    PushItem(state, panel->FindChild(CheckText(state, 2), under ? *under : ui::Item()));
    return 1;
}
int PanelActive(lua_State* state) {
    CheckPanel(state)->Active();
    return 0;
}
int PanelUnActive(lua_State* state) {
    CheckPanel(state)->UnActive();
    return 0;
}

// The script panels' manager.

ScriptUIManager& Manager() {
    // Looked up on each call instead of being kept, because scripts can load before the UI root is
    // made. Until then each manager function throws.
    if (auto* manager = ScriptUIManager::Instance.Get()) return *manager;
    throw std::logic_error("the script UI root has not been made");
}

/// Script code calls these with a colon, so the first argument is the manager's table.
int LoadPanel(lua_State* state) {
    // Argument 4 is data for the panel and may be of another type than a table, as it is held by
    // reference without a check here. To give a callback without data, a script passes nil in this
    // place: `LoadPanel(a, b, nil, done)`.
    ScriptRefPtr data;
    if (!lua_isnoneornil(state, 4)) data = std::make_shared<const ScriptRef>(state, 4);
    Manager().LoadPanel(CheckText(state, 2), CheckText(state, 3), data, OptionalAction(state, 5, &Domain(state)));
    return 0;
}
int UnLoadPanel(lua_State* state) {
    Manager().UnLoadPanel(CheckText(state, 2), OptionalAction(state, 3, &Domain(state)));
    return 0;
}
int GetTargetPanelIsOpen(lua_State* state) {
    lua_pushboolean(state, Manager().GetTargetPanelIsOpen(CheckText(state, 2)));
    return 1;
}
// Scripts reach this under two names, `ResetUI` and `Clear`.
int ResetUI(lua_State* state) {
    static_cast<void>(state);
    Manager().ResetUI();
    return 0;
}

// The game server.

std::unique_ptr<IMessage> NewMessage(const std::string& name) {
    // Finds the message among the protobuf types linked into the program, with the package put in
    // front: "Login" is looked up as "msg.Login". A name that is not found throws, so a misspelt
    // one shows at the call.
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("msg." + name);
    if (!type) throw std::invalid_argument("no message is called " + name);
    // The prototype belongs to the factory and is shared; `New` makes a separate message, which
    // the caller owns.
    return std::unique_ptr<IMessage>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

MessageType CheckMessageType(lua_State* state, int index) {
    // The message is made only to reach its descriptor. Returning that pointer is sound after the
    // message is destroyed, because descriptors of generated types belong to the pool.
    return NewMessage(CheckText(state, index))->GetDescriptor();
}

Net& TheNet() {
    if (auto* net = Vantoro::Init().Net.Get()) return *net;
    throw std::logic_error("there is no connection yet");
}

// The function is required here, unlike in `OptionalAction`. The domain owns the callback, as no
// UI item is involved.
ApiHandler<IMessage> Handler(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TFUNCTION);
    return ScriptRef::Callback<const IMessage&>(&Domain(state), std::make_shared<const ScriptRef>(state, index));
}

int Send(lua_State* state) {
    const auto message = NewMessage(CheckText(state, 2));
    // The message is filled from argument 3 before the connection is looked up, so a value that
    // cannot be converted fails before anything is sent.
    ToMessage(state, 3, *message);
    TheNet().SendMessage(*message);
    return 0;
}
int Listen(lua_State* state) {
    const auto type = CheckMessageType(state, 2);
    // The handle holds the function that ends the listening, which the script runs by calling
    // `Release` on it.
    ReleaseBox::Push(state, RELEASE, TheNet().ListenMessage(type, Handler(state, 3)));
    return 1;
}
int SendAndListen(lua_State* state) {
    const auto message = NewMessage(CheckText(state, 2));
    ToMessage(state, 3, *message);
    // The reply's type and handler are checked before the send, so a wrong name or a missing
    // function raises an error while nothing has gone out. No handle is returned for this
    // listener.
    const auto replyType = CheckMessageType(state, 4);
    TheNet().SendAndListenMessage(*message, replyType, Handler(state, 5));
    return 0;
}
int Release(lua_State* state) {
    // The function is taken out of the box before it runs, so the box no longer holds it during
    // the call.
    std::exchange(ReleaseBox::Check(state, 1, RELEASE), {})();
    return 0;
}

// Routines.

ScriptRuntimeRoutine& CheckRoutines(lua_State* state) {
    const auto& routines = RoutinesBox::Check(state, 1, ROUTINES);
    // Also reached when `Init` found no runtime manager and boxed a null runner.
    if (!routines) luaL_error(state, "the routine runner has gone");
    return *routines;
}
int StartScriptRoutine(lua_State* state) {
    auto& routines = CheckRoutines(state);
    // An instance of a script class is tried first, since it is not a Lua function and would fail
    // the test below. Both kinds return a number that `StopScriptRoutine` takes.
    if (auto routine = std::dynamic_pointer_cast<RoutineAdapter::Adapter>(ProxyOf(state, 2))) {
        lua_pushinteger(state, routines.StartScriptRoutine(std::move(routine)));
        return 1;
    }
    if (!lua_isfunction(state, 2)) return luaL_typeerror(state, 2, "function or IEnumerator");
    lua_pushinteger(state, routines.StartScriptRoutine(std::make_shared<const ScriptRef>(state, 2)));
    return 1;
}
int StopScriptRoutine(lua_State* state) {
    CheckRoutines(state).StopScriptRoutine(static_cast<int>(luaL_checkinteger(state, 2)));
    return 0;
}
int StopAllScriptRoutine(lua_State* state) {
    CheckRoutines(state).StopAllScriptRoutine();
    return 0;
}

// The root.

void SetFunctions(lua_State* state, const luaL_Reg* functions) {
    // Leaves the new table on top of the stack for the caller to store. The array has to end with
    // a null pair, which is where `luaL_setfuncs` stops.
    lua_newtable(state);
    luaL_setfuncs(state, functions, 0);
}

/// Vantoro.Init(): the root's members that script code reaches, made once.
int Init(lua_State* state) {
    // `lua_getfield` pushes what it finds, so a table made earlier is already the result.
    // Otherwise the nil has to be popped before building.
    if (lua_getfield(state, LUA_REGISTRYINDEX, ROOT) == LUA_TTABLE) return 1;
    lua_pop(state, 1);
    auto& root = Vantoro::Init();
    lua_newtable(state);

    lua_newtable(state);
    // The runner is read once, when the table is built; later calls of `Init` return that same
    // table with the same handle.
    RoutinesBox::Push(state, ROUTINES, root.ScriptRuntimeManager ? root.ScriptRuntimeManager->ScriptRoutine : nullptr);
    lua_setfield(state, -2, "ScriptRoutine");
    // The line before put the handle into the inner table; this puts the inner table into the
    // root, giving `Vantoro.Init().ScriptRuntimeManager.ScriptRoutine`.
    lua_setfield(state, -2, "ScriptRuntimeManager");

    static const luaL_Reg manager[] = {{"LoadPanel", lua::Guarded<LoadPanel>},
                                       {"UnLoadPanel", lua::Guarded<UnLoadPanel>},
                                       {"GetTargetPanelIsOpen", lua::Guarded<GetTargetPanelIsOpen>},
                                       {"ResetUI", lua::Guarded<ResetUI>},
                                       {"Clear", lua::Guarded<ResetUI>},
                                       {nullptr, nullptr}};
    SetFunctions(state, manager);
    lua_setfield(state, -2, "ScriptUIManager");

    static const luaL_Reg net[] = {{"Send", lua::Guarded<Send>},
                                   {"Listen", lua::Guarded<Listen>},
                                   {"SendAndListen", lua::Guarded<SendAndListen>},
                                   {nullptr, nullptr}};
    SetFunctions(state, net);
    lua_setfield(state, -2, "Net");

    // `lua_setfield` pops the value it stores, so a copy goes to the registry and the original
    // stays as the result.
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, ROOT);
    return 1;
}

void SetGlobalTable(lua_State* state, const char* name, const luaL_Reg* functions) {
    SetFunctions(state, functions);
    lua_setglobal(state, name);
}

void RegisterTypes(lua_State* state) {
    static const luaL_Reg items[] = {{"Name", lua::Guarded<ItemName>},
                                     {"Find", lua::Guarded<ItemFind>},
                                     {"IsActive", lua::Guarded<ItemIsActive>},
                                     {"SetActive", lua::Guarded<ItemSetActive>},
                                     {"GetText", lua::Guarded<ItemGetText>},
                                     {"SetText", lua::Guarded<ItemSetText>},
                                     {"SetInteractable", lua::Guarded<ItemSetInteractable>},
                                     {"OnClick", lua::Guarded<ItemOnClick>},
                                     {"IsOn", lua::Guarded<ItemIsOn>},
                                     {"SetOn", lua::Guarded<ItemSetOn>},
                                     {"OnChanged", lua::Guarded<ItemOnChanged>},
                                     {"LocalPosition", lua::Guarded<ItemLocalPosition>},
                                     {"SetLocalPosition", lua::Guarded<ItemSetLocalPosition>},
                                     {"SceneObject", lua::Guarded<ItemSceneObject>},
                                     {nullptr, nullptr}};
    ItemBox::Define(state, ITEM, items);
    static const luaL_Reg objects[] = {{"Name", lua::Guarded<ObjectName>},
                                       {"Find", lua::Guarded<ObjectFind>},
                                       {"Parent", lua::Guarded<ObjectParent>},
                                       {"IsActive", lua::Guarded<ObjectIsActive>},
                                       {"SetActive", lua::Guarded<ObjectSetActive>},
                                       {"Position", lua::Guarded<ObjectPosition>},
                                       {"SetPosition", lua::Guarded<ObjectSetPosition>},
                                       {"LocalPosition", lua::Guarded<ObjectLocalPosition>},
                                       {"SetLocalPosition", lua::Guarded<ObjectSetLocalPosition>},
                                       {"Rotation", lua::Guarded<ObjectRotation>},
                                       {"SetRotation", lua::Guarded<ObjectSetRotation>},
                                       {"EulerAngles", lua::Guarded<ObjectEulerAngles>},
                                       {"Item", lua::Guarded<ObjectItem>},
                                       {nullptr, nullptr}};
    ObjectBox::Define(state, OBJECT, objects);
    static const luaL_Reg none[] = {{nullptr, nullptr}};
    // A wait has no methods. Its metatable is only the mark by which `WaitSeconds` knows it.
    WaitBox::Define(state, WAIT, none);
    static const luaL_Reg release[] = {{"Release", lua::Guarded<Release>}, {nullptr, nullptr}};
    ReleaseBox::Define(state, RELEASE, release);
    static const luaL_Reg routines[] = {{"StartScriptRoutine", lua::Guarded<StartScriptRoutine>},
                                        {"StopScriptRoutine", lua::Guarded<StopScriptRoutine>},
                                        {"StopAllScriptRoutine", lua::Guarded<StopAllScriptRoutine>},
                                        {nullptr, nullptr}};
    RoutinesBox::Define(state, ROUTINES, routines);
}

void RegisterPanelBase(lua_State* state) {
    static const luaL_Reg panel[] = {{"FindChild", lua::Guarded<PanelFindChild>},
                                     {"Active", lua::Guarded<PanelActive>},
                                     {"UnActive", lua::Guarded<PanelUnActive>},
                                     {nullptr, nullptr}};
    // The global has to be a table already, since the functions are added to it in place. Script
    // panels that inherit from it then find them as `self:FindChild(...)`.
    lua_getglobal(state, "ScriptUIBase");
    luaL_setfuncs(state, panel, 0);
    lua_pop(state, 1);

    lua_createtable(state, 0, static_cast<int>(std::size(UI_TYPE_NAMES)));
    for (const auto& [type, name] : UI_TYPE_NAMES) {
        lua_pushinteger(state, static_cast<int>(type));
        // `lua_setfield` needs a zero-terminated key, which the string copy provides.
        lua_setfield(state, -2, std::string(name).c_str());
    }
    lua_setglobal(state, "UITypes");
}

}  // namespace

// Only registers `Vantoro.Init`; the root table is built when a script first calls it, which
// leaves time for the managers it reads to be made.
void RegisterBindings(lua_State* state) {
    RegisterTypes(state);
    RegisterPanelBase(state);
    static const luaL_Reg root[] = {{"Init", lua::Guarded<Init>}, {nullptr, nullptr}};
    SetGlobalTable(state, "Vantoro", root);
    // Lua names are case-sensitive, and the log has "error" where the console has "Error", so
    // scripts depend on these exact spellings.
    static const luaL_Reg log[] = {{"Debug", lua::Guarded<Debug>}, {"error", lua::Guarded<Error>}, {nullptr, nullptr}};
    SetGlobalTable(state, "VantoLog", log);
    static const luaL_Reg engineConsole[] = {{"Log", lua::Guarded<ConsoleLog>},
                                             {"Warn", lua::Guarded<ConsoleWarn>},
                                             {"Error", lua::Guarded<ConsoleError>},
                                             {nullptr, nullptr}};
    SetGlobalTable(state, "Console", engineConsole);
    static const luaL_Reg sceneObject[] = {{"Find", lua::Guarded<FindObject>}, {nullptr, nullptr}};
    SetGlobalTable(state, "SceneObject", sceneObject);
    static const luaL_Reg json[] = {
        {"Encode", lua::Guarded<JsonEncode>}, {"Decode", lua::Guarded<JsonDecode>}, {nullptr, nullptr}};
    SetGlobalTable(state, "Json", json);
    lua_register(state, "WaitForSeconds", lua::Guarded<WaitForSeconds>);
    lua_register(state, "Vector2", lua::Guarded<MakeVector2>);
    lua_register(state, "Vector3", lua::Guarded<MakeVector3>);
    lua_register(state, "Quaternion", lua::Guarded<MakeQuaternion>);
}

void PushObject(lua_State* state, SceneObject* object) {
    // Nil instead of an empty handle lets a script write `if object then`.
    if (!object) return lua_pushnil(state);
    ObjectBox::Push(state, OBJECT, object);
}

void PushItem(lua_State* state, const ui::Item& item) {
    if (!item) return lua_pushnil(state);
    ItemBox::Push(state, ITEM, item);
}

float WaitSeconds(lua_State* state, int index) {
    // `Test` gives null for another type where `Check` would raise an error, so the other kinds of
    // value can be tried.
    if (const auto* seconds = WaitBox::Test(state, index, WAIT)) return *seconds;
    // Compares the type because Lua would also convert numeric strings: 2 waits two seconds, but
    // "2" counts as anything else and gives 0.
    return lua_type(state, index) == LUA_TNUMBER ? static_cast<float>(lua_tonumber(state, index)) : 0;
}

}  // namespace vantoro::script
