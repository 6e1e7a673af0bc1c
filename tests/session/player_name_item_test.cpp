/*
 * Shows a panel with two name widgets, "free" and "narrow", and reads the resulting text and icons
 * back from the UI tree. Names go in through `Init`, which can also take a tag for the star icon,
 * or through `RefName`.
 */
#include "session/screens/player_name_item.h"

#include "protocol/base.pb.h"
#include "session/account/account_manager.h"
#include "support/client_test.h"

namespace vantoro {
namespace {

class NamesPanel final : public UIBase {};

class PlayerNameItemTest : public ClientTest {
protected:
    PlayerNameItemTest() {
        AddPanel<NamesPanel>();
        Root().UIRoot->Show<NamesPanel>();
        Frames();
    }

    static PlayerNameItem& Widget(const std::string& name) {
        return *Vantoro::Init().UIRoot->Root().Find(name).GetComponent<PlayerNameItem>();
    }
    static std::string Shown(const std::string& name) {
        return Vantoro::Init().UIRoot->Root().Find(name).Find<ui::Text>("name").GetText();
    }
    static std::vector<ui::Item> Icons(const std::string& name) {
        return Vantoro::Init().UIRoot->Root().Find(name).Find("icons").Children();
    }
};

TEST_F(PlayerNameItemTest, ANameWiderThanTheLimitKeepsItsFirstCharactersWithoutSplittingAPair) {
    struct Case {
        std::string widget, name, shown;
    };
    const std::string thirty(30, 'W');
    // The width decides whether a name is cut, and four UTF-16 units are what is kept. Four wide
    // characters are already too wide, so they get the dots though none is dropped. In "a😀😀bc" the
    // letter takes one unit and each face two, so the second face would end at five and only three
    // units stay.
    const Case cases[] = {
        {"free", thirty, thirty},
        {"narrow", "四个汉字", "四个汉字..."},
        {"narrow", "五个汉字呀", "五个汉字..."},
        {"narrow", "三个字", "三个字"},
        {"narrow", "ab", "ab"},
        // Four UTF-16 units end inside the second face: it is dropped, not halved.
        {"narrow", "a😀😀bc", "a😀..."},
        {"narrow", "😀😀😀", "😀😀..."},
    };
    for (const auto& [widget, name, shown] : cases) {
        SCOPED_TRACE(name);
        Widget(widget).Init(name);
        EXPECT_EQ(Shown(widget), shown);
    }

    // Turns the shortening off; the same name that was cut above now shows in full.
    Widget("narrow").IsBreviary = false;
    Widget("narrow").RefName("五个汉字呀");
    EXPECT_EQ(Shown("narrow"), "五个汉字呀");
}

TEST_F(PlayerNameItemTest, TheStarIconIsMadeOnceAndFollowsTheTag) {
    auto& widget = Widget("free");
    widget.Init("小蓝");
    EXPECT_THAT(Icons("free"), IsEmpty()) << "without a tag the icons stay as they are";

    msg::label tag;
    widget.Init("小蓝", &tag);
    ASSERT_THAT(Icons("free"), SizeIs(1));
    EXPECT_FALSE(Icons("free")[0].IsActive()) << "made on the first request, hidden";

    tag.set_star(true);
    widget.Init("小蓝", &tag);
    // The repeated call must find the icon already made and not add another.
    widget.Init("小蓝", &tag);
    ASSERT_THAT(Icons("free"), SizeIs(1));
    EXPECT_TRUE(Icons("free")[0].IsActive());
    EXPECT_EQ(Icons("free")[0].Get<std::string>("name"), "star");

    widget.CreateItem(PlayerNameItem::SpecialIconShow::BannedIcon, true);
    ASSERT_THAT(Icons("free"), SizeIs(2));
    EXPECT_EQ(Icons("free")[1].Get<std::string>("name"), "moon");

    widget.Hide();
    Frames();
    // Hiding removes the icons altogether and does not merely deactivate them.
    EXPECT_THAT(Icons("free"), IsEmpty());
}

TEST_F(PlayerNameItemTest, TheSignedInUserIsShownWithTheirOwnStarFlag) {
    auto& account = AccountManager::Instance();
    account.AccountInfo.set_nickname("自己");
    account.PlayerTag.set_star(true);
    // Without arguments the name and the tag come from the account, so both are set beforehand.
    Widget("free").Init();
    EXPECT_EQ(Shown("free"), "自己");
    ASSERT_THAT(Icons("free"), SizeIs(1));
    EXPECT_TRUE(Icons("free")[0].IsActive());
}

}  // namespace
}  // namespace vantoro
