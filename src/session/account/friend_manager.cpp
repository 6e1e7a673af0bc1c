/*
 * Keeps the friend list in step with the game server in two stages: a fetch brings the first
 * records and the uids of the rest, then GetPlayersReq pages those in. An account update starts
 * the fetch, and OnMyFriends rebuilds the list, counts and places from its reply. Place copies
 * each online friend into a group keyed by the name to show. Pages and single additions only
 * append to the list, so order and groups are renewed by the next successful fetch.
 */
#include "session/account/friend_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/events/event_component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/ui/ui_toast.h"
#include "session/account/account_manager.h"
#include "session/launch/game_space_info.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr char SQUARE_SCENE[] = "Square";
/// For a square whose look the tables do not know.
constexpr char SQUARE_NAME[] = "广场";
constexpr int FRIENDS = 1;

// A record without a location counts as offline. Sorting, counting, grouping and removal all ask
// here, which keeps the online count and the places in agreement after a fetch.
bool IsOnline(const msg::friendPlayer& player) {
    return player.has_location() && player.location().online();
}

}  // namespace

FriendManager::FriendManager() {
    Vantoro::Init().Event->Subscribe<AccountUpdateEvent>(this, &FriendManager::FetchMyFriendData);
}

void FriendManager::FetchMyFriendData() {
    auto& root = Vantoro::Init();
    if (_isSending || root.Account->Uid().empty()) return;
    msg::MsgGetMyFriendsReq request;
    request.mutable_req()->set_uid(root.Account->Uid());
    _isSending = true;
    root.Net->SendAndListen<msg::MsgGetMyFriendsResp>(request, this, &FriendManager::OnMyFriends);
}

void FriendManager::OnMyFriends(const msg::MsgGetMyFriendsResp& reply) {
    // Cleared before the code is checked, so a failed fetch does not block the next one.
    _isSending = false;
    if (reply.codemsg().code() != STATUS_OK) {
        // The list that the user has is better than none.
        VantoLog::error(fmt::format("获取好友列表失败：{}", reply.codemsg().code()));
        Vantoro::Init().Event->Fire(FriendDataUpdateEvent{});
        return;
    }
    // A good reply replaces everything, paging state included, so paging starts again from the new
    // uids.
    _friendPlayers.clear();
    OnlineFriendsCount = 0;
    LocationMap.clear();
    IsEnd = false;
    GetPlayersReqReqLock = false;
    AllFriendUID.assign(reply.frienduids().begin(), reply.frienduids().end());
    // With 30 uids and 20 records this is 50, before any page has been asked for.
    FriendsCount = reply.frienduids_size() + reply.friendlist_size();
    for (const auto& player : reply.friendlist()) {
        if (player.relation() != FRIENDS) continue;
        _friendPlayers.push_back(player);
        if (IsOnline(player)) ++OnlineFriendsCount;
    }
    // Sorting has to come before grouping: GroupByPlace walks the list in order, and that is what
    // puts each place's friends in display order.
    std::sort(_friendPlayers.begin(), _friendPlayers.end(), &FriendManager::GetFriendSortComparison);
    GroupByPlace();
    Vantoro::Init().Event->Fire(FriendDataUpdateEvent{});
    VantoLog::Debug(fmt::format("获取好友列表成功，我有：{} 个好友，{} 个在线 , 分布在{} 个场景里面", FriendsCount,
                                OnlineFriendsCount, LocationMap.size()));
}

// An online friend with timestamp 100 comes before an offline one with 900; of two online friends,
// 300 comes before 100. Equal friends give false both ways, as std::sort requires.
bool FriendManager::GetFriendSortComparison(const msg::friendPlayer& one, const msg::friendPlayer& other) {
    if (IsOnline(one) != IsOnline(other)) return IsOnline(one);
    return one.brtimestamp() > other.brtimestamp();
}

void FriendManager::GroupByPlace() {
    for (auto& player : _friendPlayers) {
        if (IsOnline(player)) Place(player);
    }
}

// Works on the list's own record, so the place name it chooses also shows there. A home keeps the
// name and codes as sent. In the user's own colmar, "7-05-09" becomes space "05" and is looked up
// as "7-05-05", while a tent, "7-04-12", keeps its third part.
void FriendManager::Place(msg::friendPlayer& player) {
    const auto parts = text::Split(player.location().sceneid(), '-');
    if (parts.size() < 3) return;  // somewhere that cannot be shown
    const auto& [colmar, town, third] = std::tie(parts[0], parts[1], parts[2]);
    auto& tables = *Vantoro::Init().TableData;
    auto& space = GameSpaceInfo::Instance();
    auto& details = *player.mutable_location()->mutable_spd();
    // Copied before the name is overwritten, because scenceName keeps the sent name except for a
    // square seen from afar.
    const std::string asSent = details.spacename();

    FriendLocationInfo place{.colmarID = colmar, .sceneID = town, .spaceId = third, .scenceName = asSent};
    if (town != GameSpaceInfo::HOME_TOWN) {
        // From home or another colmar, "7-03-03" and "7-05-09" both become "7-02-02", so friends
        // spread over one colmar share a single entry.
        if (space.IsHomeSence() || space.GetCurrentColmarID() != colmar) {
            // From afar, a colmar is its square.
            const auto* square = tables.GetSceneStyleInfo(SQUARE_SCENE, colmar);
            details.set_spacename(square ? square->Name : SQUARE_NAME);
            place.sceneID = place.spaceId = GameSpaceInfo::SQUARE_TOWN;
            place.scenceName = details.spacename();
        } else if (town == GameSpaceInfo::SQUARE_TOWN) {
            details.set_spacename(SQUARE_NAME);
            place.spaceId = GameSpaceInfo::SQUARE_TOWN;
        } else if (town == GameSpaceInfo::COFFEE_SHOP_TOWN) {
            const auto* shop = tables.GetSceneStyleInfoByServerSceneForm(fmt::format("{}-03-03", colmar));
            if (shop) details.set_spacename(shop->Name);
        } else if (town != GameSpaceInfo::TENT_TOWN) {
            place.spaceId = town;
        }
    }
    // The name alone tells places apart. The first friend there settles the codes and style, and
    // later ones with the same name only join the list.
    auto [entry, isNew] = LocationMap.try_emplace(details.spacename());
    if (isNew) {
        place.styleInfo = tables.GetSceneStyleInfoByServerSceneForm(
            fmt::format("{}-{}-{}", place.colmarID, place.sceneID, place.spaceId));
        place.friendList = std::make_shared<std::vector<msg::friendPlayer>>();
        entry->second = std::move(place);
    }
    // The copy is taken after the renaming, so it carries the name that is shown.
    entry->second.friendList->push_back(player);
}

void FriendManager::GetPlayersReq() {
    if (AllFriendUID.empty()) {
        IsEnd = true;
        return;
    }
    auto& root = Vantoro::Init();
    // The lock is set but not tested here, so a caller has to look at it before asking for another
    // page.
    GetPlayersReqReqLock = true;
    msg::MsgGetPlayersReq request;
    request.mutable_req()->set_uid(root.Account->Uid());
    // Takes the first 20 uids, from the back so that an erase does not shift an index still to be
    // visited. With 45 uids, indexes 44 to 20 are passed over, 19 to 0 are sent and erased, and 25
    // remain.
    for (int index = static_cast<int>(AllFriendUID.size()) - 1; index >= 0; --index) {
        if (index >= MAXFRIENDREQ) continue;
        request.add_friends(AllFriendUID[index]);
        AllFriendUID.erase(AllFriendUID.begin() + index);
    }
    root.Net->SendAndListen<msg::MsgGetPlayersResp>(request, this, &FriendManager::OnPlayers);
}

void FriendManager::OnPlayers(const msg::MsgGetPlayersResp& reply) {
    if (reply.codemsg().code() != STATUS_OK) return Vantoro::Init().UIToast->ToastErrorCode(reply.codemsg());
    // FriendsCount has included these friends since the fetch, so appending them must not raise
    // it.
    for (const auto& player : reply.friendlist()) AddMember(player);
    GetPlayersReqReqLock = false;
}

void FriendManager::ResetFriend() {
    _friendPlayers.clear();
    AllFriendUID.clear();
    LocationMap.clear();
    SelectIndex = 0;
    // Lets the next user fetch at once, even if the reply to an earlier request never arrives.
    _isSending = false;
    OnlineFriendsCount = 0;
    FriendsCount = 0;
    GetPlayersReqReqLock = false;
    IsEnd = false;
}

void FriendManager::AddMember(const msg::friendPlayer& player) {
    _friendPlayers.push_back(player);
}

void FriendManager::RemoveMember(const msg::friendPlayer& player) {
    RemoveMember(player.base().uid());
}

void FriendManager::RemoveMember(const std::string& playerUid) {
    // Searches from the back, so of two records with one uid the later goes and GetPlayerByUid
    // still finds the earlier. An unknown uid changes nothing and queues no event.
    const auto found = std::find_if(_friendPlayers.rbegin(), _friendPlayers.rend(),
                                    [&](const msg::friendPlayer& player) { return player.base().uid() == playerUid; });
    if (found == _friendPlayers.rend()) return;
    VantoLog::Debug("从好友列表删除用户");
    // Has to be read before the erase, which ends the record's life.
    const bool wasOnline = IsOnline(*found);
    // A reverse iterator's base() is one element further on, so stepping once first gives the
    // forward iterator to the record that was found.
    _friendPlayers.erase(std::next(found).base());
    if (FriendsCount > 0) --FriendsCount;
    if (wasOnline && OnlineFriendsCount > 0) --OnlineFriendsCount;
    Vantoro::Init().Event->Fire(EventRefFriendUI{.PlayerUID = playerUid});
}

const msg::friendPlayer* FriendManager::GetPlayerByUid(const std::string& uid) const {
    const auto found = std::find_if(_friendPlayers.begin(), _friendPlayers.end(),
                                    [&](const msg::friendPlayer& player) { return player.base().uid() == uid; });
    return found == _friendPlayers.end() ? nullptr : &*found;
}

// Sees only records already loaded: a friend whose uid still waits in AllFriendUID gives false.
bool FriendManager::GetEntityIDIsMyFriend(const std::string& uid) const {
    return GetPlayerByUid(uid) != nullptr;
}

}  // namespace vantoro
