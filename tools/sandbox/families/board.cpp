/*
 * Keeps a message board for each place and serves its tabs, pages, new posts, likes and deletions.
 * A board is created and filled with sample posts when it is first asked for, and it lives in
 * memory only. Each handler finds the board through the space the user is in at that moment, so
 * requests never name a board. Posts are stored oldest first, which the paging depends on, and are
 * turned into the viewer's own version as they are sent.
 */
#include <ctime>
#include <memory>
#include <set>

#include "sandbox/families/presence.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

const Status EMPTY_POST{4422, "输入不可以为空哦"};
const Status NO_SUCH_POST{4556, "这条留言已经不在了"};

/// The most posts of a page, which grows to keep the posts of one second together.
constexpr int PAGE = 10;

// The index is also the key under which Board::posts keeps the tab's posts.
struct Tab {
    int index;
    const char* name;
    const char* color;
};

/// Homes have a board without tabs, where everything is under tab 1.
constexpr Tab TABS[] = {{1, "心情", "#6C63FF"}, {2, "动态", "#3DD598"}, {3, "吐槽", "#FC656D"}};

struct Author {
    const char* uid;
    const char* nickname;
    int model;
    bool isStar = false;
};

constexpr Author AUTHORS[] = {
    {"resident-1", "小满", 100},           {"resident-2", "阿橙", 101}, {"resident-3", "团子", 102, true},
    {"resident-4", "木木", 103},           {"resident-5", "星河", 104}, {"resident-6", "糖糖", 105},
    {"resident-7", "阿青一二三四五", 100},
};

constexpr const char* WORDS[] = {
    "今天的晚霞好好看🌇",
    "有人一起去咖啡店听歌吗？",
    "池塘里的小鸭子又在转圈圈了",
    "第一次来这里，大家好呀👋",
    "周末的广场人好多，好热闹",
    "谁知道帐篷怎么租？求带～",
    "刚刚在长椅上坐了一会儿，风吹得好舒服。想起小时候在外婆家院子里乘凉的夏天，蝉叫个不停，西瓜很甜。",
    "<b>加粗</b>不会变粗，&lt;这样&gt;也原样显示",
    "晚安，明天见🌙",
    "踢球的来三个人！",
};

/// Likes that some posts start with, so that the counts show their forms.
constexpr int LIKES[] = {0, 3, 12, 999, 1000, 25600, 1, 0, 48, 7};

// The like fields of mes stay unset here, because they depend on who is looking; View fills them
// in on a copy.
struct Post {
    msg::vtMes mes;
    int baseLikes = 0;
    std::set<std::string> likers;
};

struct Board {
    bool hasTabs = true;
    /// By tab, the oldest first.
    std::map<int, std::vector<Post>> posts;
};

// One object is shared by all the handlers, so ids are unique across boards and not only within
// one.
class Boards {
public:
    // References to a board stay valid when others are added, as a map does not move its entries.
    Board& Of(const Place& place) {
        auto [entry, isNew] = _byPlace.try_emplace(place.Id());
        if (isNew) Seed(entry->second, place);
        return entry->second;
    }

    std::string NextId() { return "m" + std::to_string(++_lastId); }

private:
    void Seed(Board& board, const Place& place) {
        const std::int64_t now = std::time(nullptr);
        board.hasTabs = place.town != "01";
        // A home gets five posts, from 100,000 down to 20,000 seconds old.
        if (!board.hasTabs) {
            // A few words from the neighbours, over the last days.
            for (int i = 0; i < 5; ++i) board.posts[1].push_back(Make(i, now - (5 - i) * 20'000));
            return;
        }
        // Several pages, over ten days. Three posts share one second where a page would end.
        auto& many = board.posts[1];
        constexpr int COUNT = 46;
        for (int i = 0; i < COUNT; ++i) {
            // The first eight posts are ten to three days old, one a day. Post 8 is 38 steps of
            // 2,400 seconds old, about 25 hours, and post 45 is 40 minutes old, so the times rise
            // with the index.
            const std::int64_t ago = i < 8 ? (10 - i) * 86'400 : (COUNT - i) * 2'400;
            many.push_back(Make(i, now - ago));
        }
        // Posts 25 and 27 take the time of post 26, which keeps the list in order.
        for (const int i : {25, 27}) many[i].mes.set_mescreat(many[26].mes.mescreat());
        for (int i = 0; i < 4; ++i) board.posts[2].push_back(Make(i + 3, now - (4 - i) * 3'600));
        // Naming the key creates the third tab's list, which starts without posts.
        board.posts[3];
    }

    // The index wraps around each table separately. Index 12 takes the third text and the third
    // like count, but the sixth author, so repeated texts come from different authors.
    Post Make(int i, std::int64_t created) {
        Post post;
        post.mes.set_mesid(NextId());
        post.mes.set_mescontent(WORDS[i % std::size(WORDS)]);
        post.mes.set_mescreat(created);
        const Author& author = AUTHORS[i % std::size(AUTHORS)];
        auto& profile = *post.mes.mutable_author();
        profile.set_uid(author.uid);
        profile.set_nickname(author.nickname);
        profile.set_model(author.model);
        profile.set_isstar(author.isStar);
        post.baseLikes = LIKES[i % std::size(LIKES)];
        return post;
    }

    std::map<std::string, Board> _byPlace;
    int _lastId = 0;
};

/// As the viewer sees it.
msg::vtMes View(const Post& post, const std::string& viewerUid) {
    msg::vtMes mes = post.mes;
    // Sample likes and real ones add up: a post that starts with 999 shows 1000 after its first
    // like.
    mes.set_meslikesnum(post.baseLikes + static_cast<int>(post.likers.size()));
    mes.set_islike(post.likers.contains(viewerUid));
    return mes;
}

/// The newest posts made before `before`, the oldest first, and with them every other post of the oldest one's second.
std::vector<const Post*> PageBefore(const std::vector<Post>& posts, std::int64_t before) {
    auto end = posts.begin();
    while (end != posts.end() && end->mes.mescreat() < before) ++end;
    // Takes ten posts, or as many as there are. If none is older than the given time, the page is
    // empty.
    auto begin = end - std::min<std::ptrdiff_t>(PAGE, end - posts.begin());
    if (begin != end) {
        while (begin != posts.begin() && (begin - 1)->mes.mescreat() == begin->mes.mescreat()) --begin;
    }
    // Pointers into the list, to be used before a post is added or deleted. With the 46 sample
    // posts, the first page is 36 to 45. Asking again with the time of post 36 gives 26 to 35, and
    // post 25 joins them because it shares its second with 26. Without that, a next request for
    // posts before that second would miss it.
    std::vector<const Post*> page;
    for (auto post = begin; post != end; ++post) page.push_back(&*post);
    return page;
}

// An empty text counts as blank too. Only ASCII white space is considered, so a full-width space
// is text.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ServeBoard(GameServer& server, Presence& presence) {
    // The handlers below copy boardOf or this pointer, and so keep the boards alive after this
    // function returns.
    auto boards = std::make_shared<Boards>();
    // The board of the space that the user is in.
    const auto boardOf = [&presence, boards](const User& user) -> std::pair<Board&, Place> {
        const auto* occupant = presence.FindOccupant(user.Uid());
        if (!occupant) throw NOT_IN_A_SPACE;
        // The board is returned by reference, so that changes last, but the place is a copy.
        return {boards->Of(occupant->place), occupant->place};
    };
    // Requests give only the id of a post, so every tab of the board is searched. A post on
    // another board counts as gone.
    const auto find = [](Board& board, const std::string& id) -> std::pair<std::vector<Post>*, std::size_t> {
        for (auto& [tab, posts] : board.posts) {
            for (std::size_t i = 0; i < posts.size(); ++i) {
                if (posts[i].mes.mesid() == id) return {&posts, i};
            }
        }
        throw NO_SUCH_POST;
    };

    server.Handle<msg::MsgMesBoardTabReq, msg::MsgMesBoardTabResp>([=](User& user, const auto&, auto& reply) {
        // An empty tab list is the reply for a board without tabs.
        if (!boardOf(user).first.hasTabs) return;
        for (const Tab& tab : TABS) {
            auto& entry = *reply.add_tablist();
            entry.set_tabindex(tab.index);
            entry.set_tabname(tab.name);
            entry.mutable_tabexpression()->set_expscolor(tab.color);
        }
    });

    server.Handle<msg::MsgGetMessageBoardReq, msg::MsgGetMessageBoardResp>(
        [=](User& user, const auto& request, auto& reply) {
            // An unknown tab gives an empty page rather than an error. Despite its name, lastindex
            // is compared with the time of the posts, not with their position.
            auto& posts = boardOf(user).first.posts[request.tabindex()];
            for (const Post* post : PageBefore(posts, request.lastindex()))
                *reply.add_meslist() = View(*post, user.Uid());
        });

    server.Handle<msg::MsgCreateMessageReq, msg::MsgCreateMessageResp>(
        [=](User& user, const auto& request, auto& reply) {
            if (IsBlank(request.content())) throw EMPTY_POST;
            auto [board, place] = boardOf(user);
            // The post gets a copy of the author's profile, so later changes to the profile do not
            // show on it.
            Post post;
            post.mes.set_mesid(boards->NextId());
            post.mes.set_mescontent(request.content());
            post.mes.set_mescreat(std::time(nullptr));
            *post.mes.mutable_author() = user.profile;
            // New posts go to the end, where the newest belong.
            board.posts[request.tabindex()].push_back(post);
            *reply.mutable_singlemes() = View(post, user.Uid());
            Log("{} posts on the board of {}", user.Uid(), place.Id());
        });

    server.Handle<msg::MsgMessageLikeReq, msg::MsgMessageLikeResp>([=](User& user, const auto& request, auto& reply) {
        auto [posts, index] = find(boardOf(user).first, request.mesid());
        auto& likers = (*posts)[index].likers;
        // Since likers is a set, liking twice counts once, and taking back a like that was never
        // given changes nothing.
        request.like() ? (void)likers.insert(user.Uid()) : (void)likers.erase(user.Uid());
        reply.set_mesid(request.mesid());
    });

    // The author, the owner of the home and a privileged user may delete a post.
    server.Handle<msg::MsgDelMessageReq, msg::MsgDelMessageResp>([=](User& user, const auto& request, auto&) {
        auto [board, place] = boardOf(user);
        auto [posts, index] = find(board, request.mesid());
        const bool isAuthor = (*posts)[index].mes.author().uid() == user.Uid();
        // In a home, the space carries the uid of its owner.
        const bool isOwner = place.town == "01" && place.space == user.Uid();
        if (!isAuthor && !isOwner && !user.privileged) throw NOT_ALLOWED;
        // Later posts move up by one, so an index found earlier must not be used after this.
        posts->erase(posts->begin() + static_cast<std::ptrdiff_t>(index));
        Log("{} deletes {} on the board of {}", user.Uid(), request.mesid(), place.Id());
    });
}

}  // namespace vantoro::sandbox
