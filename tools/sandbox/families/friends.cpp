/*
 * Serves friend lists, friend requests and their answers, the end of a friendship, and the
 * question who is in a home. Lists and relation pushes take their records from `Describe`, which
 * marks each as a friendship; the pushes then overwrite that relation. A request is stored under
 * an id that goes out in a push, and the answer must bring the id back, so asking and answering
 * share one map. The friendships themselves are read from `user.friends` and changed through
 * `Befriend` and `Unfriend`.
 */
#include "sandbox/families/friends.h"

#include <ctime>

#include "sandbox/log.h"

namespace vantoro::sandbox {
namespace {

/// Records that come with the list itself; the client pages in the others.
constexpr int FULL_RECORDS = 10;
constexpr int LARGEST_PAGE = 20;
constexpr int FRIENDS = 1;
/// Told to the side that did not end the friendship.
constexpr int ENDED = 3;
constexpr char HOME_PREFIX[] = "01-01-";
const Status TOO_MANY{4400, "一次最多查询20人"};
const Status NO_SUCH_USER{4406, "找不到这个居民"};
const Status ALREADY_FRIENDS{4407, "你们已经是好友了"};
const Status NOT_YOURSELF{4408, "不能加自己为好友哦"};
const Status NO_SUCH_APPLICATION{4409, "这个好友申请已失效"};
const Status NOT_FRIENDS{4410, "你们还不是好友"};

/// An application that waits for its answer.
struct Application {
    std::string from;
    std::string to;
};

// Builds the record of `user` for the reader `viewerUid`. The relation is preset to friends, so a
// caller that means another one must set it afterwards.
msg::friendPlayer Describe(const User& user, std::int64_t since, Presence& presence, const std::string& viewerUid) {
    msg::friendPlayer record;
    *record.mutable_base() = user.profile;
    record.set_relation(FRIENDS);
    record.set_brtimestamp(since);
    auto& location = *record.mutable_location();
    location.set_online(user.IsOnline());
    // For an offline user the scene and space fields stay unset.
    if (user.IsOnline()) {
        const Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        const Place place = occupant ? occupant->place : Presence::HomeOf(user.Uid());
        location.set_sceneid(place.Id());
        location.mutable_spd()->set_spaceid(location.sceneid());
        location.mutable_spd()->set_spacename(presence.NameOf(place, viewerUid));
    }
    return record;
}

/// Tells each side, if online, of the relation between the two, the other's record first.
void PushRelation(User& one, User& other, int relation, Presence& presence) {
    const std::int64_t now = std::time(nullptr);
    // The first round sends to `one` about `other`, the second the reverse. The pairs hold
    // pointers, so the users are not copied.
    for (auto [to, about] : {std::pair(&one, &other), std::pair(&other, &one)}) {
        msg::MsgFollowUApplyPush push;
        auto& record = *push.add_newrelationlist() = Describe(*about, now, presence, to->Uid());
        record.set_relation(relation);
        auto& self = *push.add_newrelationlist() = Describe(*to, now, presence, to->Uid());
        self.set_relation(relation);
        to->Send(push);
    }
}

// Finds the user whom a request names, or throws. The self check compares addresses, so it counts
// on `Find` returning the same object that the handler was given.
User& Other(Users& users, const User& user, const std::string& uid) {
    User* other = users.Find(uid);
    if (!other) throw NO_SUCH_USER;
    if (other == &user) throw NOT_YOURSELF;
    return *other;
}

}  // namespace

void ServeFriends(GameServer& server, Users& users, Presence& presence) {
    server.Handle<msg::MsgGetMyFriendsReq, msg::MsgGetMyFriendsResp>(
        [&users, &presence](User& user, const msg::MsgGetMyFriendsReq&, msg::MsgGetMyFriendsResp& reply) {
            for (const auto& [uid, since] : user.friends) {
                const User* other = users.Find(uid);
                if (!other) continue;
                // A friend whose user is not found takes up no place: of 13 friends with one
                // missing, 10 come as records and 2 as uids.
                if (reply.friendlist_size() < FULL_RECORDS) {
                    *reply.add_friendlist() = Describe(*other, since, presence, user.Uid());
                } else {
                    reply.add_frienduids(uid);
                }
            }
        });
    server.Handle<msg::MsgGetPlayersReq, msg::MsgGetPlayersResp>(
        [&users, &presence](User& user, const msg::MsgGetPlayersReq& request, msg::MsgGetPlayersResp& reply) {
            // Exactly 20 uids pass; 21 refuse the whole request before any record is built.
            if (request.friends_size() > LARGEST_PAGE) throw TOO_MANY;
            for (const auto& uid : request.friends()) {
                const auto since = user.friends.find(uid);
                const User* other = users.Find(uid);
                // Uids that are not the caller's friends are skipped without an error, so the
                // reply can be shorter than the request.
                if (since != user.friends.end() && other) {
                    *reply.add_friendlist() = Describe(*other, since->second, presence, user.Uid());
                }
            }
        });

    // By id. Kept while the sandbox runs.
    auto applications = std::make_shared<std::map<std::string, Application>>();
    // Shared ownership, because the handlers outlive this function. The count goes up before use,
    // so the first id is "apply-1", and erasing an application does not free its id.
    auto nextApplication = std::make_shared<int>(0);
    server.Handle<msg::MsgFollowUReq, msg::MsgFollowUResp>(
        [&users, applications, nextApplication](User& user, const msg::MsgFollowUReq& request, msg::MsgFollowUResp&) {
            User& other = Other(users, user, request.targetid());
            if (user.friends.contains(other.Uid())) throw ALREADY_FRIENDS;
            const std::string id = "apply-" + std::to_string(++*nextApplication);
            (*applications)[id] = {user.Uid(), other.Uid()};
            Log("{} asks {} to be friends ({})", user.Uid(), other.Uid(), id);
            msg::MsgFollowUPush push;
            push.set_applyid(id);
            push.set_originid(user.Uid());
            other.Send(push);
        });
    server.Handle<msg::MsgFollowUApplyReq, msg::MsgFollowUApplyResp>(
        [&users, &presence, applications](User& user, const msg::MsgFollowUApplyReq& request,
                                          msg::MsgFollowUApplyResp&) {
            const auto found = applications->find(request.applyid());
            // Only the one who was asked may answer.
            if (found == applications->end() || found->second.to != user.Uid()) throw NO_SUCH_APPLICATION;
            User* applicant = users.Find(found->second.from);
            // A refusal uses the application up too, so a second answer to the same id gets
            // `NO_SUCH_APPLICATION`. The applicant is looked up before this because the erase
            // invalidates `found`.
            applications->erase(found);
            if (!applicant || !request.apply()) return;
            // Two who asked each other at once may both say yes: the first yes made them friends already.
            if (user.friends.contains(applicant->Uid())) throw ALREADY_FRIENDS;
            users.Befriend(user, *applicant);
            Log("{} and {} are friends", user.Uid(), applicant->Uid());
            PushRelation(user, *applicant, FRIENDS, presence);
        });
    server.Handle<msg::MsgUnfollowUReq, msg::MsgUnfollowUResp>(
        [&users, &presence](User& user, const msg::MsgUnfollowUReq& request, msg::MsgUnfollowUResp&) {
            User& other = Other(users, user, request.targetid());
            if (!user.friends.contains(other.Uid())) throw NOT_FRIENDS;
            users.Unfriend(user, other);
            Log("{} and {} are no longer friends", user.Uid(), other.Uid());
            // Only the other side gets this push, with a single record about the user who ended it
            // and 0 as the start time.
            msg::MsgFollowUApplyPush push;
            *push.add_newrelationlist() = Describe(user, 0, presence, other.Uid());
            push.mutable_newrelationlist(0)->set_relation(ENDED);
            other.Send(push);
        });
    server.Handle<msg::MsgGetHouseReq, msg::MsgGetHouseResp>(
        [&presence](User&, const msg::MsgGetHouseReq& request, msg::MsgGetHouseResp& reply) {
            if (!request.targetid().starts_with(HOME_PREFIX)) throw UNKNOWN_SPACE;
            // `sizeof` counts the closing null character, so 7 - 1 = 6 characters are cut:
            // "01-01-42" gives the uid "42".
            const Place home = Presence::HomeOf(request.targetid().substr(sizeof HOME_PREFIX - 1));
            for (const auto& player : presence.PlayersIn(home.Id())) *reply.add_playerlist() = player;
        });
}

}  // namespace vantoro::sandbox
