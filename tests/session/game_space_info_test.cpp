/*
 * Checks what the client concludes from the space the user is in, which is a town, a scene and a
 * space id set together. From these come the kind of space, whether it is the user's own home or
 * tent, and whether a move elsewhere may be tried. The tent record is kept apart from the current
 * space, so it has to be matched with it each time.
 */
#include "session/launch/game_space_info.h"

#include "support/client_test.h"

namespace vantoro {
namespace {

class GameSpaceInfoTest : public ClientTest {
protected:
    GameSpaceInfoTest() {
        // Ownership of homes and tents is decided against this uid.
        Root().GetSignedInUser = [] { return Vantoro::SignedInUser{.uid = "u1"}; };
    }

    static GameSpaceInfo& Space() { return GameSpaceInfo::Instance(); }
};

TEST_F(GameSpaceInfoTest, BeforeTheFirstSpaceItIsNowhere) {
    // Three empty parts, still joined by their dashes.
    EXPECT_EQ(Space().GetCurrentSceneCode(), "--");
    EXPECT_FALSE(Space().IsHomeSence() || Space().IsMyHomeSence() || Space().IsSquareSence() ||
                 Space().IsCoffeeShopSence() || Space().IsTentSence() || Space().PlayerIsOnwerTent());
}

TEST_F(GameSpaceInfoTest, TheTownSaysWhatKindOfSpaceItIsAndTheSpaceWhoseHome) {
    struct Case {
        const char* space;
        bool home, myHome, square, coffeeShop, tent;
    };
    // The first two differ only in the last part: a home is the user's own when its space id is
    // the user's uid.
    for (const auto& [space, home, myHome, square, coffeeShop, tent] : {
             Case{"201-01-u1", true, true, false, false, false},
             Case{"201-01-u2", true, false, false, false, false},
             Case{"101-02-02", false, false, true, false, false},
             Case{"101-03-03", false, false, false, true, false},
             Case{"101-04-7", false, false, false, false, true},
         }) {
        SCOPED_TRACE(space);
        const std::string code = space;
        // Three characters of town, two of scene and whatever follows the second dash: "101-04-7"
        // gives "101", "04" and "7".
        Space().SetGameSpaceInfo(code.substr(0, 3), code.substr(4, 2), code.substr(7), "某地");
        EXPECT_EQ(Space().GetCurrentSceneCode(), code);
        EXPECT_EQ(Space().IsHomeSence(), home);
        EXPECT_EQ(Space().IsMyHomeSence(), myHome);
        EXPECT_EQ(Space().IsSquareSence(), square);
        EXPECT_EQ(Space().IsCoffeeShopSence(), coffeeShop);
        EXPECT_EQ(Space().IsTentSence(), tent);
    }
}

TEST_F(GameSpaceInfoTest, TheChecksRefuseTheSpaceTheUserIsInWithItsNameWhichIsEmptyBeforeTheReadyReply) {
    // No name is known yet, so the message has nothing between "已经在" and "中".
    Space().SetGameSpaceInfo("101", "02", "02", std::nullopt);
    std::optional<std::string> error;
    EXPECT_FALSE(Space().CheckTownIdAndSpaceId("101", "02", "02", error));
    EXPECT_EQ(error, "已经在中");
    EXPECT_TRUE(Space().CheckTownIdAndSpaceId("102", "02", "02", error));
    // A check that passes also clears the error left by the one before.
    EXPECT_EQ(error, std::nullopt);

    Space().SetGameSpaceInfo("101", "02", "02", "星星广场");
    EXPECT_FALSE(Space().CheckCanTryEnter("101", "02", "02", error));
    EXPECT_EQ(error, "已经在星星广场中");
    // This check refuses another town, which CheckTownIdAndSpaceId above accepts. Within the same
    // town another scene is allowed.
    EXPECT_FALSE(Space().CheckCanTryEnter("102", "02", "02", error));
    EXPECT_EQ(error, "townId 一样， 不能跳转");
    EXPECT_TRUE(Space().CheckCanTryEnter("101", "03", "03", error));
}

TEST_F(GameSpaceInfoTest, OnlyTheRenterInsideATentOwnsIt) {
    // The record names its tent by the full code of the space, the same form as
    // GetCurrentSceneCode().
    Space().tentInfo = TentInfo{.TentName = "小帐篷", .tentOnwerUid = "u1", .deadTime = 0, .tentUid = "101-04-7"};
    Space().SetGameSpaceInfo("101", "02", "02", "星星广场");
    // The user rents the tent but stands in the square, and that is not enough.
    EXPECT_FALSE(Space().PlayerIsOnwerTent());
    Space().SetGameSpaceInfo("101", "04", "7", "小帐篷");
    EXPECT_TRUE(Space().PlayerIsOnwerTent());
    // Now the user is inside, but someone else is the renter.
    Space().tentInfo->tentOnwerUid = "u2";
    EXPECT_FALSE(Space().PlayerIsOnwerTent());
}

TEST_F(GameSpaceInfoTest, ATentRecordCountsOnlyInsideTheTentItNames) {
    Space().tentInfo = TentInfo{.TentName = "小帐篷", .tentOnwerUid = "u1", .deadTime = 0, .tentUid = "101-04-7"};
    // A tent of the same town, but number 8, while the record is about number 7.
    Space().SetGameSpaceInfo("101", "04", "8", "别人的帐篷");
    EXPECT_EQ(Space().CurrentTentInfo(), nullptr);
    EXPECT_FALSE(Space().PlayerIsOnwerTent());
    // The record was kept through the visit to the other tent and counts again here, without being
    // set anew.
    Space().SetGameSpaceInfo("101", "04", "7", "小帐篷");
    ASSERT_NE(Space().CurrentTentInfo(), nullptr);
    EXPECT_EQ(Space().CurrentTentInfo()->TentName, "小帐篷");
}

}  // namespace
}  // namespace vantoro
