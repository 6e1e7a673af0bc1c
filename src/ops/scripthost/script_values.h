#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "protocol/proto.h"

struct lua_State;

/// How host values cross into script code and back. Numbers, texts and booleans are themselves; vectors and rotations
/// pass by value as tables with x, y, z (and w); JSON and messages become tables with the fields' names as keys.
namespace vantoro::script {

void Push(lua_State* state, bool value);
void Push(lua_State* state, int value);
void Push(lua_State* state, float value);
void Push(lua_State* state, double value);
void Push(lua_State* state, const std::string& value);
void Push(lua_State* state, const char* value);
void Push(lua_State* state, Vec2 value);
void Push(lua_State* state, Vec3 value);
void Push(lua_State* state, Quat value);
void Push(lua_State* state, const nlohmann::ordered_json& value);
/// The message's fields as its JSON form has them, under the names of the schema.
void Push(lua_State* state, const IMessage& message);

Vec2 ToVec2(lua_State* state, int index);
Vec3 ToVec3(lua_State* state, int index);
Quat ToQuat(lua_State* state, int index);
/// A table with the keys 1 to n is an array; any other is an object. Throws for a value that JSON cannot hold.
nlohmann::ordered_json ToJson(lua_State* state, int index);
/// Throws, naming the field, for a field that the message does not have or a value of the wrong kind.
void ToMessage(lua_State* state, int index, IMessage& message);

}  // namespace vantoro::script
