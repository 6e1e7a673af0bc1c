/*
 * Opens the map of the square against a scripted server and checks where its markers, the coffee
 * shop's badge and the tent's count are drawn. Opening sends two requests, one for positions and
 * one for the coffee shop's count, and OpenMap() answers both. Later positions arrive as pushes,
 * while the coffee shop is asked about again every few seconds, so tests advance the clock before
 * answering the next poll. Markers are compared in the picture's own coordinates, apart from one
 * test that reads pixels from the screen.
 */
#include "framework/core/ecs/ecs_world.h"
#include "session/account/friend_manager.h"
#include "world/components/tent_com.h"
#include "world/screens/map_points.h"
#include "world/square_fixture.h"

namespace vantoro {
namespace {

// Coordinates are in thousandths of a metre, so 10'000 is 10 m. The message's posy carries the
// world's z.
msg::easyPos PlayerAt(const std::string& uid, int x, int z) {
    msg::easyPos position;
    position.set_uid(uid);
    position.set_posx(x);
    position.set_posy(z);
    return position;
}

/// The map of the spring square, whose picture is 20 units a metre with world (0, 0) at its lower left corner, 480
/// left of and 700 below its centre.
class MapTest : public InTheSquareTest {
protected:
    /// Open, with the first positions and the coffee shop's count given.
    void OpenMap(const std::vector<msg::easyPos>& everyone, int inCoffeeShop = 0) {
        Root().UIRoot->Show<class MapPanel>();
        Frames();
        const auto open = NextRequest<msg::MsgOpenMapReq>();
        EXPECT_TRUE(open.open());
        msg::MsgOpenMapResp positions;
        positions.set_open(true);
        for (const auto& position : everyone) *positions.add_all() = position;
        Reply(open, positions);
        // The poll is already waiting once the map is open. Taking it here lets a later
        // AnswerCoffeeShop() find the next one.
        AnswerCoffeeShop(inCoffeeShop);
    }

    // Takes one waiting poll, so it has to follow one that has been sent. A code other than the
    // default stands for a failed request.
    void AnswerCoffeeShop(int count, int code = 200) {
        const auto asking = NextRequest<msg::MsgSceneDetailsReq>();
        EXPECT_EQ(asking.sceneid(), "101-03-03");
        msg::MsgSceneDetailsResp reply;
        reply.set_scenecount(count);
        Reply(asking, reply, code);
        Frames();
    }

    static ui::Item Map() { return ui::Item(SceneObject::FindInScene("MapPanel")).Find("mapPanelBg"); }

    /// The anchored positions of the markers drawn as that template, by drawing order.
    static std::vector<Vec2> Markers() {
        std::vector<Vec2> at;
        for (const auto& child : Map().Children()) {
            // The coffee shop's badge is a child of the same picture and is no marker. Rounding
            // allows exact comparison of positions.
            if (child.Object().Name() != "_coffeeCountBg") at.push_back(glm::round(child.AnchoredPosition()));
        }
        return at;
    }
};

TEST_F(MapTest, TheSquaresHudOpensIt) {
    user.Tap("MapBut");
    Frames();
    EXPECT_TRUE(user.Sees("广场地图"));
    EXPECT_TRUE(NextRequest<msg::MsgOpenMapReq>().open());
}

TEST_F(MapTest, EveryoneReportedIsDrawnWhereTheyStandAndLeavesTheMapAtMinusOne) {
    // Bob stands at (10, 35) metres: 10 * 20 - 480 = -280 across and 35 * 20 - 700 = 0 up. Ann at
    // the world's origin falls on the lower left corner.
    OpenMap({PlayerAt("ann", 0, 0), PlayerAt("bob", 10'000, 35'000)});
    // The tent, then the two players.
    EXPECT_THAT(Markers(), UnorderedElementsAre(Vec2(-480 + 24 * 20, -700 + 24 * 20), Vec2(-480, -700), Vec2(-280, 0)));

    Deliver([] {
        msg::MsgOpenMapPush push;
        *push.mutable_single() = PlayerAt("bob", 12'000, 35'000);
        return push;
    }());
    Frames();
    EXPECT_EQ(Markers().size(), 3U) << "a second position moves the marker";
    EXPECT_THAT(Markers(), Contains(Vec2(-240, 0)));

    Deliver([] {
        msg::MsgOpenMapPush push;
        *push.mutable_single() = PlayerAt("ann", -1, -1);
        return push;
    }());
    Frames();
    EXPECT_THAT(Markers(), Not(Contains(Vec2(-480, -700))));
    // The tent and bob are left. Had -1 been taken as a place, there would still be three markers.
    EXPECT_EQ(Markers().size(), 2U);
}

TEST_F(MapTest, TheUsersOwnMarkerGoesUnderTheOthers) {
    OpenMap({PlayerAt("ann", 1000, 1000), PlayerAt(UID, 2000, 2000)});
    const auto children = Map().Children();
    ASSERT_FALSE(children.empty());
    // The user is reported last but comes first among the children. At (2, 2) metres the marker
    // lies at 40 - 480 = -440 and 40 - 700 = -660.
    EXPECT_EQ(glm::round(children.front().AnchoredPosition()), Vec2(-440, -660)) << "the first child is drawn beneath";
    EXPECT_TRUE(children.front().GetComponent<MapPlayerPoint>());
}

TEST_F(MapTest, AFriendWhereTheUserStandsIsDrawnOnTheMiddleOfHerMarker) {
    msg::friendPlayer bob;
    bob.mutable_base()->set_uid("bob");
    Root().FriendManager->AddMember(bob);
    OpenMap({PlayerAt(UID, 20'000, 20'000)});
    const ui::Item marker = Map().Children().front();
    ASSERT_TRUE(marker.GetComponent<MapPlayerPoint>());

    // Straight down through the marker, the first and the last point drawn in its ring's colour.
    const Vec3 ringColour{0x6C, 0x63, 0xFF};
    const float x = marker.ScreenPosition().x;
    std::vector<float> ring;
    // Scanned before bob's marker arrives, which would cover the ring. Screen y grows upwards, so
    // the scan runs from 60 above the marker's position to 60 below it.
    for (float y = marker.ScreenPosition().y + 60; y > marker.ScreenPosition().y - 60; --y) {
        // The tolerance of 30 also takes in pixels where the ring's colour is slightly blended
        // with its surroundings.
        if (glm::distance(user.ColorAt({x, y}), ringColour) < 30) ring.push_back(y);
    }
    ASSERT_THAT(ring, Not(IsEmpty()));
    const float middle = (ring.front() + ring.back()) / 2;

    msg::MsgOpenMapPush push;
    *push.mutable_single() = PlayerAt("bob", 20'000, 20'000);
    Deliver(push);
    Frames();
    const auto children = Map().Children();
    // Bob's marker is found as the other child at exactly the same anchored position, as both
    // stand on the same spot.
    const auto bobs = std::ranges::find_if(children, [&](const ui::Item& other) {
        return other != marker && other.AnchoredPosition() == marker.AnchoredPosition();
    });
    ASSERT_NE(bobs, children.end());
    EXPECT_LT(glm::distance(bobs->ScreenPosition(), Vec2(x, middle)), 2) << "on the middle of the user's marker";
}

TEST_F(MapTest, TheCoffeeShopBadgeCountsUpTo99) {
    OpenMap({});
    const auto badge = [] { return ui::Item(SceneObject::FindInScene("MapPanel")).Find("_coffeeCountBg"); };
    EXPECT_FALSE(badge().IsActive()) << "nobody there";
    struct Case {
        int count;
        const char* shown;
    };
    for (const auto& [count, shown] : {Case{99, "99"}, Case{100, "99+"}, Case{250, "99+"}}) {
        // Long enough for the next poll to go out, so that there is a request to answer.
        Advance(3.2f);
        AnswerCoffeeShop(count);
        EXPECT_TRUE(badge().IsActive());
        EXPECT_EQ(badge().Find<ui::Text>("_coffeeCountText").GetText(), shown);
    }
    Advance(3.2f);
    // The failed reply carries a count of 0, which would hide the badge if it were used. The badge
    // staying visible shows that it was not.
    AnswerCoffeeShop(0, 4500);
    EXPECT_TRUE(badge().IsActive()) << "a failed count changes nothing";
}

TEST_F(MapTest, ATentShowsHowManyAreInsideAndClosingEndsTheFeed) {
    OpenMap({});
    const auto count = [] { return ui::Item(SceneObject::FindInScene("MapPanel")).Find("tentCountRoot"); };
    // The number is set on the tent's component directly, and the open map picks it up within 0.05
    // s.
    Tent().GetComponent<TentCom>()->tentNumNow = 4;
    Advance(0.05f);
    EXPECT_TRUE(count().IsActive());
    EXPECT_EQ(count().Find<ui::Text>("shouCountText").GetText(), "4");
    Tent().GetComponent<TentCom>()->tentNumNow = 0;
    Advance(0.05f);
    EXPECT_FALSE(count().IsActive()) << "the marker stays, its count goes";

    Root().UIRoot->Hide<class MapPanel>();
    // Closing uses the same request as opening, with its flag false.
    EXPECT_FALSE(NextRequest<msg::MsgOpenMapReq>().open());
    // Two polls would fit into six seconds. The one request counted is the one sent on opening.
    Advance(6);
    EXPECT_EQ(peer.Received<msg::MsgSceneDetailsReq>().size(), 1U) << "no more polls";
}

}  // namespace
}  // namespace vantoro
