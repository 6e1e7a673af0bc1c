#include "sandbox/families/friends.h"

namespace vantoro::sandbox {
namespace {

/// Records that come with the list itself; the client pages in the others.
constexpr int FULL_RECORDS = 10;
constexpr int LARGEST_PAGE = 20;
constexpr int FRIENDS = 1;
const Status TOO_MANY{4400, "一次最多查询20人"};

msg::friendPlayer Describe(const User& user, std::int64_t since, Presence& presence, const std::string& viewerUid) {
    msg::friendPlayer record;
    *record.mutable_base() = user.profile;
    record.set_relation(FRIENDS);
    record.set_brtimestamp(since);
    auto& location = *record.mutable_location();
    location.set_online(user.IsOnline());
    if (user.IsOnline()) {
        const Presence::Occupant* occupant = presence.FindOccupant(user.Uid());
        const Place place = occupant ? occupant->place : Presence::HomeOf(user.Uid());
        location.set_sceneid(place.Id());
        location.mutable_spd()->set_spaceid(location.sceneid());
        location.mutable_spd()->set_spacename(presence.NameOf(place, viewerUid));
    }
    return record;
}

}  // namespace

void ServeFriends(GameServer& server, Users& users, Presence& presence) {
    server.Handle<msg::MsgGetMyFriendsReq, msg::MsgGetMyFriendsResp>(
        [&users, &presence](User& user, const msg::MsgGetMyFriendsReq&, msg::MsgGetMyFriendsResp& reply) {
            for (const auto& [uid, since] : user.friends) {
                const User* other = users.Find(uid);
                if (!other) continue;
                if (reply.friendlist_size() < FULL_RECORDS) {
                    *reply.add_friendlist() = Describe(*other, since, presence, user.Uid());
                } else {
                    reply.add_frienduids(uid);
                }
            }
        });
    server.Handle<msg::MsgGetPlayersReq, msg::MsgGetPlayersResp>(
        [&users, &presence](User& user, const msg::MsgGetPlayersReq& request, msg::MsgGetPlayersResp& reply) {
            if (request.friends_size() > LARGEST_PAGE) throw TOO_MANY;
            for (const auto& uid : request.friends()) {
                const auto since = user.friends.find(uid);
                const User* other = users.Find(uid);
                if (since != user.friends.end() && other) {
                    *reply.add_friendlist() = Describe(*other, since->second, presence, user.Uid());
                }
            }
        });
}

}  // namespace vantoro::sandbox
