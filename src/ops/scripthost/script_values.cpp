/*
 * Converts values between C++ and the Lua stack. Each `Push` leaves one value on top, and the
 * readers leave the stack balanced when they return normally. Vectors and rotations are read and
 * written field by field, while messages travel through JSON: printed, parsed and pushed as tables
 * on the way out, gathered from tables, dumped and parsed on the way back. The recursive `ToJson`
 * decides for each table whether it becomes an array or an object.
 */
#include "ops/scripthost/script_values.h"

#include <google/protobuf/util/json_util.h>

#include "ops/scripthost/lua_support.h"

namespace vantoro::script {
namespace {

/// Deeper than any record the client has: a table that holds itself would go on for ever.
constexpr int MAX_DEPTH = 32;

// A missing field reads as 0. A value that Lua cannot convert to a number raises a Lua error.
float Field(lua_State* state, int index, const char* name) {
    lua_getfield(state, index, name);
    const auto value = static_cast<float>(luaL_optnumber(state, -1, 0));
    lua_pop(state, 1);
    return value;
}

// Expects the table on top of the stack; once the number is pushed, the table is at -2.
void SetField(lua_State* state, const char* name, float value) {
    lua_pushnumber(state, value);
    lua_setfield(state, -2, name);
}

// Compares Lua's length with a count of all keys. {10, 20, 30} has length 3 and 3 keys and is an
// array; with a further key `name` the count is 4 and it is an object. An empty table has length
// 0, so it is an object too. `index` must be absolute, as the walk pushes keys and values.
bool IsArray(lua_State* state, int index, lua_Integer& length) {
    length = static_cast<lua_Integer>(lua_rawlen(state, index));
    lua_Integer count = 0;
    for (lua_pushnil(state); lua_next(state, index) != 0; lua_pop(state, 1)) ++count;
    return length > 0 && count == length;
}

nlohmann::ordered_json ToJson(lua_State* state, int index, int depth) {
    // The recursion passes -1, which would mean another slot as soon as a key or an element is
    // pushed.
    index = lua_absindex(state, index);
    switch (lua_type(state, index)) {
        case LUA_TNIL:
            return nullptr;
        case LUA_TBOOLEAN:
            return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER:
            // Keeps whole numbers whole: the integer 3 is dumped as 3, the float as 3.0.
            if (lua_isinteger(state, index)) return lua_tointeger(state, index);
            return lua_tonumber(state, index);
        case LUA_TSTRING:
            return lua_tostring(state, index);
        case LUA_TTABLE:
            break;
        default:
            throw std::invalid_argument(std::string("JSON has no ") + luaL_typename(state, index));
    }
    // The outermost table has depth 0, so 33 tables inside one another pass and the next one
    // throws. Plain values at that depth have returned above.
    if (depth > MAX_DEPTH) throw std::invalid_argument("a table nested too deeply for JSON, or one that holds itself");
    lua_Integer length = 0;
    if (IsArray(state, index, length)) {
        auto array = nlohmann::ordered_json::array();
        for (lua_Integer i = 1; i <= length; ++i) {
            lua_rawgeti(state, index, i);
            array.push_back(ToJson(state, -1, depth + 1));
            lua_pop(state, 1);
        }
        return array;
    }
    auto object = nlohmann::ordered_json::object();
    for (lua_pushnil(state); lua_next(state, index) != 0; lua_pop(state, 1)) {
        lua_pushvalue(state, -2);  // a copy, since turning a number into text would confuse lua_next
        const std::string key = luaL_tolstring(state, -1, nullptr);
        // Drops the text and the key's copy together; `key` already owns its characters. The value
        // is on top again, and the loop's own pop then leaves just the original key, which
        // `lua_next` needs to go on.
        lua_pop(state, 2);
        object[key] = ToJson(state, -1, depth + 1);
    }
    return object;
}

}  // namespace

void Push(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}
void Push(lua_State* state, int value) {
    lua_pushinteger(state, value);
}
void Push(lua_State* state, float value) {
    lua_pushnumber(state, value);
}
void Push(lua_State* state, double value) {
    lua_pushnumber(state, value);
}
void Push(lua_State* state, const std::string& value) {
    // The explicit length keeps zero bytes inside the text, which a plain C string would end at.
    lua_pushlstring(state, value.data(), value.size());
}
void Push(lua_State* state, const char* value) {
    // A null pointer is pushed as nil.
    lua_pushstring(state, value);
}

void Push(lua_State* state, Vec2 value) {
    lua_createtable(state, 0, 2);
    SetField(state, "x", value.x);
    SetField(state, "y", value.y);
}

void Push(lua_State* state, Vec3 value) {
    lua_createtable(state, 0, 3);
    SetField(state, "x", value.x);
    SetField(state, "y", value.y);
    SetField(state, "z", value.z);
}

void Push(lua_State* state, Quat value) {
    lua_createtable(state, 0, 4);
    SetField(state, "x", value.x);
    SetField(state, "y", value.y);
    SetField(state, "z", value.z);
    SetField(state, "w", value.w);
}

void Push(lua_State* state, const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return lua_pushboolean(state, value.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return lua_pushinteger(state, value.get<lua_Integer>());
        case nlohmann::json::value_t::number_float:
            return lua_pushnumber(state, value.get<double>());
        case nlohmann::json::value_t::string:
            return Push(state, value.get_ref<const std::string&>());
        case nlohmann::json::value_t::array: {
            lua_createtable(state, static_cast<int>(value.size()), 0);
            lua_Integer i = 0;
            for (const auto& element : value) {
                Push(state, element);
                // Lua counts from 1, so the first element goes to 1. A null element is pushed as
                // nil but still uses up its index: [5, null, 7] sets 1 and 3 and leaves 2 empty.
                lua_rawseti(state, -2, ++i);
            }
            return;
        }
        case nlohmann::json::value_t::object:
            lua_createtable(state, 0, static_cast<int>(value.size()));
            for (const auto& [key, element] : value.items()) {
                Push(state, element);
                lua_setfield(state, -2, key.c_str());
            }
            return;
        default:
            // JSON null ends up here. As a member of an object it leaves the key absent, since
            // setting a field to nil stores nothing.
            return lua_pushnil(state);
    }
}

// Script code sees what protobuf's JSON mapping makes of a field: 64-bit integers arrive as text,
// and enum values by their names. A record that is not set is left out and reads as nil. If
// printing fails, nil is pushed in place of the table.
void Push(lua_State* state, const IMessage& message) {
    std::string text;
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    options.always_print_primitive_fields = true;  // a field at its default is there, rather than nil
    if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok()) return lua_pushnil(state);
    Push(state, nlohmann::ordered_json::parse(text));
}

Vec2 ToVec2(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TTABLE);
    return {Field(state, index, "x"), Field(state, index, "y")};
}

Vec3 ToVec3(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TTABLE);
    return {Field(state, index, "x"), Field(state, index, "y"), Field(state, index, "z")};
}

Quat ToQuat(lua_State* state, int index) {
    luaL_checktype(state, index, LUA_TTABLE);
    lua_getfield(state, index, "w");
    const bool hasW = !lua_isnil(state, -1);
    lua_pop(state, 1);
    // A missing `w` counts as 1, so an empty table gives the identity rotation, while an explicit
    // 0 is kept. `w` comes first in the initializer, unlike in the script's order.
    return {hasW ? Field(state, index, "w") : 1, Field(state, index, "x"), Field(state, index, "y"),
            Field(state, index, "z")};
}

nlohmann::ordered_json ToJson(lua_State* state, int index) {
    return ToJson(state, index, 0);
}

void ToMessage(lua_State* state, int index, IMessage& message) {
    message.Clear();
    // No argument, or nil, means an empty message; otherwise the parser would be handed the bare
    // text "null".
    if (lua_isnoneornil(state, index)) return;
    // The parser's default options refuse unknown names, so a misspelt field ends in the exception
    // below.
    const auto status = google::protobuf::util::JsonStringToMessage(ToJson(state, index).dump(), &message);
    if (!status.ok()) {
        throw std::invalid_argument(message.GetDescriptor()->name() + ": " + std::string(status.message()));
    }
}

}  // namespace vantoro::script
