/*
 * Checks the friend list that FriendManager builds from the server's replies. A fetch brings some
 * full records and the bare uids of the other friends, whose records are then asked for page by
 * page. From the records it derives the order of the list, the counts and a map of the places
 * where friends are, which also depends on where the user is. Fetch() and Page() each play one
 * request and its reply, and a signed-in uid has to be set first, as nothing is fetched without
 * one.
 */
#include "framework/core/events/event_component.h"
#include "session/account/account_manager.h"
#include "session/account/friend_manager.h"
#include "session/launch/game_space_info.h"
#include "support/connected_test.h"

namespace vantoro {
namespace {

// The sceneid is a town, a scene and a space joined by dashes, such as "1-02-02". Without one the
// player is offline and spaceName is not used. A relation of 1 is a friend; the tests use 2 for
// someone who is not.
msg::friendPlayer Friend(const std::string& uid, std::int64_t since, const std::string& sceneid = "",
                         const std::string& spaceName = "", int relation = 1) {
    msg::friendPlayer player;
    player.mutable_base()->set_uid(uid);
    player.set_relation(relation);
    player.set_brtimestamp(since);
    if (!sceneid.empty()) {
        player.mutable_location()->set_online(true);
        player.mutable_location()->set_sceneid(sceneid);
        player.mutable_location()->mutable_spd()->set_spacename(spaceName);
    }
    return player;
}

// Keeps the order of the players, so a test can check the sorting with it.
std::vector<std::string> Uids(const auto& players) {
    std::vector<std::string> uids;
    for (const auto& player : players) uids.push_back(player.base().uid());
    return uids;
}

/// A signed-in user whose friend list comes from a scripted server.
class FriendsTest : public ConnectedTest {
protected:
    FriendsTest() : ConnectedTest(Content::Sample) {
        CopyBundles();
        StartResources();
        Root().Account->AccountInfo.set_uid(UID);
        Root().Event->Subscribe<FriendDataUpdateEvent>(&scope, [this] { ++updates; });
    }

    FriendManager& Friends() { return *Root().FriendManager; }

    /// Fetches the whole list and answers with these.
    void Fetch(const std::vector<msg::friendPlayer>& players, const std::vector<std::string>& uids = {},
               int code = STATUS_OK) {
        // The manager has to ask first, since the reply answers that very request. The players are
        // full records, and the uids are friends whose records are still to come.
        Friends().FetchMyFriendData();
        msg::MsgGetMyFriendsResp reply;
        for (const auto& player : players) *reply.add_friendlist() = player;
        for (const auto& uid : uids) reply.add_frienduids(uid);
        Reply(NextRequest<msg::MsgGetMyFriendsReq>(), reply, code);
        // Lets the reply and the update event it causes be handled before the test goes on.
        Frames();
    }
    /// Asks for the next page and answers with a record for each uid asked for.
    std::vector<std::string> Page(int code = STATUS_OK) {
        Friends().GetPlayersReq();
        const auto request = NextRequest<msg::MsgGetPlayersReq>();
        msg::MsgGetPlayersResp reply;
        // These records have no place, so paged friends are offline.
        for (const auto& uid : request.friends()) *reply.add_friendlist() = Friend(uid, 0);
        Reply(request, reply, code);
        // The uids in the order in which the manager asked for them.
        return {request.friends().begin(), request.friends().end()};
    }

    Scope scope;
    int updates = 0;
};

TEST_F(FriendsTest, FetchListsFriendsOnlineFirstAndCountsThoseStillToCome) {
    Fetch({Friend("a", 5), Friend("b", 1, "7-02-02", "x"), Friend("c", 9, "7-02-02", "x"),
           Friend("d", 7, "7-02-02", "x", 2)},
          {"e", "f"});
    // Online friends come first, and within each group the later timestamp: c with 9, b with 1,
    // then a, who is offline, with 5. The player d is online too but has relation 2 and is left
    // out.
    EXPECT_THAT(Uids(Friends().FriendPlayers()), ElementsAre("c", "b", "a"));
    // The four records and the two uids, so d is counted here, though not among those online.
    EXPECT_EQ(Friends().FriendsCount, 6);
    EXPECT_EQ(Friends().OnlineFriendsCount, 2);
    EXPECT_THAT(Friends().AllFriendUID, ElementsAre("e", "f"));
    EXPECT_TRUE(Friends().GetEntityIDIsMyFriend("a"));
    EXPECT_FALSE(Friends().GetEntityIDIsMyFriend("d"));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(peer.Received<msg::MsgGetMyFriendsReq>().at(0).req().uid(), UID);
}

TEST_F(FriendsTest, PagesTakeTwentyUidsAtATimeInReverse) {
    std::vector<std::string> uids;
    for (int i = 0; i < 45; ++i) uids.push_back(std::to_string(i));
    Fetch({}, uids);
    EXPECT_EQ(Friends().FriendsCount, 45);
    // Each page is taken from the front of the list but runs backwards: "19" to "0", then "39" to
    // "20", then the last five, "44" to "40".
    const std::vector<std::vector<std::string>> pages = {
        {uids.rend() - 20, uids.rend()}, {uids.rend() - 40, uids.rend() - 20}, {uids.rbegin(), uids.rend() - 40}};
    for (const auto& expected : pages) EXPECT_EQ(Page(), expected);
    EXPECT_EQ(Friends().FriendPlayers().size(), 45);
    // Even a short page does not mark the end. The next call does, when it finds no uids left; it
    // sends nothing and does not hold the lock.
    EXPECT_FALSE(Friends().IsEnd);
    Friends().GetPlayersReq();
    EXPECT_TRUE(Friends().IsEnd);
    EXPECT_FALSE(Friends().GetPlayersReqReqLock);
    Frames();
    EXPECT_EQ(peer.Received<msg::MsgGetPlayersReq>().size(), 3);
}

TEST_F(FriendsTest, FailuresKeepTheListAndAFetchFreesThePaging) {
    Fetch({Friend("a", 1)}, {"b", "c"});
    Page(4000);
    EXPECT_THAT(Toasts(), ElementsAre(_));
    // A failed page leaves the lock set, and the fetch that succeeds further down is what clears
    // it.
    EXPECT_TRUE(Friends().GetPlayersReqReqLock);

    Fetch({}, {}, 4000);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("获取好友列表失败：4000")));
    EXPECT_THAT(Uids(Friends().FriendPlayers()), ElementsAre("a"));
    // Still one record and two uids from the first fetch, as a failed one replaces nothing.
    EXPECT_EQ(Friends().FriendsCount, 3);
    EXPECT_EQ(updates, 2);

    Fetch({Friend("a", 1)}, {"b"});
    EXPECT_FALSE(Friends().GetPlayersReqReqLock);
    EXPECT_THAT(Page(), ElementsAre("b"));
}

TEST_F(FriendsTest, OnlineFriendsAreGroupedByWhereTheyAre) {
    auto& space = GameSpaceInfo::Instance();
    // The user stands in the square of town 1, so friends in that town are listed by their exact
    // place and those in another town only by the town.
    space.SetGameSpaceInfo("1", "02", "02", "春之广场");
    Fetch({Friend("a", 6, "1-02-02", "星星广场"), Friend("b", 5, "1-02-02", "月亮广场"),
           Friend("c", 4, "1-04-t1", "小帐篷"), Friend("d", 3, "2-03-03", "咖啡馆"),
           Friend("g", 2, "1-03-03", "咖啡馆"), Friend("e", 1, "201-01-e", "e的小屋"), Friend("f", 0, "bad", "?")});
    // The two squares of town 1 share one entry, d in town 2 appears as "秋", e at home under the
    // name of the home, and f is left out because "bad" is not a place. The keys are in byte
    // order.
    EXPECT_THAT(Friends().LocationMap,
                ElementsAre(Key("e的小屋"), Key("咖啡馆"), Key("小帐篷"), Key("广场"), Key("秋")));
    const auto& square = Friends().LocationMap.at("广场");
    // Taken from a, who comes first with the later timestamp, while b's square has another name.
    EXPECT_EQ(square.scenceName, "星星广场");
    EXPECT_EQ(square.styleInfo->Name, "春");
    EXPECT_THAT(Uids(*square.friendList), ElementsAre("a", "b"));
    // Grouping also changes the friend's own record, which said "星星广场" before.
    EXPECT_EQ(Friends().GetPlayerByUid("a")->location().spd().spacename(), "广场");
    EXPECT_EQ(Friends().LocationMap.at("小帐篷").spaceId, "t1");
    EXPECT_EQ(Friends().LocationMap.at("咖啡馆").spaceId, "03");
    EXPECT_EQ(Friends().LocationMap.at("秋").sceneID, "02");
    EXPECT_EQ(Friends().LocationMap.at("e的小屋").sceneID, "01");

    // At home the user is in none of the towns, so the friend in a tent of town 1 is now listed
    // under the town, "春", and the entry leads to its square, 02, instead of the tent.
    space.SetGameSpaceInfo("201", "01", UID, "我的小屋");
    Fetch({Friend("c", 2, "1-04-t1", "小帐篷")});
    ASSERT_THAT(Friends().LocationMap, ElementsAre(Key("春")));
    EXPECT_EQ(Friends().LocationMap.at("春").sceneID, "02");
    EXPECT_EQ(Friends().LocationMap.at("春").spaceId, "02");
    EXPECT_EQ(Friends().LocationMap.at("春").scenceName, "春");
}

TEST_F(FriendsTest, RemovalLowersTheCountsButLeavesThePlaces) {
    Fetch({Friend("a", 1, "201-01-a", "a的小屋"), Friend("b", 0)});
    std::vector<std::string> removed;
    Root().Event->Subscribe<EventRefFriendUI>(&scope,
                                              [&](const EventRefFriendUI& e) { removed.push_back(e.PlayerUID); });
    // An unknown uid changes no count and fires no event. The call below passes a whole record
    // instead of a uid.
    Friends().RemoveMember("nobody");
    Friends().RemoveMember(Friend("a", 1));
    Frames();
    EXPECT_THAT(removed, ElementsAre("a"));
    EXPECT_EQ(Friends().FriendsCount, 1);
    EXPECT_EQ(Friends().OnlineFriendsCount, 0);
    // The place remains although the only friend there is gone.
    EXPECT_THAT(Friends().LocationMap, ElementsAre(Key("a的小屋")));
}

TEST_F(FriendsTest, SignOutEmptiesTheListAndAccountUpdatesFetchAgain) {
    Fetch({Friend("a", 1)}, {"b"});
    Root().Logout();
    EXPECT_THAT(Friends().FriendPlayers(), IsEmpty());
    EXPECT_THAT(Friends().AllFriendUID, IsEmpty());
    EXPECT_EQ(Friends().FriendsCount, 0);
    // With no uid this sends nothing, so the peer still has only the request from before the
    // logout.
    Friends().FetchMyFriendData();
    Frames();
    EXPECT_EQ(peer.Received<msg::MsgGetMyFriendsReq>().size(), 1);  // nobody is signed in

    Connect();
    Root().Account->AccountInfo.set_uid(UID);
    // The event alone must cause the fetch; the test does not call it.
    Root().Event->Fire(AccountUpdateEvent{});
    Frames();
    EXPECT_EQ(NextRequest<msg::MsgGetMyFriendsReq>().req().uid(), UID);
}

}  // namespace
}  // namespace vantoro
