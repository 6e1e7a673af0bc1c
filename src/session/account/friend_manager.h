#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/resources/tables.h"
#include "protocol/proto.h"

namespace vantoro {

/// The signed-in user's friends for the whole run: their records as the game server sends them, the counts, the uids
/// whose records are still to be paged in, and the online friends grouped by where they are. It fetches the list on
/// every account update and when the profile sheet opens; a sign-out or restart empties it. Reached as
/// `Vantoro::Init().FriendManager`. Main thread.
///
///     auto& friends = *Vantoro::Init().FriendManager;
///     if (friends.GetEntityIDIsMyFriend(uid)) ShowChatButton();
class FriendManager final : public Singleton<FriendManager> {
public:
    /// The online friends at one place.
    struct FriendLocationInfo {
        std::string colmarID;
        /// The town code: "01" home, "02" square, "03" coffee shop, "04" tent.
        std::string sceneID;
        std::string spaceId;
        std::string scenceName;
        /// Of the place's scene code; absent when the tables have none.
        const table::SceneStyleInfo* styleInfo = nullptr;
        /// In display order; copies of the record share it.
        std::shared_ptr<std::vector<msg::friendPlayer>> friendList;
    };

    /// Uids asked for in one page.
    static constexpr int MAXFRIENDREQ = 20;

    /// Does nothing while a fetch is on its way or nobody is signed in. `FriendDataUpdateEvent` follows the reply.
    void FetchMyFriendData();
    /// The next page of records, appended behind the list; with none left to fetch it sets `IsEnd`.
    void GetPlayersReq();
    void ResetFriend();

    /// Counts, places and events stay as they are.
    void AddMember(const msg::friendPlayer& player);
    void RemoveMember(const msg::friendPlayer& player);
    /// Lowers the counts and queues `EventRefFriendUI`; the places keep the friend until the next fetch.
    void RemoveMember(const std::string& playerUid);
    /// The first with that uid, or null. Good until the list next changes.
    const msg::friendPlayer* GetPlayerByUid(const std::string& uid) const;
    bool GetEntityIDIsMyFriend(const std::string& uid) const;
    /// Online friends first, then the later `brtimestamp` first.
    static bool GetFriendSortComparison(const msg::friendPlayer& one, const msg::friendPlayer& other);

    /// In display order: sorted by a fetch, with pages behind.
    const std::vector<msg::friendPlayer>& FriendPlayers() const { return _friendPlayers; }

    int OnlineFriendsCount = 0;
    /// Those whose records are still to be fetched too.
    int FriendsCount = 0;
    /// The row last selected in a friend list screen.
    int SelectIndex = 0;
    /// Still to be paged in.
    std::vector<std::string> AllFriendUID;
    /// By place name.
    std::map<std::string, FriendLocationInfo> LocationMap;
    /// A page is on its way, or the last one failed.
    bool GetPlayersReqReqLock = false;
    bool IsEnd = false;

private:
    friend class Singleton<FriendManager>;
    FriendManager();

    void OnMyFriends(const msg::MsgGetMyFriendsResp& reply);
    void OnPlayers(const msg::MsgGetPlayersResp& reply);
    void GroupByPlace();
    void Place(msg::friendPlayer& player);

    std::vector<msg::friendPlayer> _friendPlayers;
    bool _isSending = false;
};

}  // namespace vantoro
