/*
 * Turns a server pose into an avatar's entity: converts units and axes, picks the asset by uid,
 * and seeds the movement component with the same pose.
 */
#include "world/player_helper.h"

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"
#include "world/components/character_move_com.h"

namespace vantoro {
namespace {

constexpr int OWN_AVATAR = 1;
constexpr int OTHER_AVATAR = 2;

}  // namespace

Entity* PlayerHelper::CreatePeople(const std::string& uid, int x, int y, int z, int r) {
    auto& root = Vantoro::Init();
    // The height moves from third to second place: wire (1000, 2000, 500) becomes (1, 0.5, 2).
    const Vec3 position(DataMapper::MapPos2Float(x), DataMapper::MapPos2Float(z), DataMapper::MapPos2Float(y));
    const int asset = uid == root.Account->Uid() ? OWN_AVATAR : OTHER_AVATAR;
    auto* entity = root.EcsWorld->CreateEntity(asset, position, uid, 0);
    if (auto* move = entity ? entity->GetComponent<CharacterMoveCom>() : nullptr) {
        move->characterPos = position;
        move->characterRot = {0, DataMapper::MapPos2Float(r), 0};
    }
    return entity;
}

}  // namespace vantoro
