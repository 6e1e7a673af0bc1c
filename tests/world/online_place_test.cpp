/*
 * Feeds server locations to an OnlinePlaceItem label through RefPlace and reads back the text it
 * shows. The fixture registers the viewer's own space, 101, before any location arrives, and
 * expectations depend on it. Shown() returns an empty string for a hidden label, so one comparison
 * covers visibility and text.
 */
#include "session/launch/game_space_info.h"
#include "support/client_test.h"
#include "world/screens/online_place_item.h"

namespace vantoro {

/// Holds one place label.
class PlacesPanel final : public UIBase {};

namespace {

msg::location At(const std::string& sceneId, const std::string& name, const std::string& spaceId = "") {
    msg::location location;
    location.set_online(true);
    location.set_sceneid(sceneId);
    location.mutable_spd()->set_spaceid(spaceId.empty() ? sceneId : spaceId);
    location.mutable_spd()->set_spacename(name);
    return location;
}

class OnlinePlaceTest : public ClientTest {
protected:
    OnlinePlaceTest() {
        AddPanel<PlacesPanel>();
        Root().UIRoot->Show<PlacesPanel>();
        Frames();
        GameSpaceInfo::Instance().SetGameSpaceInfo("101", "01", "me", "我的小屋");
    }

    static ui::Item Label() { return Root().UIRoot->Root().Find("PlacesPanel/place"); }
    static OnlinePlaceItem& Place() { return *Label().GetComponent<OnlinePlaceItem>(); }
    /// Empty while the label is hidden.
    static std::string Shown() { return Label().IsActive() ? Label().Find<ui::Text>("placeText").GetText() : ""; }
};

TEST_F(OnlinePlaceTest, APlaceIsNamedAsTheViewerKnowsIt) {
    // A home name ends in 的小屋 exactly once, whether or not the server sent the ending. An offline
    // or unnamed place hides the label.
    const std::tuple<msg::location, std::string> cases[] = {
        {At("101-01-ann", "离线"), ""},
        {At("101-01-ann", ""), ""},
        {At("201-01-ann", "阿ann"), "阿ann的小屋"},
        {At("201-01-ann", "阿ann的小屋"), "阿ann的小屋"},
        {At("101-02-02", "春日广场"), "广场"},
        {At("102-02-02", "秋日广场"), "秋日广场"},
        {At("101-03-03", "咖啡馆"), "咖啡馆"},
        {At("cafe", "咖啡馆"), "咖啡馆"},
    };
    // The rows share one label, so row three also checks that a label hidden by row two comes
    // back.
    for (const auto& [location, shown] : cases) {
        SCOPED_TRACE(location.ShortDebugString());
        Place().RefPlace(location, true);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(OnlinePlaceTest, ALongNameIsCutUnlessTheLabelHasALineOfItsOwn) {
    // Nine characters: the cut keeps the first four and adds three dots.
    const auto far = At("101-04-77", "森林深处的秘密帐篷");
    Place().RefPlace(far, false);
    EXPECT_EQ(Shown(), "森林深处...");
    EXPECT_FALSE(Label().Find("bgImg").IsActive());
    Place().LineWrap(false);
    EXPECT_EQ(Shown(), "森林深处...");
    Place().LineWrap(true);
    EXPECT_EQ(Shown(), "森林深处的秘密帐篷");

    // This RefPlace cuts again although LineWrap(true) came last.
    Place().RefPlace(At("101-01-ann", "森林深处的秘密帐篷主人"), true);
    EXPECT_EQ(Shown(), "森林深处...的小屋") << "a home keeps its ending";
    EXPECT_TRUE(Label().Find("bgImg").IsActive());

    // A limit of 0 turns the cut off.
    Place()._limitDis = 0;
    Place().RefPlace(far, true);
    EXPECT_EQ(Shown(), "森林深处的秘密帐篷");
}

}  // namespace
}  // namespace vantoro
