/*
 * Turns the root's "clips" into tracks of whole poses that straight interpolation can play.
 * ReadClips goes through the clips by name, ReadClip makes a track for each property a target
 * moves, and ReadTrack samples the keys at the times from ReadTimes. Keys are offsets from the
 * node's rest pose, so Offset puts each on that pose first.
 */
#include "model/clips.h"

#include <algorithm>
#include <cmath>

namespace vantoro::model {
namespace {

using Property = Track::Property;

constexpr int PIECES_WHEN_SMOOTH = 8;
/// Between two keys a player takes the shortest way round, so no piece may turn far.
constexpr float WIDEST_PIECE_DEGREES = 45;

const std::pair<const char*, Property> PROPERTIES[] = {
    {"at", Property::Position}, {"turn", Property::Rotation}, {"scale", Property::Scale}};

// Rotation is multiplied on the right, so a key turns the node about its own axes as they stand at
// rest.
Pose Offset(Pose pose, Property property, Vec3 key) {
    if (property == Property::Position) pose.position += key;
    if (property == Property::Rotation) pose.rotation *= ToRotation(key);
    if (property == Property::Scale) pose.scale *= key;
    return pose;
}

std::vector<float> ReadTimes(const Json& motion, std::size_t keys, float seconds) {
    std::vector<float> times(keys);
    // Without "times" the keys spread evenly: three over 2 seconds fall at 0, 1 and 2. A single
    // key skips the loop, and with it a division by zero, and stays at 0.
    for (std::size_t i = 1; i < keys; ++i) times[i] = seconds * static_cast<float>(i) / static_cast<float>(keys - 1);
    times = motion.value("times", times);
    // Comes before the next check, as front() and back() need at least one time.
    if (times.size() != keys || keys == 0) throw std::runtime_error("it needs keys, and a time for each");
    if (times.front() < 0 || times.back() > seconds ||
        std::ranges::adjacent_find(times, std::greater_equal()) != times.end()) {
        throw std::runtime_error("times must rise from 0 to the clip's seconds");
    }
    return times;
}

Track ReadTrack(const Tree& tree, int node, Property property, const Json& keys, const Json& motion, float seconds) {
    const std::string ease = motion.value("ease", "smooth");
    if (ease != "smooth" && ease != "linear" && ease != "step") throw std::runtime_error("no such ease: " + ease);
    const auto times = ReadTimes(motion, keys.size(), seconds);

    Track track{node, property, ease == "step"};
    const auto add = [&](float time, Vec3 key) {
        track.times.push_back(time);
        track.poses.push_back(Offset(tree.Entries()[node].node->pose, property, key));
    };
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        const Vec3 from = ToVec3(keys.at(i)), to = ToVec3(keys.at(i + 1));
        int pieces = ease == "smooth" ? PIECES_WHEN_SMOOTH : 1;
        if (property == Property::Rotation && !track.stepped) {
            // One more piece for each full 45 degrees between the keys: a linear turn of 180
            // degrees gets 1 + 4 pieces of 36 each. Stepped tracks hold their value and need none.
            pieces += static_cast<int>(glm::distance(from, to) / WIDEST_PIECE_DEGREES);
        }
        for (int piece = 0; piece < pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            const float eased = ease == "smooth" ? glm::smoothstep(0.0f, 1.0f, share) : share;
            // Time runs evenly while the value is eased: a quarter of the way in time, smoothstep
            // gives 0.156 of the change.
            add(glm::mix(times[i], times[i + 1], share), glm::mix(from, to, eased));
        }
    }
    // Each piece adds just its start, so keys between two spans are not doubled and the last key
    // is still to come.
    add(times.back(), ToVec3(keys.back()));
    // Holds the last key to the end: keys at 0 and 0.5 in a 1-second clip still make a track of
    // full length.
    if (times.back() < seconds) add(seconds, ToVec3(keys.back()));
    return track;
}

Clip ReadClip(const Tree& tree, const std::string& name, const Json& source) {
    Clip clip{name};
    const float seconds = source.value("seconds", 1.0f);
    for (const auto& [target, motion] : source.items()) {
        if (target == "seconds") continue;
        Within(target, [&] {
            AllowKeys(motion, {"at", "turn", "scale", "times", "ease"});
            for (const auto& [key, property] : PROPERTIES) {
                if (!motion.contains(key)) continue;
                clip.tracks.push_back(ReadTrack(tree, tree.Find(target, 0), property, motion[key], motion, seconds));
            }
        });
    }
    if (clip.tracks.empty()) throw std::runtime_error("it moves nothing");
    return clip;
}

}  // namespace

std::vector<Clip> ReadClips(const Tree& tree) {
    std::vector<Clip> clips;
    for (const auto& [name, source] : tree.Entries().front().node->clips.items()) {
        clips.push_back(Within("clip " + name, [&] { return ReadClip(tree, name, source); }));
    }
    return clips;
}

}  // namespace vantoro::model
