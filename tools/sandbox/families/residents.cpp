/*
 * Puts simulated walkers on fixed closed routes and moves them on with a repeating timer. The
 * constructor gives each walker a route, a start point and a place in the shared presence, entered
 * without a user. After Start, Schedule and its timer callback take turns: each expiry runs Walk,
 * which hands every walker that is still its own occupant to WalkOn, then arms the timer again.
 * WalkOn reports the movement as samples and changes the animation block when a rest begins or
 * ends.
 */
#include "sandbox/families/residents.h"

#include <array>
#include <cmath>
#include <numbers>

#include <asio/steady_timer.hpp>
#include <glm/glm.hpp>

namespace vantoro::sandbox {
namespace {

/// A client samples its avatar on every fixed step.
constexpr float FIXED_STEP_SECONDS = 0.02f;
// 4 units a second times 0.02 s gives 0.08 units a sample, so a full step of ten samples covers
// 0.8.
constexpr float SAMPLE_DISTANCE = Residents::SPEED * FIXED_STEP_SECONDS;
constexpr int BASIC_BLOCK_TYPE = 2, BASIC_BLOCK_KEY = 1, IDLE = 0, WALKING = 1;

constexpr std::array NAMES{"小满", "阿橙", "团子", "木木", "星河", "糖糖",
                           "阿青", "豆豆", "小鹿", "暖阳", "栗子", "一一"};
/// The rows of the character model table, boys at even ids.
constexpr int FIRST_MODEL = 100, MODELS = 6;

struct Waypoint {
    glm::vec2 at;  // world x and z
    /// Steps to stand there before walking on.
    int rest = 0;
};

// Angle 0 lies at +z, and clockwise turns towards +x first. With 12 points, points 0 and 6 get a
// rest of ten steps, so walkers pause at opposite ends of the ring.
std::vector<Waypoint> Ring(glm::vec2 centre, float radius, bool clockwise, int points) {
    std::vector<Waypoint> ring;
    for (int point = 0; point < points; ++point) {
        const float angle = (clockwise ? 1.0f : -1.0f) * static_cast<float>(point) * 2 * std::numbers::pi_v<float> /
                            static_cast<float>(points);
        ring.push_back(
            {centre + radius * glm::vec2(std::sin(angle), std::cos(angle)), point % (points / 2) == 0 ? 10 : 0});
    }
    return ring;
}

/// In [0, 360), 0 facing +z and 90 facing +x.
float YawOf(glm::vec2 direction) {
    // x comes first in atan2 so that 0 faces +z; direction (-1, 0) gives -90, which is returned as
    // 270.
    const float degrees = std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360 : degrees;
}

msg::basePlayer ProfileOf(int index) {
    msg::basePlayer profile;
    profile.set_uid("resident-" + std::to_string(index + 1));
    // Names repeat after twelve residents with a number added: index 12 is resident-13, takes the
    // first name again with "2" after it, and gets model 100.
    const int round = index / static_cast<int>(NAMES.size());
    profile.set_nickname(std::string(NAMES[index % NAMES.size()]) + (round ? std::to_string(round + 1) : ""));
    profile.set_model(FIRST_MODEL + index % MODELS);
    profile.set_gender(profile.model() % 2 == 0 ? 1 : 2);
    profile.set_idcard(100 + index);
    profile.set_bio("在广场散散步");
    return profile;
}

msg::simpleSyncBlock AnimationBlock(const std::string& uid, int state) {
    msg::simpleSyncBlock block;
    block.set_ssbtype(BASIC_BLOCK_TYPE);
    block.set_key(BASIC_BLOCK_KEY);
    block.set_value(state);
    block.set_originid(uid);
    return block;
}

/// A closed walk along the paths or round the plaza of the spring square, clear of lamps and planters and of the
/// place where newcomers stand.
struct Route {
    std::vector<Waypoint> waypoints;
};

const std::vector<Route>& Routes();

}  // namespace

struct Residents::Walker {
    std::string uid;
    // Points into the static list from Routes(), which stays unchanged once built.
    const Route* route;
    /// The waypoint walked to.
    std::size_t next;
    glm::vec2 at;
    float yaw;
    int restSteps = 0;
};

/// Keeps Asio out of the header.
struct Residents::Timer : asio::steady_timer {
    using asio::steady_timer::steady_timer;
};

Residents::Residents(Loop& loop, Presence& presence, int count)
    : _presence(presence), _timer(std::make_unique<Timer>(loop.Context())) {
    const Place square = *presence.FindPlace(SQUARE);
    const auto& routes = Routes();
    for (int index = 0; index < count; ++index) {
        // With five routes, index 7 takes route 2 and leg 1, from (24.7, 12) to (23.3, 12). The
        // fraction of 7 * 0.618 is 0.326, so it starts near x = 24.24 with yaw 270.
        const Route& route = routes[index % routes.size()];
        // Spread along their route, at a different point of a leg each.
        const std::size_t leg = (index / routes.size()) % route.waypoints.size();
        const std::size_t next = (leg + 1) % route.waypoints.size();
        const float along = std::fmod(static_cast<float>(index) * 0.618f, 1.0f);
        const glm::vec2 from = route.waypoints[leg].at, to = route.waypoints[next].at;
        Walker walker{ProfileOf(index).uid(), &route, next, glm::mix(from, to, along), YawOf(to - from)};

        Presence::Occupant& occupant = presence.Enter(ProfileOf(index), nullptr, square);
        // Pose and walking block are set before Show, so they are in place once the resident is
        // shown.
        occupant.state.set_posx(Thousandths(walker.at.x));
        occupant.state.set_posy(Thousandths(walker.at.y));
        occupant.state.set_rotation(Thousandths(walker.yaw));
        presence.Change(occupant, AnimationBlock(walker.uid, WALKING));
        presence.Show(occupant);
        _walkers.push_back(std::move(walker));
    }
}

// Defined here because destroying the members needs the complete Walker and Timer types.
Residents::~Residents() = default;

void Residents::Start() {
    Schedule();
}

void Residents::Walk() {
    for (Walker& walker : _walkers) {
        // Gone when a user has taken the uid.
        if (Presence::Occupant* occupant = _presence.FindOccupant(walker.uid); occupant && !occupant->user) {
            WalkOn(walker, *occupant);
        }
    }
}

void Residents::WalkOn(Walker& walker, Presence::Occupant& occupant) {
    if (walker.restSteps > 0) {
        // The last rest step only announces walking; movement resumes on the following step.
        if (--walker.restSteps == 0) _presence.Change(occupant, AnimationBlock(walker.uid, WALKING));
        return;
    }
    google::protobuf::RepeatedPtrField<msg::easyPos> samples;
    // A rest ends the sampling early, so the last sample lies on the waypoint and fewer than ten
    // may be sent.
    for (int sample = 0; sample < SAMPLES_PER_STEP && walker.restSteps == 0; ++sample) {
        float left = SAMPLE_DISTANCE;
        // Distance left over at a corner is spent on the next leg: 0.03 short of a waypoint
        // without a rest, the sample goes 0.05 beyond it.
        while (left > 0) {
            const Waypoint& target = walker.route->waypoints[walker.next];
            const glm::vec2 way = target.at - walker.at;
            const float distance = glm::length(way);
            if (distance > left) {
                walker.at += way * (left / distance);
                walker.yaw = YawOf(way);
                break;
            }
            walker.at = target.at;
            left -= distance;
            // `target` still refers to the waypoint just reached, so its rest can be read after
            // this.
            walker.next = (walker.next + 1) % walker.route->waypoints.size();
            if (target.rest > 0) {
                walker.restSteps = target.rest;
                break;
            }
        }
        msg::easyPos& position = *samples.Add();
        position.set_posx(Thousandths(walker.at.x));
        position.set_posy(Thousandths(walker.at.y));
        position.set_rotation(Thousandths(walker.yaw));
    }
    _presence.Move(occupant, samples);
    // Sent after the samples, so that the walk to the stopping point is reported before the idle
    // state.
    if (walker.restSteps > 0) _presence.Change(occupant, AnimationBlock(walker.uid, IDLE));
}

void Residents::Schedule() {
    _timer->expires_after(STEP);
    _timer->async_wait([this](std::error_code error) {
        // A cancelled wait arrives as an error and ends the chain without touching the object.
        if (error) return;
        Walk();
        Schedule();
    });
}

namespace {

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes{
        {Ring({24, 24}, 3.6f, true, 12)},
        {Ring({24, 24}, 5.4f, false, 16)},
        {{{{24.7f, 3}, 15}, {{24.7f, 12}}, {{23.3f, 12}, 8}, {{23.3f, 3}}}},
        {{{{24.7f, 32}}, {{24.7f, 58}, 15}, {{23.3f, 58}}, {{23.3f, 32}, 8}}},
        {{{{31.5f, 29}, 12}, {{45.5f, 29}}, {{45.5f, 29.6f}, 12}, {{31.5f, 29.6f}}}},
    };
    return routes;
}

}  // namespace

}  // namespace vantoro::sandbox
