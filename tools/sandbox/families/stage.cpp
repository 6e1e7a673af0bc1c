#include <algorithm>
#include <memory>

#include "sandbox/families/presence.h"
#include "sandbox/families/rooms.h"
#include "sandbox/families/voice.h"

namespace vantoro::sandbox {
namespace {

inline const Status STAGE_FULL{4560, "台上太拥挤了，等会来吧"};
inline const Status STAGE_LOCKED{4561, "麦克风已锁定"};
inline const Status NO_STAGE{4562, "这里没有舞台"};
constexpr std::size_t MAX_ANCHORS = 3;
/// Of the stages' floors, in world units.
constexpr float STAGE_HEIGHT = 0.6f;

/// Where a stage puts its anchors, and where before it those who step down, in world x and z: at the first of the
/// places of a grid through `down`, between the two corners, that nobody stands near.
struct StageLayout {
    float x[MAX_ANCHORS];
    float z;
    glm::vec2 down, downFrom, downTo;
};
/// Both grids lie on the open floor before the step, clear of the seats, within the listening area.
constexpr StageLayout COFFEE_SHOP_STAGE{{8.5f, 10.5f, 12.5f}, 18.8f, {10.5f, 14.4f}, {9.3f, 12}, {11.7f, 14.4f}};
constexpr StageLayout TENT_STAGE{{5.4f, 6.6f, 7.8f}, 9.5f, {6.6f, 6.2f}, {5.4f, 5}, {7.8f, 6.2f}};

const StageLayout* LayoutOf(const Place& place) {
    if (place.town == "03") return &COFFEE_SHOP_STAGE;
    if (place.town == "04") return &TENT_STAGE;
    return nullptr;
}

/// The stage of each space that has one: who stands on it, who hears it, and its lock. Loop thread only.
class Stages {
public:
    Stages(Presence& presence, Rooms& rooms) : _presence(presence), _rooms(rooms) {}

    void Listen(const User& user, const msg::MsgEnterOpenMcRangeReq& request) {
        Presence::Occupant& occupant = Shown(user.Uid());
        if (!LayoutOf(occupant.place)) throw NO_STAGE;
        Stage& stage = StageOf(occupant);
        // The first listener names the stage's room, which is also its voice channel.
        if (stage.mid.empty()) stage.mid = request.mcid();
        stage.listeners.insert(user.Uid());
        msg::MsgOpenMCReadyPush ready;
        ready.set_mid(stage.mid);
        ready.set_mcblock(stage.locked);
        for (const auto& uid : stage.anchors) {
            if (const auto* anchor = _presence.FindOccupant(uid)) *ready.add_anchorlist() = anchor->state;
        }
        user.Send(ready);
    }

    /// The sender moves itself, or a privileged sender moves the user that the request names.
    void Move(const User& sender, Users& users, const msg::MsgOpenMCReq& request, msg::MsgOpenMCResp& reply) {
        const std::string target = request.req().uid().empty() ? sender.Uid() : request.req().uid();
        const bool forOther = target != sender.Uid();
        if (forOther && !sender.privileged) throw NOT_ALLOWED;
        Presence::Occupant& occupant = Shown(target);
        const StageLayout* layout = LayoutOf(occupant.place);
        if (!layout) throw NO_STAGE;
        Stage& stage = StageOf(occupant);
        const bool isAnchor = std::ranges::find(stage.anchors, target) != stage.anchors.end();
        if (request.want() && !isAnchor) {
            if (stage.anchors.size() >= MAX_ANCHORS) throw STAGE_FULL;
            if (stage.locked && !sender.privileged) throw STAGE_LOCKED;
            stage.anchors.push_back(target);
            Announce(stage, occupant, *layout, true);
            _rooms.Remove(target);
        } else if (!request.want() && isAnchor) {
            std::erase(stage.anchors, target);
            Announce(stage, occupant, *layout, false);
        }
        reply.set_want(request.want());
        if (!forOther) return;
        // The one who was moved hears of it as if it had asked.
        msg::MsgOpenMCResp told;
        told.mutable_codemsg()->set_code(200);
        told.set_want(request.want());
        if (const User* moved = users.Find(target)) moved->Send(told);
    }

    void Lock(const User& user, bool block) {
        if (!user.privileged) throw NOT_ALLOWED;
        Presence::Occupant& occupant = Shown(user.Uid());
        if (!LayoutOf(occupant.place)) throw NO_STAGE;
        Stage& stage = StageOf(occupant);
        stage.locked = block;
        TellLock(stage);
    }

    void Reset(const User& user) {
        if (!user.privileged) throw NOT_ALLOWED;
        Presence::Occupant& occupant = Shown(user.Uid());
        const StageLayout* layout = LayoutOf(occupant.place);
        if (!layout) throw NO_STAGE;
        Stage& stage = StageOf(occupant);
        stage.locked = false;
        const auto anchors = std::exchange(stage.anchors, {});
        // Each step down carries the lock too.
        if (anchors.empty()) TellLock(stage);
        for (const auto& uid : anchors) {
            if (auto* anchor = _presence.FindOccupant(uid)) Announce(stage, *anchor, *layout, false);
        }
    }

    /// A listener of a stage may join its voice channel, named by the stage's room id.
    bool Hears(const User& user, const std::string& channel) const {
        return std::ranges::any_of(_stages, [&](const auto& entry) {
            const Stage& stage = entry.second;
            return !stage.mid.empty() && stage.mid == channel && stage.listeners.contains(user.Uid());
        });
    }

    bool IsAnchor(const std::string& uid) const {
        return std::ranges::any_of(_stages, [&](const auto& entry) {
            return std::ranges::find(entry.second.anchors, uid) != entry.second.anchors.end();
        });
    }

    /// Someone leaving a space leaves its stage and stops hearing it.
    void Leave(const Presence::Occupant& occupant) {
        const auto found = _stages.find(occupant.spaceId);
        if (found == _stages.end()) return;
        Stage& stage = found->second;
        stage.listeners.erase(occupant.Uid());
        if (std::erase(stage.anchors, occupant.Uid()) == 0) return;
        msg::MsgOpenMCPush push;
        *push.mutable_base() = occupant.state.base();
        push.set_onstage(false);
        push.set_mid(stage.number);
        push.set_mcblock(stage.locked);
        Tell(stage, push);
    }

private:
    struct Stage {
        /// Sent with each push, so that a push that unlocks and names nobody still carries a field that is set.
        int number = 0;
        std::string mid;
        /// In order of arrival.
        std::vector<std::string> anchors;
        std::set<std::string> listeners;
        bool locked = false;
    };

    Stage& StageOf(const Presence::Occupant& occupant) {
        Stage& stage = _stages[occupant.spaceId];
        if (stage.number == 0) stage.number = static_cast<int>(_stages.size());
        return stage;
    }

    Presence::Occupant& Shown(const std::string& uid) {
        Presence::Occupant* occupant = _presence.FindOccupant(uid);
        if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
        return *occupant;
    }

    /// So that those who step down at once stand apart.
    glm::vec2 StepDownPlace(const Presence::Occupant& occupant, const StageLayout& layout) const {
        return _presence.FreePlaceIn(occupant.spaceId,
                                     Presence::PlacesAround(layout.down, layout.downFrom, layout.downTo));
    }

    void Announce(const Stage& stage, Presence::Occupant& occupant, const StageLayout& layout, bool onStage) {
        const auto place = std::ranges::find(stage.anchors, occupant.Uid()) - stage.anchors.begin();
        const glm::vec2 spot = onStage ? glm::vec2(layout.x[place], layout.z) : StepDownPlace(occupant, layout);
        // Those who do not listen see the move too, and newcomers see an anchor standing on the stage, not in it.
        google::protobuf::RepeatedPtrField<msg::easyPos> samples;
        msg::easyPos& at = *samples.Add();
        at.set_posx(RoundedThousandths(spot.x));
        at.set_posy(RoundedThousandths(spot.y));
        at.set_posz(onStage ? RoundedThousandths(STAGE_HEIGHT) : 0);
        at.set_rotation(occupant.state.rotation());
        _presence.Move(occupant, samples);
        msg::MsgOpenMCPush push;
        *push.mutable_base() = occupant.state.base();
        push.set_posx(RoundedThousandths(spot.x));
        push.set_posy(RoundedThousandths(spot.y));
        push.set_onstage(onStage);
        push.set_mid(stage.number);
        push.set_mcblock(stage.locked);
        Tell(stage, push);
    }

    void TellLock(const Stage& stage) {
        msg::MsgOpenMCPush push;
        push.set_mid(stage.number);
        push.set_mcblock(stage.locked);
        Tell(stage, push);
    }

    void Tell(const Stage& stage, const IMessage& message) {
        for (const auto& uid : stage.listeners) {
            const auto* listener = _presence.FindOccupant(uid);
            if (listener && listener->user) listener->user->Send(message);
        }
    }

    Presence& _presence;
    Rooms& _rooms;
    /// By space id.
    std::map<std::string, Stage> _stages;
};

}  // namespace

void ServeStage(GameServer& server, Users& users, Presence& presence, VoiceChannels& channels, Rooms& rooms) {
    auto stages = std::make_shared<Stages>(presence, rooms);
    rooms.KeepApart([stages](const Presence::Occupant& occupant) { return stages->IsAnchor(occupant.Uid()); });
    channels.Add([stages](const User& user, const std::string& channel) { return stages->Hears(user, channel); });
    presence.OnLeave([stages](const Presence::Occupant& occupant) { stages->Leave(occupant); });
    server.Handle<msg::MsgEnterOpenMcRangeReq, msg::MsgEnterOpenMcRangeResp>(
        [stages](User& user, const auto& request, auto&) { stages->Listen(user, request); });
    server.Handle<msg::MsgOpenMCReq, msg::MsgOpenMCResp>(
        [stages, &users](User& user, const auto& request, auto& reply) { stages->Move(user, users, request, reply); });
    server.Handle<msg::MsgBanOpenMcReq, msg::MsgBanOpenMcResp>(
        [stages](User& user, const auto& request, auto&) { stages->Lock(user, request.block()); });
    server.Handle<msg::MsgClearShowReq, msg::MsgClearShowResp>(
        [stages](User& user, const auto&, auto&) { stages->Reset(user); });
}

}  // namespace vantoro::sandbox
