#include <ctime>
#include <memory>
#include <set>

#include "sandbox/families/presence.h"
#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

const Status EMPTY_STAR_POST{4422, "输入不可以为空哦"};
const Status NO_SUCH_STAR_POST{4556, "这条动态已经不在了"};
const Status NO_SUCH_STAR{4560, "没有这颗小星星"};
const Status NO_SUCH_SHOW{4561, "这场演出已经结束了"};
const Status SOLD_OUT{4550, "票已经被抢光了"};
const Status NOT_RESERVED{4562, "你还没有预订这场演出"};

constexpr int STAR_POSTS_PAGE = 10;
constexpr std::int64_t DAY = 86'400, HOUR = 3'600;
/// Server times are read at UTC+8.
constexpr std::int64_t ZONE = 8 * HOUR;

struct Show {
    const char* name;
    /// Days from today and the hour at UTC+8 of the start, and its length in minutes.
    int inDays;
    int hour;
    int minutes;
    int tickets;
};

struct Seed {
    const char* uid;
    const char* nickname;
    int model;
    int followers;
    const char* bio;
    std::optional<Show> show;
    /// Of the words below, the first `posts` in turn, one a few hours apart.
    int posts;
};

const Seed STARS[] = {
    {"resident-3", "团子", 102, 128, "周五晚上在咖啡馆唱民谣", Show{"团子的民谣夜", 1, 20, 90, 20}, 24},
    {"resident-5", "星河", 104, 2048, "讲讲星星和宇宙的故事", Show{"星河夜谈：看得见的银河", 2, 23, 120, 0}, 3},
    {"resident-9", "小鹿", 102, 36, "画画的小鹿，偶尔直播画画", std::nullopt, 0},
    {"star-lin", "林间一只很长名字的小松鼠", 105, 7, "森林里的故事收集者", Show{"松果故事会", 3, 19, 60, 3}, 2},
};

constexpr const char* STAR_POST_WORDS[] = {
    "今晚八点咖啡馆见，带上你想听的歌🎸", "新写了一首小歌，叫《池塘边的鸭子》", "谢谢昨天来听歌的每一位！",
    "下雨天适合听民谣  也适合发呆",       "<i>这不是斜体</i>，只是几个字",      "今天试了新的和弦，手指有点疼😂",
    "有人想听什么歌吗？留言告诉我",       "广场的晚霞，今天是粉色的",
};

struct StarPost {
    msg::vtMes mes;
    int baseLikes = 0;
    std::set<std::string> likers;
};

struct Star {
    msg::basePlayer profile;
    int baseFollowers = 0;
    std::string bio;
    std::optional<msg::showDetail> show;
    std::set<std::string> holders;
    std::set<std::string> followers;
    /// The oldest first.
    std::vector<StarPost> feed;
};

std::int64_t StartOfTodayAtZone(std::int64_t now) {
    return (now + ZONE) / DAY * DAY - ZONE;
}

class Stars {
public:
    Stars() {
        const std::int64_t now = std::time(nullptr);
        int showId = 0;
        for (const Seed& seed : STARS) {
            Star& star = _byUid[seed.uid];
            star.profile.set_uid(seed.uid);
            star.profile.set_nickname(seed.nickname);
            star.profile.set_model(seed.model);
            star.profile.set_isstar(true);
            star.baseFollowers = seed.followers;
            star.bio = seed.bio;
            _order.push_back(seed.uid);
            if (seed.show) {
                msg::showDetail show;
                show.set_showid("show-" + std::to_string(++showId));
                show.set_performer(seed.nickname);
                show.set_showplace("咖啡馆");
                show.set_showname(seed.show->name);
                const std::int64_t start = StartOfTodayAtZone(now) + seed.show->inDays * DAY + seed.show->hour * HOUR;
                show.set_showstart(start);
                show.set_showend(start + seed.show->minutes * 60);
                show.set_showstatus(1);
                show.set_ticketremain(seed.show->tickets);
                star.show = show;
            }
            for (int i = 0; i < seed.posts; ++i) {
                StarPost post;
                post.mes.set_mesid(NextId());
                post.mes.set_mescontent(STAR_POST_WORDS[i % std::size(STAR_POST_WORDS)]);
                post.mes.set_mescreat(now - static_cast<std::int64_t>(seed.posts - i) * 5 * HOUR);
                *post.mes.mutable_author() = star.profile;
                post.baseLikes = (i * 7) % 30;
                star.feed.push_back(post);
            }
        }
    }

    /// Users whose profile says they are stars join the list, after the seeded ones.
    Star& Of(const msg::basePlayer& profile) {
        auto [entry, isNew] = _byUid.try_emplace(profile.uid());
        if (isNew) {
            entry->second.profile = profile;
            entry->second.bio = profile.bio();
            _order.push_back(profile.uid());
        }
        return entry->second;
    }

    Star& Find(const std::string& uid) {
        const auto star = _byUid.find(uid);
        if (star == _byUid.end()) throw NO_SUCH_STAR;
        return star->second;
    }

    Star* FindByShow(const std::string& showId) {
        for (auto& [uid, star] : _byUid) {
            if (star.show && star.show->showid() == showId) return &star;
        }
        return nullptr;
    }

    const std::vector<std::string>& Order() const { return _order; }
    std::string NextId() { return "f" + std::to_string(++_lastId); }

private:
    std::map<std::string, Star> _byUid;
    std::vector<std::string> _order;
    int _lastId = 0;
};

msg::vtMes StarPostView(const StarPost& post, const std::string& viewerUid) {
    msg::vtMes mes = post.mes;
    mes.set_meslikesnum(post.baseLikes + static_cast<int>(post.likers.size()));
    mes.set_islike(post.likers.contains(viewerUid));
    return mes;
}

bool IsAllSpace(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ServeStars(GameServer& server, Users& users, Presence& presence) {
    auto stars = std::make_shared<Stars>();
    const auto post = [stars](const std::string& starUid, const std::string& id) -> std::vector<StarPost>::iterator {
        auto& feed = stars->Find(starUid).feed;
        const auto found = std::ranges::find_if(feed, [&](const StarPost& p) { return p.mes.mesid() == id; });
        if (found == feed.end()) throw NO_SUCH_STAR_POST;
        return found;
    };
    // As the viewer sees the star: the followers, and where the star is now.
    const auto describe = [&presence](const Star& star, const std::string& viewerUid) {
        msg::StarDSV record;
        record.set_uid(star.profile.uid());
        *record.mutable_base() = star.profile;
        record.set_follownums(star.baseFollowers + static_cast<int>(star.followers.size()));
        record.set_fbio(star.bio);
        if (const auto* occupant = presence.FindOccupant(star.profile.uid())) {
            auto& location = *record.mutable_location();
            location.set_online(true);
            location.set_sceneid(occupant->spaceId);
            location.mutable_spd()->set_spaceid(occupant->spaceId);
            location.mutable_spd()->set_spacename(presence.NameOf(occupant->place, viewerUid));
        }
        return record;
    };

    server.Handle<msg::MsgGetStarsListReq, msg::MsgGetStarsListResp>([=, &users](User& user, const auto&, auto& reply) {
        for (auto& [uid, known] : users.All()) {
            if (known.profile.isstar()) stars->Of(known.profile);
        }
        for (const auto& uid : stars->Order()) *reply.add_allstars() = describe(stars->Find(uid), user.Uid());
    });

    server.Handle<msg::MsgReserveShowReq, msg::MsgReserveShowResp>([=](User& user, const auto& request, auto& reply) {
        for (const auto& uid : request.starids()) {
            const Star& star = stars->Find(uid);
            if (star.show) (*reply.mutable_reserved())[uid] = star.holders.contains(user.Uid()) ? 2 : 1;
        }
    });

    server.Handle<msg::MsgGetShowDetailsReq, msg::MsgGetShowDetailsResp>([=](User&, const auto& request, auto& reply) {
        const Star& star = stars->Find(request.starid());
        if (star.show) *reply.mutable_showsv() = *star.show;
    });

    server.Handle<msg::MsgPayTicketReq, msg::MsgPayTicketResp>([=](User& user, const auto& request, auto& reply) {
        Star* star = stars->FindByShow(request.showid());
        if (!star) throw NO_SUCH_SHOW;
        auto& show = *star->show;
        if (request.buyorrefund()) {
            if (!star->holders.contains(user.Uid())) {
                if (show.ticketremain() <= 0) throw SOLD_OUT;
                star->holders.insert(user.Uid());
                show.set_ticketremain(show.ticketremain() - 1);
            }
        } else {
            if (star->holders.erase(user.Uid()) == 0) throw NOT_RESERVED;
            show.set_ticketremain(show.ticketremain() + 1);
        }
        reply.set_remain(static_cast<int>(show.ticketremain()));
        Log("{} {} a ticket of {}", user.Uid(), request.buyorrefund() ? "reserves" : "gives back", show.showid());
    });

    server.Handle<msg::MsgCheckFollowReq, msg::MsgCheckFollowResp>([=](User& user, const auto& request, auto& reply) {
        reply.set_follow(stars->Find(request.starid()).followers.contains(user.Uid()));
    });

    server.Handle<msg::MsgFollowStarReq, msg::MsgFollowStarResp>([=](User& user, const auto& request, auto&) {
        auto& followers = stars->Find(request.starid()).followers;
        request.follow() ? (void)followers.insert(user.Uid()) : (void)followers.erase(user.Uid());
    });

    server.Handle<msg::MsgGetStarFeelingListReq, msg::MsgGetStarFeelingListResp>(
        [=](User& user, const auto& request, auto& reply) {
            const auto& feed = stars->Find(request.starid()).feed;
            auto end = feed.begin();
            while (end != feed.end() && end->mes.mescreat() < request.lastindex()) ++end;
            const auto begin = end - std::min<std::ptrdiff_t>(STAR_POSTS_PAGE, end - feed.begin());
            for (auto post = begin; post != end; ++post) *reply.add_feelinglist() = StarPostView(*post, user.Uid());
        });

    // Only a star writes, on its own feed.
    server.Handle<msg::MsgCreateStarFeelingReq, msg::MsgCreateStarFeelingResp>(
        [=](User& user, const auto& request, auto& reply) {
            if (!user.profile.isstar()) throw NOT_ALLOWED;
            if (IsAllSpace(request.content())) throw EMPTY_STAR_POST;
            StarPost post;
            post.mes.set_mesid(stars->NextId());
            post.mes.set_mescontent(request.content());
            post.mes.set_mescreat(std::time(nullptr));
            *post.mes.mutable_author() = user.profile;
            stars->Of(user.profile).feed.push_back(post);
            *reply.mutable_singlemes() = StarPostView(post, user.Uid());
            Log("{} posts on the own feed", user.Uid());
        });

    server.Handle<msg::MsgDelStarFeelingReq, msg::MsgDelStarFeelingResp>([=](User& user, const auto& request, auto&) {
        auto& feed = stars->Find(user.Uid()).feed;
        feed.erase(post(user.Uid(), request.mid()));
        Log("{} deletes {} of the own feed", user.Uid(), request.mid());
    });

    server.Handle<msg::MsgLikeStarFeelingReq, msg::MsgLikeStarFeelingResp>([=](User& user, const auto& request, auto&) {
        auto& likers = post(request.sid(), request.mid())->likers;
        request.like() ? (void)likers.insert(user.Uid()) : (void)likers.erase(user.Uid());
    });
}

}  // namespace vantoro::sandbox
