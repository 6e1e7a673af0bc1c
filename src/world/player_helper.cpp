#include "world/player_helper.h"

#include "framework/core/conversions.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

constexpr int OWN_AVATAR = 1;
constexpr int OTHER_AVATAR = 2;

}  // namespace

// The yaw belongs to the avatar's movement state, which keeps its own pose.
Entity* PlayerHelper::CreatePeople(const std::string& uid, int x, int y, int z, int /*r*/) {
    auto& root = Vantoro::Init();
    const Vec3 position(DataMapper::MapPos2Float(x), DataMapper::MapPos2Float(z), DataMapper::MapPos2Float(y));
    const int asset = uid == root.Account->Uid() ? OWN_AVATAR : OTHER_AVATAR;
    return root.EcsWorld->CreateEntity(asset, position, uid, 0);
}

}  // namespace vantoro
