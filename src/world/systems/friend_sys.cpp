/*
 * Carries friend requests, answers and removals between the event bus and the server. Commands
 * become requests whose replies are handled in lambdas, while two pushes arrive unasked and report
 * new applications and changed relations. FriendManager is changed only by a granted removal or a
 * relation push, and both then fire SomeOneChangeFriendStatusEvent. Start fills the lists of
 * release handles and Destroy empties them.
 */
#include "world/systems/friend_sys.h"

#include <fmt/format.h>

#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/events/social_events.h"
#include "framework/core/events/world_events.h"
#include "framework/core/log/vanto_exception.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/net/net.h"
#include "world/components/avatar_markers.h"
#include "world/components/friend_com.h"

namespace vantoro {
namespace {

// Relation values as they appear in the status of SomeOneChangeFriendStatusEvent. The first is
// also compared with the relation in a push; any other value there counts as no longer friends.
constexpr int FRIENDS = 1;
constexpr int ENDED_BY_ME = 2;

}  // namespace

bool FriendSys::IsCareEntity(const IEntity& entity) const {
    return entity.HasComponent<FriendCom>() && entity.HasComponent<PlayerComponent>();
}

std::string FriendSys::MyUid() {
    return Vantoro::Init().Account->Uid();
}

void FriendSys::Start() {
    auto& root = Vantoro::Init();
    unListens.push_back(root.Net->Listen<msg::MsgFollowUPush>(this, &FriendSys::OnSomeOneWantBeFriendWithMe));
    unListens.push_back(root.Net->Listen<msg::MsgFollowUApplyPush>(this, &FriendSys::OnMyFriendshipChanged));
    // The own uid is read when the command arrives, not when the subscription is made.
    unSubscribes.push_back(root.Event->Subscribe<AddFriendCommand>(
        this, [this](const AddFriendCommand& command) { SendAddFriend(MyUid(), command.uid); }));
    unSubscribes.push_back(
        root.Event->Subscribe<ApplyAddFriendCommand>(this, [this](const ApplyAddFriendCommand& command) {
            SendApplyAddFriend(MyUid(), command.ApplyId, command.IsApply);
        }));
    unSubscribes.push_back(root.Event->Subscribe<DeleteFriendCommand>(
        this, [this](const DeleteFriendCommand& command) { DeleteFriend(command.uid); }));
}

void FriendSys::Update(const EntitySet& entities) {
    // The system serves a single own avatar, and a second matching entity is treated as an error
    // before _entity is touched.
    if (entities.Count() > 1) throw VantoException("有多个实体拥有 FriendSys !");
    // Cleared every frame, so that it does not keep pointing at an avatar that has left the set.
    _entity = {};
    for (auto& entity : entities) _entity = &entity;
}

void FriendSys::Destroy() {
    BaseController::Destroy();
    // The lists are swapped for empty ones first, so calling Destroy twice releases each handle
    // once.
    for (const auto& release : std::exchange(unListens, {})) release();
    for (const auto& release : std::exchange(unSubscribes, {})) release();
}

void FriendSys::SendAddFriend(const std::string& uid, const std::string& targetUid) {
    msg::MsgFollowUReq request;
    request.mutable_req()->set_uid(uid);
    request.set_targetid(targetUid);
    VantoLog::Debug("我尝试向 " + targetUid + " 发起好友申请");
    // The lambda copies targetUid, since the parameter is a reference and may be gone by the time
    // the reply arrives.
    Vantoro::Init().Net->SendAndListen<msg::MsgFollowUResp>(
        request, this, [targetUid](const msg::MsgFollowUResp& reply) {
            if (reply.codemsg().code() != STATUS_OK) return Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
            VantoLog::Debug("我成功向 " + targetUid + " 发起了好友申请！");
        });
}

// Sends the user's answer to someone else's application; isYes accepts or declines. The applyId is
// the one handed out with ReceiveAddFriendApplyEvent.
void FriendSys::SendApplyAddFriend(const std::string& uid, const std::string& applyId, bool isYes) {
    msg::MsgFollowUApplyReq request;
    request.mutable_req()->set_uid(uid);
    request.set_applyid(applyId);
    request.set_apply(isYes);
    VantoLog::Debug(fmt::format("我尝试回复 {} 发起的好友申请 {}", applyId, isYes ? "True" : "False"));
    Vantoro::Init().Net->SendAndListen<msg::MsgFollowUApplyResp>(
        request, this, [applyId](const msg::MsgFollowUApplyResp& reply) {
            if (reply.codemsg().code() != STATUS_OK) {
                // A refused answer is both fired as an event with the code and shown as a toast.
                Vantoro::Init().Event->Fire(VantoExceptionEvent{.code = reply.codemsg().code()});
                return Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
            }
            VantoLog::Debug("我成功回复了 " + applyId + " 发起的好友申请！");
        });
}

// Nothing changes locally until the server agrees. On an error only VantoExceptionEvent is fired,
// and the friend list stays as it was.
void FriendSys::DeleteFriend(const std::string& targetUid) {
    msg::MsgUnfollowUReq request;
    request.mutable_req()->set_uid(MyUid());
    request.set_targetid(targetUid);
    request.set_serious(false);
    Vantoro::Init().Net->SendAndListen<msg::MsgUnfollowUResp>(
        request, this, [targetUid](const msg::MsgUnfollowUResp& reply) {
            auto& root = Vantoro::Init();
            if (reply.codemsg().code() != STATUS_OK) {
                return root.Event->Fire(VantoExceptionEvent{.code = reply.codemsg().code()});
            }
            root.UIToast->Toast("解除好友关系成功");
            VantoLog::Debug("我成功删除了 " + targetUid + " 的好友关系！");
            // The member is removed before the event is fired, so handlers that read the list no
            // longer find this user.
            root.FriendManager->RemoveMember(targetUid);
            root.Event->Fire(SomeOneChangeFriendStatusEvent{.uid = targetUid, .status = ENDED_BY_ME});
        });
    VantoLog::Debug("我尝试删除了 " + targetUid + " 的好友关系~");
}

void FriendSys::OnSomeOneWantBeFriendWithMe(const msg::MsgFollowUPush& push) {
    VantoLog::Debug("有人想和我成为朋友");
    Vantoro::Init().Event->Fire(ReceiveAddFriendApplyEvent{.applyId = push.applyid(), .uid = push.originid()});
}

// The push lists the parties of a changed relation, the user possibly among them. The first entry
// that is not the user is taken as the other party. With a list of the user and B, relation 1, B
// is added and the event carries B's uid with status 1.
void FriendSys::OnMyFriendshipChanged(const msg::MsgFollowUApplyPush& push) {
    auto& root = Vantoro::Init();
    const std::string me = MyUid();
    for (const auto& entry : push.newrelationlist()) {
        if (entry.base().uid() == me) continue;
        if (entry.relation() == FRIENDS) {
            root.FriendManager->AddMember(entry);
            root.UIToast->Toast(fmt::format("和{}成为了好友", entry.base().nickname()));
        } else {
            root.FriendManager->RemoveMember(entry);
        }
        root.Event->Fire(SomeOneChangeFriendStatusEvent{.uid = entry.base().uid(), .status = entry.relation()});
        // Only one other party is handled per push; later entries are not looked at. The list is
        // updated before the event above is fired.
        break;
    }
    // The log line reads entries 0 and 1, so a shorter list must not get this far.
    if (push.newrelationlist_size() >= 2) {
        const auto& list = push.newrelationlist();
        VantoLog::Debug(fmt::format("{} 和 {}  的好友关系变化成 {}", list[0].base().nickname(),
                                    list[1].base().nickname(), list[1].relation()));
    }
}

}  // namespace vantoro
