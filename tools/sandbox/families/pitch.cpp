#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include <asio/steady_timer.hpp>
#include <glm/vec2.hpp>

#include "sandbox/families/presence.h"
#include "sandbox/families/rooms.h"
#include "sandbox/families/voice.h"
#include "sandbox/log.h"
#include "sandbox/loop.h"

namespace vantoro::sandbox {
namespace {

inline const Status SIDE_FULL{4560, "这支队伍已经满员啦"};
inline const Status ALREADY_PLAYING{4561, "你已经在球场上了"};
inline const Status NOT_PLAYING{4562, "你不在球场上哦"};
inline const Status NO_PITCH{4563, "这里没有球场"};

constexpr int SIDE_SIZE = 3;
constexpr std::string_view SQUARE_TOWN = "02";
enum class RosterChange { Joined = 1, Left = 2, Refresh = 3 };

/// World units.
struct Spot {
    float x = 0;
    float z = 0;
};

/// The middle of each square's pitch, by colmar; the pitch runs 20 along z and 12 across.
Spot PitchCentre(const Place& square) {
    return square.colmar == "102" ? Spot{9, 25.5f} : Spot{8.14f, 47.5f};
}

/// Where the ball is put for a kick-off, the point from which the clients drop it after a goal.
Spot KickOffSpot(const Place& square) {
    return square.colmar == "102" ? Spot{9, 24.8f} : Spot{8.14f, 49.3f};
}

/// The ball's path: a point for each frame of the clients, at 60 a second.
constexpr int POINTS_A_SECOND = 60;
constexpr auto POINT_TIME = std::chrono::microseconds(1'000'000 / POINTS_A_SECOND);
/// A kick rolls the ball this far in a second and a half, slowing down, unless it meets a line or a goal: far enough
/// to score from the kick-off spot.
constexpr float KICK_UNITS = 12;
constexpr int KICK_POINTS = POINTS_A_SECOND * 3 / 2;
constexpr float HALF_WIDTH = 6;
constexpr float HALF_LENGTH = 10;
/// Of the goal's mouth, and how far the ball goes in behind the line.
constexpr float GOAL_HALF_WIDTH = 1.5f;
constexpr float GOAL_DEPTH = 0.6f;
constexpr float BALL_RADIUS = 0.3f;
/// The clients' roll step turns the ball by 30 degrees.
constexpr float DEGREES_A_ROLL_STEP = 30;
/// After a goal the clients park the ball for 3 s, then drop it onto the kick-off spot and let it settle for 2 s more:
/// it is in play once it lies there, and the kick-off puts it back on its spot in every client once they have let go.
constexpr auto DROP_DELAY = std::chrono::seconds(3);
constexpr auto SETTLE_DELAY = std::chrono::seconds(2);
/// Where those who leave the pitch are put, from its middle: first the spot, then others 1.2 apart between the two
/// corners, two columns east of the touchline and five rows south of the way on.
constexpr glm::vec2 LEAVING_SPOT{8.2f, -3}, LEAVING_FROM{7, -6.6f}, LEAVING_TO{8.2f, -1.8f};
/// The point that tells the clients that the ball is parked after a goal.
constexpr int PARKED = -10000;
/// A player whose pitch reports have not moved by more than this for `STANDING_TIME` stands still. The clients report
/// every tenth of a second, a walker's 0.4 apart, and a walker moves 0.08 in a step.
constexpr float STILL_UNITS = 0.02f;
constexpr auto STANDING_TIME = std::chrono::milliseconds(300);

/// The path of a kick from `from`, along `direction` (of length 1), and whether it ends in a goal: 1 the high-z
/// one, -1 the low one, 0 none. Side and end lines throw the ball back.
struct Kick {
    std::vector<Spot> points;
    std::vector<int> rolls;
    int goal = 0;
};

Kick KickPath(Spot centre, Spot from, Spot direction) {
    Kick kick;
    Spot at = from;
    float rolled = 0;
    float travelled = 0;
    for (int step = 1; step <= KICK_POINTS; ++step) {
        const float t = static_cast<float>(step) / KICK_POINTS;
        // Slowing evenly to a stop.
        const float along = KICK_UNITS * (1 - (1 - t) * (1 - t));
        const float stride = along - travelled;
        travelled = along;
        at.x += direction.x * stride;
        at.z += direction.z * stride;
        if (std::abs(at.x - centre.x) > HALF_WIDTH) {
            const float side = at.x > centre.x ? 1.0f : -1.0f;
            at.x = centre.x + side * (2 * HALF_WIDTH - std::abs(at.x - centre.x));
            direction.x = -direction.x;
        }
        if (kick.goal == 0 && std::abs(at.z - centre.z) > HALF_LENGTH) {
            const float end = at.z > centre.z ? 1.0f : -1.0f;
            if (std::abs(at.x - centre.x) < GOAL_HALF_WIDTH - BALL_RADIUS) {
                kick.goal = static_cast<int>(end);
            } else {
                at.z = centre.z + end * (2 * HALF_LENGTH - std::abs(at.z - centre.z));
                direction.z = -direction.z;
            }
        }
        // In the goal it rolls on into the net.
        const float net = centre.z + static_cast<float>(kick.goal) * (HALF_LENGTH + GOAL_DEPTH);
        const bool inTheNet = kick.goal != 0 && (at.z - net) * static_cast<float>(kick.goal) >= 0;
        if (inTheNet) at.z = net;
        rolled += stride;
        kick.points.push_back(at);
        kick.rolls.push_back(
            2 + static_cast<int>(rolled / BALL_RADIUS * 180 / std::numbers::pi_v<float> / DEGREES_A_ROLL_STEP));
        if (inTheNet) break;
    }
    return kick;
}

/// The pitch of each square: who plays on which side, and its ball. Everyone in the square hears of joins and
/// departures, and a user coming near is told who plays and where the ball lies; from then on, while in the square,
/// the user hears of every kick and goal. Loop thread only.
class Pitches {
public:
    Pitches(Loop& loop, Presence& presence) : _loop(loop), _presence(presence) {
        presence.OnLeave([this](const Presence::Occupant& occupant) {
            Remove(occupant, false);
            if (const auto ball = _balls.find(occupant.spaceId); ball != _balls.end()) {
                ball->second.near.erase(occupant.Uid());
            }
        });
    }

    /// Tells who plays, and where the ball lies.
    void ComeNear(const User& user) {
        const auto& occupant = Square(user);
        auto& ball = BallOf(occupant);
        ball.near.insert(user.Uid());
        user.Send(ball.parked ? ParkedPath() : RestingPath(ball));
        msg::MsgSoccerGroundPush push;
        push.set_index(static_cast<int>(RosterChange::Refresh));
        for (const auto& [uid, isRed] : _sides[occupant.spaceId]) {
            if (const auto* player = _presence.FindOccupant(uid)) *push.add_players() = Listed(*player, isRed);
        }
        if (push.players_size() > 0) user.Send(push);
    }

    void Join(const User& user, bool red, msg::MsgEnterSoccerGroundResp& reply) {
        auto& occupant = Square(user);
        auto& sides = _sides[occupant.spaceId];
        if (sides.contains(user.Uid())) throw ALREADY_PLAYING;
        int taken = 0;
        for (const auto& [_, isRed] : sides) taken += isRed == red ? 1 : 0;
        if (taken >= SIDE_SIZE) throw SIDE_FULL;
        sides[user.Uid()] = red;
        // Red starts in the low-z half, blue in the high one, side by side across the pitch.
        const Spot centre = PitchCentre(occupant.place);
        const Spot start{centre.x + 3.0f * static_cast<float>(taken - 1), centre.z + (red ? -4.0f : 4.0f)};
        occupant.state.set_posx(Thousandths(start.x));
        occupant.state.set_posy(Thousandths(start.z));
        reply.set_groundid(GroundOf(occupant.spaceId));
        reply.set_posx(occupant.state.posx());
        reply.set_posy(occupant.state.posy());
        Log("{} plays for {} in {}", user.Uid(), red ? "red" : "blue", occupant.spaceId);
        Tell(occupant.spaceId, RosterChange::Joined, Listed(occupant, red));
    }

    void Quit(const User& user, msg::MsgQuitSoccerGroundResp& reply) {
        auto& occupant = Square(user);
        if (!_sides[occupant.spaceId].contains(user.Uid())) throw NOT_PLAYING;
        Remove(occupant, true);
        reply.set_groundid(GroundOf(occupant.spaceId));
        reply.set_posx(occupant.state.posx());
        reply.set_posy(occupant.state.posy());
    }

    /// Whether the user plays in the match of that ground id.
    bool Plays(const User& user, const std::string& groundId) const {
        const auto* occupant = _presence.FindOccupant(user.Uid());
        if (!occupant || GroundOf(occupant->spaceId) != groundId) return false;
        const auto sides = _sides.find(occupant->spaceId);
        return sides != _sides.end() && sides->second.contains(user.Uid());
    }

    bool IsPlaying(const std::string& uid) const {
        return std::ranges::any_of(_sides, [&](const auto& entry) { return entry.second.contains(uid); });
    }

    /// Passed on as one position sample.
    void Move(const User& user, const msg::easyPos& sample) {
        auto& occupant = Square(user);
        if (!_sides[occupant.spaceId].contains(user.Uid())) throw NOT_PLAYING;
        const Spot at{static_cast<float>(sample.posx()) / 1000, static_cast<float>(sample.posy()) / 1000};
        auto& pose = _poses[user.Uid()];
        if (!pose || Apart(pose->at, at) > STILL_UNITS) pose = Pose{at, std::chrono::steady_clock::now()};
        google::protobuf::RepeatedPtrField<msg::easyPos> samples;
        *samples.Add() = sample;
        _presence.Move(occupant, samples);
    }

    /// Kicks the ball away from the player who ran into it. A parked ball, after a goal, is not there to kick. A
    /// client tells of every touch, also of the ball that comes to a player who stands still: dropped onto her after
    /// a goal, put back on its spot by the kick-off, or rolling against her. That ball goes on as it was, or a pair
    /// standing by the spot would score again at every kick-off, and two standing together would pass it between them.
    void Hit(const User& user, const msg::ballTrail& hitpoint) {
        auto& occupant = Square(user);
        auto& ball = BallOf(occupant);
        if (ball.parked || StandsStillAt(user.Uid(), hitpoint)) return;
        const Spot from = ball.Now();
        Spot direction{from.x - static_cast<float>(hitpoint.hitpointx()) / 1000,
                       from.z - static_cast<float>(hitpoint.hitpointy()) / 1000};
        const float length = std::hypot(direction.x, direction.z);
        direction = length > 0.001f ? Spot{direction.x / length, direction.z / length} : Spot{0, 1};
        Kick kick = KickPath(PitchCentre(occupant.place), from, direction);
        ball.path = kick.points;
        ball.started = std::chrono::steady_clock::now();
        msg::MsgSoccerBallPush push;
        for (const Spot& point : kick.points) {
            auto& trail = *push.add_trails();
            trail.set_hitpointx(Thousandths(point.x));
            trail.set_hitpointy(Thousandths(point.z));
        }
        for (const int roll : kick.rolls) push.add_frames(roll);
        TellNear(ball, push);
        ball.timer->cancel();
        if (kick.goal == 0) return;
        // The high-z goal is the one that red, starting in the low half, attacks.
        const bool red = kick.goal > 0;
        ball.timer->expires_after(POINT_TIME * static_cast<int>(kick.points.size()));
        ball.timer->async_wait([this, spaceId = occupant.spaceId, red](std::error_code error) {
            if (!error) Score(spaceId, red);
        });
    }

private:
    /// A player's last pitch report, and when it last moved.
    struct Pose {
        Spot at;
        std::chrono::steady_clock::time_point moved;
    };

    static float Apart(Spot a, Spot b) { return std::hypot(a.x - b.x, a.z - b.z); }

    /// Whether the player touches the ball where her reports have stood for a while. Without reports, as from a client
    /// that sends none, every touch kicks.
    bool StandsStillAt(const std::string& uid, const msg::ballTrail& hitpoint) const {
        const auto pose = _poses.find(uid);
        if (pose == _poses.end() || !pose->second) return false;
        const Spot at{static_cast<float>(hitpoint.hitpointx()) / 1000, static_cast<float>(hitpoint.hitpointy()) / 1000};
        return Apart(pose->second->at, at) <= STILL_UNITS &&
               std::chrono::steady_clock::now() - pose->second->moved >= STANDING_TIME;
    }

    /// The match's id, which names its voice channel too.
    static std::string GroundOf(const std::string& spaceId) { return "pitch-" + spaceId; }

    struct Ball {
        /// The last path, of which the point for the time since `started` is where the ball is.
        std::vector<Spot> path;
        std::chrono::steady_clock::time_point started;
        /// From a goal until the clients drop the ball onto its spot.
        bool parked = false;
        Place square;
        /// Those who have come near the pitch since they came into the square, who hear of the ball.
        std::set<std::string> near;
        std::unique_ptr<asio::steady_timer> timer;

        Spot Now() const {
            const auto points = (std::chrono::steady_clock::now() - started) / POINT_TIME;
            return path[std::min<std::size_t>(static_cast<std::size_t>(points), path.size() - 1)];
        }
    };

    Ball& BallOf(const Presence::Occupant& occupant) {
        auto [found, made] = _balls.try_emplace(occupant.spaceId);
        Ball& ball = found->second;
        if (made) {
            ball.square = occupant.place;
            ball.path = {KickOffSpot(occupant.place)};
            ball.timer = std::make_unique<asio::steady_timer>(_loop.Context());
        }
        return ball;
    }

    static msg::MsgSoccerBallPush RestingPath(const Ball& ball) {
        const Spot at = ball.Now();
        msg::MsgSoccerBallPush push;
        auto& trail = *push.add_trails();
        trail.set_hitpointx(Thousandths(at.x));
        trail.set_hitpointy(Thousandths(at.z));
        push.add_frames(1);
        return push;
    }

    static msg::MsgSoccerBallPush ParkedPath() {
        msg::MsgSoccerBallPush push;
        auto& trail = *push.add_trails();
        trail.set_hitpointx(PARKED);
        trail.set_hitpointy(PARKED);
        push.add_frames(1);
        return push;
    }

    /// Once the ball has rolled into the goal: the goal; the ball back on its spot when the clients drop it there, to
    /// be kicked from then on; and the kick-off once they have let it settle, unless somebody kicked it first.
    void Score(const std::string& spaceId, bool red) {
        auto& ball = _balls.at(spaceId);
        ball.parked = true;
        msg::MsgSoccerGoalPush goal;
        goal.set_red(red);
        Log("a goal for {} in {}", red ? "red" : "blue", spaceId);
        TellNear(ball, goal);
        ball.timer->expires_after(DROP_DELAY);
        ball.timer->async_wait([this, spaceId](std::error_code error) {
            if (error) return;
            auto& dropped = _balls.at(spaceId);
            dropped.parked = false;
            dropped.path = {KickOffSpot(dropped.square)};
            dropped.started = std::chrono::steady_clock::now();
            dropped.timer->expires_after(SETTLE_DELAY);
            dropped.timer->async_wait([this, spaceId](std::error_code settled) {
                if (!settled) TellNear(_balls.at(spaceId), RestingPath(_balls.at(spaceId)));
            });
        });
    }

    void TellNear(const Ball& ball, const IMessage& message) {
        for (const auto& uid : ball.near) {
            const auto* present = _presence.FindOccupant(uid);
            if (present && present->user) present->user->Send(message);
        }
    }

    Presence::Occupant& Square(const User& user) {
        Presence::Occupant* occupant = _presence.FindOccupant(user.Uid());
        if (!occupant || !occupant->isShown) throw NOT_IN_A_SPACE;
        if (occupant->place.town != SQUARE_TOWN) throw NO_PITCH;
        return *occupant;
    }

    static msg::soccerPlayer Listed(const Presence::Occupant& occupant, bool isRed) {
        msg::soccerPlayer player;
        *player.mutable_player() = occupant.state;
        player.set_isred(isRed);
        return player;
    }

    /// Off the pitch, beside its east touchline and clear of whoever stands there, as newcomers are placed; the one who
    /// asked goes there, one who left the square only leaves the roster.
    void Remove(const Presence::Occupant& occupant, bool placeBeside) {
        const auto sides = _sides.find(occupant.spaceId);
        if (sides == _sides.end() || !sides->second.erase(occupant.Uid())) return;
        _poses.erase(occupant.Uid());
        msg::soccerPlayer player = Listed(occupant, false);
        if (placeBeside) {
            const Spot at = LeavingSpot(occupant);
            player.mutable_player()->set_posx(Thousandths(at.x));
            player.mutable_player()->set_posy(Thousandths(at.z));
            auto* moved = _presence.FindOccupant(occupant.Uid());
            moved->state.set_posx(player.player().posx());
            moved->state.set_posy(player.player().posy());
        }
        Log("{} leaves the pitch in {}", occupant.Uid(), occupant.spaceId);
        Tell(occupant.spaceId, RosterChange::Left, player);
    }

    /// The first of the leaving places that nobody stands near, or the roomiest.
    Spot LeavingSpot(const Presence::Occupant& occupant) const {
        const Spot centre = PitchCentre(occupant.place);
        const glm::vec2 middle(centre.x, centre.z);
        const auto places = Presence::PlacesAround(middle + LEAVING_SPOT, middle + LEAVING_FROM, middle + LEAVING_TO);
        const glm::vec2 at = _presence.FreePlaceIn(occupant.spaceId, places);
        return {at.x, at.y};
    }

    void Tell(const std::string& spaceId, RosterChange change, const msg::soccerPlayer& player) const {
        msg::MsgSoccerGroundPush push;
        push.set_index(static_cast<int>(change));
        *push.add_players() = player;
        for (const auto& uid : _presence.PresentIn(spaceId)) {
            const auto* present = _presence.FindOccupant(uid);
            if (present && present->user) present->user->Send(push);
        }
    }

    Loop& _loop;
    Presence& _presence;
    /// By space id.
    std::map<std::string, Ball> _balls;
    /// By space id, then uid: true for red.
    std::map<std::string, std::map<std::string, bool>> _sides;
    /// By uid, of those who play.
    std::map<std::string, std::optional<Pose>> _poses;
};

}  // namespace

void ServePitch(GameServer& server, Presence& presence, Loop& loop, VoiceChannels& channels, Rooms& rooms) {
    auto pitches = std::make_shared<Pitches>(loop, presence);
    rooms.KeepApart([pitches](const Presence::Occupant& occupant) { return pitches->IsPlaying(occupant.Uid()); });
    channels.Add([pitches](const User& user, const std::string& channel) { return pitches->Plays(user, channel); });
    // Every space answers; only a square's has a pitch to tell of.
    server.Handle<msg::MsgEnterSGRangeReq, msg::MsgEnterSGRangeResp>(
        [pitches, &presence](User& user, const auto&, auto&) {
            const auto* occupant = presence.FindOccupant(user.Uid());
            if (occupant && occupant->isShown && occupant->place.town == SQUARE_TOWN) pitches->ComeNear(user);
        });
    server.Handle<msg::MsgEnterSoccerGroundReq, msg::MsgEnterSoccerGroundResp>(
        [pitches, &rooms](User& user, const auto& request, auto& reply) {
            pitches->Join(user, request.red(), reply);
            rooms.Remove(user.Uid());
        });
    server.Handle<msg::MsgQuitSoccerGroundReq, msg::MsgQuitSoccerGroundResp>(
        [pitches](User& user, const auto&, auto& reply) { pitches->Quit(user, reply); });
    server.Handle<msg::MsgSoccerMoveReq, msg::MsgSoccerMoveResp>(
        [pitches](User& user, const auto& request, auto&) { pitches->Move(user, request.sm()); });
    server.Handle<msg::MsgSoccerHitReq, msg::MsgSoccerHitResp>(
        [pitches](User& user, const auto& request, auto&) { pitches->Hit(user, request.hitpoint()); });
}

}  // namespace vantoro::sandbox
