#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/ecs/system.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

struct ChangeBasicsStateEvent;
struct HeartEffectTriggerEvent;

/// The kinds of body-state block.
enum class SimpleSyncBlockType { Online = 1, Anim = 2, Effect = 3 };
/// The keys of the effect blocks.
enum class SSbEffectEnum { Heart = 1 };

/// Applies the body states that others see to the avatars: walking or standing, the seat, the heart and the busy
/// state. They come from the server's pushes about others and, as a space is entered, from the states that came with
/// each avatar. A sit block whose seat has no model yet waits for it. Owned by the world of a space; main thread.
class CharacterBasicsStateController final : public BaseController {
public:
    /// The key of the online block that says its user is busy.
    static constexpr int ONLINE_BUSY_KEY = 3;

    bool IsCareEntity(const IEntity& entity) const override;
    void Start() override;
    /// Seats the avatars whose seat has its model by now.
    void Update(const EntitySet& entities) override;
    void Destroy() override;

    /// A push about the own avatar is passed over: its states are set as they are asked for.
    void OnCharacterStatusChange(const msg::MsgStatusPush& push);
    /// Applies one block to the avatar of `uid`, whoever it is. One that makes no sense here is passed over.
    void ChangeState(const std::string& uid, const msg::simpleSyncBlock& block);
    void InteractionSeat(const std::string& uid, const msg::simpleSyncBlock& block, IEntity& avatar);
    void InteractionStand(const std::string& uid, const msg::simpleSyncBlock& block, IEntity& avatar);
    static void EffectShow(IEntity& avatar);
    static void EffectHide(IEntity& avatar);

private:
    void OnChangeBasicsState(const ChangeBasicsStateEvent& event);
    void OnHeartEffectTrigger(const HeartEffectTriggerEvent& event);
    void Sit(const std::string& uid, const msg::simpleSyncBlock& block, IEntity& avatar);

    UnListen _statusPush;
    std::vector<UnSubscribe> _subscribes;
    /// By uid, the sit blocks that wait for their seat's model.
    std::map<std::string, msg::simpleSyncBlock> _heldSeats;
};

}  // namespace vantoro
