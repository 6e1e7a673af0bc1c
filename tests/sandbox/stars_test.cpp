/*
 * Checks that a like on a star's post counts once for each user and is marked only for those who
 * gave it. The users only sign in and enter no space, and each count is read by fetching the feed
 * again.
 */
#include "sandbox/sandbox_test.h"

namespace vantoro::sandbox {
namespace {

/// A seeded star with a feed.
constexpr char STAR[] = "resident-3";
constexpr std::int64_t FIRST_PAGE = 3999999999;

class StarsTest : public SandboxTest {
protected:
    /// The newest post of the star's feed, as the viewer sees it.
    static msg::vtMes Newest(GameClient& viewer) {
        msg::MsgGetStarFeelingListReq request;
        request.set_starid(STAR);
        request.set_lastindex(FIRST_PAGE);
        // Ask throws if anything but the reply comes next, so these clients must have no pushes
        // waiting.
        const auto page = viewer.Ask<msg::MsgGetStarFeelingListResp>(request);
        EXPECT_EQ(page.codemsg().code(), 200);
        // The newest post is the last of the page. An empty feed gives a default post, which the
        // case detects by its empty mesid.
        return page.feelinglist().empty() ? msg::vtMes() : *page.feelinglist().rbegin();
    }

    static void Like(GameClient& liker, const msg::vtMes& post, bool like) {
        msg::MsgLikeStarFeelingReq request;
        request.set_mid(post.mesid());
        request.set_sid(post.author().uid());
        request.set_like(like);
        EXPECT_EQ(liker.Ask<msg::MsgLikeStarFeelingResp>(request).codemsg().code(), 200);
    }
};

TEST_F(StarsTest, APostCountsEveryonesLikeOnceAndMarksOnlyTheViewersOwn) {
    GameClient ann = SignIn("ann"), bob = SignIn("bob"), cid = SignIn("cid");
    const msg::vtMes post = Newest(ann);
    ASSERT_FALSE(post.mesid().empty());
    // The post may have likes already, so counts are relative: three requests from two users make
    // before + 2.
    const int before = post.meslikesnum();
    EXPECT_FALSE(post.islike());

    Like(ann, post, true);
    Like(ann, post, true);  // sent again, as from a second device
    Like(bob, post, true);
    const struct {
        GameClient* viewer;
        bool likes;
    } views[] = {{&ann, true}, {&bob, true}, {&cid, false}};
    for (const auto& [viewer, likes] : views) {
        const msg::vtMes seen = Newest(*viewer);
        EXPECT_EQ(seen.meslikesnum(), before + 2);
        EXPECT_EQ(seen.islike(), likes);
    }

    Like(ann, post, false);
    EXPECT_EQ(Newest(cid).meslikesnum(), before + 1);
    EXPECT_FALSE(Newest(ann).islike());
    EXPECT_TRUE(Newest(bob).islike());
}

}  // namespace
}  // namespace vantoro::sandbox
