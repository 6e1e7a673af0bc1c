#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "sandbox/game_server.h"
#include "sandbox/users.h"

namespace vantoro::sandbox {

class Loop;
class Rooms;
class VoiceChannels;

inline const Status UNKNOWN_SPACE{4554, "这里去不了哦"};
inline const Status NOT_IN_A_SPACE{4555, "还没有进入这里"};
inline const Status NOT_ALLOWED{4403, "你还不能这样做哦"};

/// A length or an angle in the wire's thousandths, cut toward zero.
inline int Thousandths(float value) {
    return static_cast<int>(value * 1000);
}

/// A length or an angle in the wire's thousandths, rounded to the nearest.
inline int RoundedThousandths(float value) {
    return static_cast<int>(std::lround(value * 1000));
}

/// A space that can be entered. Its id is "colmar-town-space", the space being all that follows the second "-".
struct Place {
    std::string colmar;
    std::string town;
    std::string space;

    std::string Id() const { return colmar + "-" + town + "-" + space; }
};

/// Who is in which space, where they stand and what they are doing, users and residents alike. It tells everyone who
/// is shown in a space of those who come, move, change and go there. Loop thread only.
///
///     Presence::Occupant& ann = presence.Enter(user.profile, &user, *presence.FindPlace("101-02-02"));
///     presence.Show(ann);  // after the ready step: ann gets the player list, the others get ann
class Presence {
public:
    struct Occupant {
        /// The profile, the latest position and the state blocks, as newcomers get them.
        msg::playerDSV state;
        /// Null for a resident.
        const User* user = nullptr;
        Place place;
        std::string spaceId;
        /// Has been announced to the others in the space, which happens once it is ready.
        bool isShown = false;
        bool watchesMap = false;

        const std::string& Uid() const { return state.base().uid(); }
    };

    explicit Presence(Users& users);
    Presence(const Presence&) = delete;

    /// The space that an id names, spelled as the server spells it: the space ids of squares and coffee shops are
    /// fixed, and every home is in the same colmar. Nothing when there is no such space.
    std::optional<Place> FindPlace(std::string_view id);
    static Place HomeOf(const std::string& uid);
    /// As the user with that uid sees it.
    std::string NameOf(const Place& place, const std::string& viewerUid);

    /// Where newcomers to the space stand, in world x and z, in the order in which they are taken: the spawn point
    /// first, then the places of its spawn area, the nearest first, each a little more than an avatar's width from the
    /// next, then those of the free floor around the area, in the same order.
    static std::vector<glm::vec2> SpawnPlaces(const Place& place);
    /// The spot, then the points of a grid through it that lie between the two corners, in the same order and as far
    /// apart as the spawn places.
    static std::vector<glm::vec2> PlacesAround(glm::vec2 spot, glm::vec2 from, glm::vec2 to);
    /// The places and the points between them, a quarter of a gap apart, where the places of a square of the grid, or
    /// the two at the ends of its side, enclose them: where a newcomer may stand once every place is taken. The nearest
    /// the first place first.
    static std::vector<glm::vec2> PointsAmong(const std::vector<glm::vec2>& places);
    /// The first of the places that nobody in the space stands near, or the roomiest when there is none, as for a
    /// newcomer.
    glm::vec2 FreePlaceIn(const std::string& spaceId, const std::vector<glm::vec2>& places) const;

    /// Leaves any other space first. The occupant stands at the first of the space's spawn places that nobody stands
    /// near, or, when there is none, at the point among them with the most room, until it moves.
    Occupant& Enter(const msg::basePlayer& profile, const User* user, const Place& place);
    /// Sends the newcomer everyone shown in its space, itself included, and announces it to them.
    void Show(Occupant& occupant);
    /// Tells the others, if they were told of its coming. Nothing for a uid that is in no space.
    void Leave(const std::string& uid);
    /// Someone is leaving their space, for another or for none; the listener is told before the others are.
    void OnLeave(std::function<void(const Occupant&)> listener) { _onLeave.push_back(std::move(listener)); }
    /// Keeps the last sample and passes all of them on.
    void Move(Occupant& occupant, const google::protobuf::RepeatedPtrField<msg::easyPos>& samples);
    /// Replaces the block of the same kind and key, or adds it, and passes it on. The animation and busy blocks also
    /// set the action and scene states.
    void Change(Occupant& occupant, const msg::simpleSyncBlock& block);
    /// Takes the user's profile anew, and tells the others when they know of the user.
    void Refresh(const User& user);
    /// Starts or stops the feed of map positions for the occupant's space.
    void WatchMap(Occupant& occupant, bool watch);

    /// Sends the message to everyone else shown in the occupant's space, when the occupant is shown there.
    void TellOthers(const Occupant& about, const IMessage& message) const;

    Occupant* FindOccupant(const std::string& uid);
    /// Everyone who has entered the space, shown or not.
    std::vector<std::string> PresentIn(const std::string& spaceId) const;
    /// Whoever else sits on that place of that seat in the space, by the animation blocks.
    const Occupant* SeatedAt(const std::string& spaceId, const std::string& seat, int group,
                             const std::string& exceptUid) const;
    /// Called with a space's id whenever somebody is shown there or leaves it.
    void WatchCounts(std::function<void(const std::string& spaceId)> watcher) {
        _countWatchers.push_back(std::move(watcher));
    }
    /// Everyone shown in the space, with their uids.
    std::vector<msg::easyPos> MapOf(const std::string& spaceId) const;
    /// The states of everyone shown in the space.
    std::vector<msg::playerDSV> PlayersIn(const std::string& spaceId) const;
    /// Of those who have entered the space.
    int CountIn(const std::string& spaceId) const;
    /// In every space of the colmar.
    int CountOnIsland(const std::string& colmar) const;

private:
    struct Space {
        std::map<std::string, Occupant*> present;
        /// Shown users, who are told of the others.
        std::set<Occupant*> listeners;
        std::set<Occupant*> mapWatchers;
    };

    static glm::vec2 FreePlace(const Space& space, const std::vector<glm::vec2>& places);

    void SendToOthers(const Space& space, const Occupant& about, const IMessage& message) const;
    void SendToMapWatchers(const Space& space, const Occupant& about, int posX, int posY) const;

    void CountChanged(const std::string& spaceId) const;

    Users& _users;
    std::vector<std::function<void(const Occupant&)>> _onLeave;
    std::vector<std::function<void(const std::string&)>> _countWatchers;
    /// By uid.
    std::unordered_map<std::string, Occupant> _occupants;
    /// By space id; a space is dropped once it is empty.
    std::map<std::string, Space> _spaces;
};

/// Want-enter, leave, enter and ready: the four steps of a change of space.
void ServeSpaces(GameServer& server, Presence& presence);
/// Position samples and state blocks, passed on to the others in the space, and the busy state of users whose client
/// is in the background. Whoever sits down at a chat seat leaves its team room.
void ServePositions(GameServer& server, Presence& presence, Rooms& rooms);
/// Renting tents, their details, giving them up and sending visitors out.
void ServeTents(GameServer& server, Presence& presence);
/// The football pitch of each square: coming near it, joining and leaving a side, the players' moves, the ball with its
/// kicks, goals and kick-offs, and the match's voice channel, named by its ground id, for its players. Whoever joins a
/// side leaves its team room.
void ServePitch(GameServer& server, Presence& presence, Loop& loop, VoiceChannels& channels, Rooms& rooms);
/// The map's position feed and the head counts of islands and spaces.
void ServeMap(GameServer& server, Presence& presence);
/// Chat bubbles, passed on to the others in the sender's space and never back to the sender.
void ServeBubbles(GameServer& server, Presence& presence);
/// Moods, kept in the profile and passed on to the others in the sender's space.
void ServeMoods(GameServer& server, Users& users, Presence& presence);
/// Do-not-disturb, which follows the user from space to space and is passed on to the others there.
void ServeDoNotDisturb(GameServer& server, Presence& presence);
/// The stages of the coffee shops and tents: who hears them, who stands on them (three at most), their lock and reset.
/// Another user may be moved only by a privileged one. Whoever goes on a stage leaves its team room.
void ServeStage(GameServer& server, Users& users, Presence& presence, VoiceChannels& channels, Rooms& rooms);
/// The message board of each space, with its tabs, pages, likes and deletions. Boards start with posts of the
/// residents, and are not kept across runs.
void ServeBoard(GameServer& server, Presence& presence);
/// The stars with their shows, tickets, followers and feeds. Users whose profile marks them as stars join the list and
/// write on their own feed. Nothing is kept across runs.
void ServeStars(GameServer& server, Users& users, Presence& presence);
/// Pushes the tents, benches and other props of every space after each handshake, before the first enter reply, when
/// there are any.
void ServeConfiguration(GameServer& server);
/// What the configuration push carries.
const msg::MsgDynamicConfigPush& DynamicConfig();

}  // namespace vantoro::sandbox
