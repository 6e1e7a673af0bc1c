#include "sandbox/families/presence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace vantoro::sandbox {
namespace {

constexpr char HOME_COLMAR[] = "201";
constexpr std::string_view HOME = "01", SQUARE = "02", COFFEE_SHOP = "03", TENT = "04";

/// A rectangle of the floor, in world x and z.
struct Floor {
    glm::vec2 from, to;
};

/// Where newcomers stand: the spawn point, then the points of a grid through it that lie within the area, nearest
/// first, then those that lie on the free floor around the area, for a crowd that fills it. The spawn point lies in the
/// area, so that those who come next stand beside it. Neither the area nor the floor around it holds anything solid,
/// water or a portal, and the residents keep out of both. In world x and z.
struct SpawnArea {
    glm::vec2 spawn;
    glm::vec2 from, to;
    std::vector<Floor> around;
};

struct Square {
    std::string_view colmar;
    std::string_view name;
    SpawnArea area;
};

/// Between the flower beds and short of the plaza, where the residents walk, in the spring, with the lawns on either
/// side; on the path below the plaza, clear of its lamps, in the autumn, with the grass about it.
const std::array SQUARES{
    Square{
        "101",
        "春日广场",
        {{24, 17}, {21.6f, 13.4f}, {26.4f, 17}, {{{10.8f, 15.8f}, {20.4f, 18.2f}}, {{27.6f, 15.8f}, {37.2f, 18.2f}}}}},
    Square{"102",
           "秋日广场",
           {{27, 6.5f},
            {24.6f, 5.3f},
            {29.4f, 8.9f},
            {{{19.8f, 4.1f}, {23.4f, 7.7f}},
             {{30.6f, 4.1f}, {34.2f, 7.7f}},
             {{24.6f, 4.1f}, {28.2f, 4.1f}},
             {{24.6f, 10.1f}, {29.4f, 11.3f}}}}}};
/// On the rug of a home, with the floor round it; among the front tables of a coffee shop, with the floor between the
/// tables round it; and between the cushions and the stage of a tent, with the floor before the cushions.
const SpawnArea HOME_AREA{{7.5f, 4},
                          {5.1f, 1.6f},
                          {9.9f, 6.4f},
                          {{{2.7f, 0.4f}, {3.9f, 7.6f}},
                           {{5.1f, 0.4f}, {11.1f, 0.4f}},
                           {{5.1f, 7.6f}, {11.1f, 7.6f}},
                           {{11.1f, 0.4f}, {11.1f, 4}},
                           {{11.1f, 6.4f}, {11.1f, 6.4f}}}},
    COFFEE_SHOP_AREA{{30, 5},
                     {27.6f, 2.6f},
                     {32.4f, 7.4f},
                     {{{22.8f, 1.4f}, {26.4f, 11}},
                      {{13.2f, 1.4f}, {37.2f, 2.6f}},
                      {{13.2f, 7.4f}, {26.4f, 8.6f}},
                      {{31.2f, 7.4f}, {37.2f, 11}},
                      {{33.6f, 1.4f}, {33.6f, 7.4f}}}},
    TENT_AREA{{6, 6.6f},
              {3.6f, 4.2f},
              {8.4f, 6.6f},
              {{{2.4f, 0.6f}, {9.6f, 1.8f}}, {{6, 3}, {6, 3}}, {{2.4f, 3}, {2.4f, 4.2f}}, {{9.6f, 3}, {9.6f, 4.2f}}}};
/// Newcomers face the camera.
constexpr int SPAWN_YAW = 180'000;
/// The grid's step; a place is free while nobody stands nearer to it, give or take the rounding of positions.
constexpr float SPAWN_GAP = 1.2f, ROUNDING = 0.01f;
/// Within a frame of the largest size, with room for the tag and length of each entry.
constexpr std::size_t MOST_LIST_BYTES = 60'000;

const Square* FindSquare(std::string_view colmar) {
    const auto* square = std::ranges::find(SQUARES, colmar, &Square::colmar);
    return square == SQUARES.end() ? nullptr : square;
}

/// A tent's id is the id of the space inside it.
bool IsTent(const std::string& id) {
    for (const auto& config : DynamicConfig().aboutbuild()) {
        for (const auto& building : config.buildinglist()) {
            if (building.normal().entity() == 4 && building.normal().id() == id) return true;
        }
    }
    return false;
}

const SpawnArea& AreaOf(const Place& place) {
    if (place.town == HOME) return HOME_AREA;
    if (place.town == COFFEE_SHOP) return COFFEE_SHOP_AREA;
    if (place.town == TENT) return TENT_AREA;
    return FindSquare(place.colmar)->area;
}

/// Several pushes when the list would not fit into one frame.
void SendPlayers(const User& to, const std::vector<const msg::playerDSV*>& players, int kind) {
    msg::MsgScenePush push;
    push.set_kind(kind);
    std::size_t bytes = 0;
    for (const auto* player : players) {
        const std::size_t size = player->ByteSizeLong() + 8;
        if (bytes + size > MOST_LIST_BYTES && push.playerlist_size() > 0) {
            to.Send(push);
            push.clear_playerlist();
            bytes = 0;
        }
        *push.add_playerlist() = *player;
        bytes += size;
    }
    if (push.playerlist_size() > 0) to.Send(push);
}

}  // namespace

Presence::Presence(Users& users) : _users(users) {}

std::optional<Place> Presence::FindPlace(std::string_view id) {
    const auto first = id.find('-');
    const auto second = first == id.npos ? id.npos : id.find('-', first + 1);
    if (second == id.npos || first == 0 || second == first + 1 || second + 1 == id.size()) return std::nullopt;
    Place place{std::string(id.substr(0, first)), std::string(id.substr(first + 1, second - first - 1)),
                std::string(id.substr(second + 1))};

    if (place.town == HOME) return _users.Find(place.space) ? std::optional(HomeOf(place.space)) : std::nullopt;
    if (!FindSquare(place.colmar)) return std::nullopt;
    if (place.town == SQUARE || place.town == COFFEE_SHOP) {
        place.space = place.town;
        return place;
    }
    if (place.town == TENT && IsTent(place.Id())) return place;
    return std::nullopt;
}

Place Presence::HomeOf(const std::string& uid) {
    return {HOME_COLMAR, std::string(HOME), uid};
}

std::string Presence::NameOf(const Place& place, const std::string& viewerUid) {
    if (place.town == HOME) {
        if (place.space == viewerUid) return "我的小屋";
        const User* owner = _users.Find(place.space);
        return owner && !owner->profile.nickname().empty() ? owner->profile.nickname() + "的小屋" : "小屋";
    }
    if (place.town == COFFEE_SHOP) return "咖啡馆";
    if (place.town == TENT) return "帐篷";
    return std::string(FindSquare(place.colmar)->name);
}

std::vector<glm::vec2> Presence::SpawnPlaces(const Place& place) {
    const SpawnArea& area = AreaOf(place);
    std::vector<glm::vec2> places = PlacesAround(area.spawn, area.from, area.to);
    if (area.around.empty()) return places;
    const auto isOn = [](glm::vec2 point, glm::vec2 from, glm::vec2 to) {
        return point.x >= from.x - ROUNDING && point.x <= to.x + ROUNDING && point.y >= from.y - ROUNDING &&
               point.y <= to.y + ROUNDING;
    };
    // The same grid on beyond the area, in the same order, but only on the floor around it.
    glm::vec2 low = area.around.front().from, high = area.around.front().to;
    for (const auto& [from, to] : area.around) {
        low = glm::min(low, from);
        high = glm::max(high, to);
    }
    for (const glm::vec2 spot : PlacesAround(area.spawn, low, high)) {
        const bool isAround =
            std::ranges::any_of(area.around, [&](const Floor& floor) { return isOn(spot, floor.from, floor.to); });
        if (isAround && !isOn(spot, area.from, area.to)) places.push_back(spot);
    }
    return places;
}

std::vector<glm::vec2> Presence::PlacesAround(glm::vec2 spot, glm::vec2 from, glm::vec2 to) {
    const SpawnArea area{spot, from, to};
    const auto steps = [&](float from, float to, float spawn) {
        return std::pair(static_cast<int>(std::ceil((from - spawn) / SPAWN_GAP - ROUNDING)),
                         static_cast<int>(std::floor((to - spawn) / SPAWN_GAP + ROUNDING)));
    };
    const auto [left, right] = steps(area.from.x, area.to.x, area.spawn.x);
    const auto [near, far] = steps(area.from.y, area.to.y, area.spawn.y);
    std::vector<glm::ivec2> grid;
    for (int row = near; row <= far; ++row) {
        for (int column = left; column <= right; ++column) {
            if (row != 0 || column != 0) grid.emplace_back(column, row);
        }
    }
    // Nearest first; of those as near, the ones beside the spawn point before those nearer the camera or further off.
    std::ranges::sort(grid, {}, [](glm::ivec2 step) {
        return std::tuple(step.x * step.x + step.y * step.y, std::abs(step.y), step.y, step.x);
    });
    std::vector<glm::vec2> places{area.spawn};
    for (const glm::ivec2 step : grid) places.push_back(area.spawn + glm::vec2(step) * SPAWN_GAP);
    return places;
}

std::vector<glm::vec2> Presence::PointsAmong(const std::vector<glm::vec2>& places) {
    constexpr int STEPS = 2;
    constexpr float STEP = SPAWN_GAP / (2 * STEPS);
    // Rounded to thousandths, as positions are, so that a point between two places is taken once.
    const auto key = [](glm::vec2 point) {
        return std::pair(RoundedThousandths(point.x), RoundedThousandths(point.y));
    };
    std::set<std::pair<int, int>> isPlace;
    for (const glm::vec2 place : places) isPlace.insert(key(place));
    // Between the places of a square of the grid, or of its side: on floor that they show to be free.
    const auto isAmongPlaces = [&](glm::vec2 place, int column, int row) {
        for (const int across : {0, (column > 0) - (column < 0)}) {
            for (const int along : {0, (row > 0) - (row < 0)}) {
                if (!isPlace.contains(key(place + glm::vec2(across, along) * SPAWN_GAP))) return false;
            }
        }
        return true;
    };
    std::map<std::pair<int, int>, glm::vec2> points;
    for (const glm::vec2 place : places) {
        for (int row = -STEPS; row <= STEPS; ++row) {
            for (int column = -STEPS; column <= STEPS; ++column) {
                if (isAmongPlaces(place, column, row)) {
                    const glm::vec2 point = place + glm::vec2(column, row) * STEP;
                    points.try_emplace(key(point), point);
                }
            }
        }
    }
    std::vector<glm::vec2> nearestFirst;
    for (const auto& [_, point] : points) nearestFirst.push_back(point);
    const glm::vec2 first = places.front();
    std::ranges::sort(nearestFirst, {}, [first](glm::vec2 point) {
        const glm::vec2 off = point - first;
        return std::tuple(RoundedThousandths(glm::dot(off, off)), RoundedThousandths(std::abs(off.y)),
                          RoundedThousandths(off.y), RoundedThousandths(off.x));
    });
    return nearestFirst;
}

Presence::Occupant& Presence::Enter(const msg::basePlayer& profile, const User* user, const Place& place) {
    Leave(profile.uid());
    Occupant& occupant = _occupants[profile.uid()];
    occupant.user = user;
    occupant.place = place;
    occupant.spaceId = place.Id();
    Space& space = _spaces[occupant.spaceId];

    msg::playerDSV& state = occupant.state;
    *state.mutable_base() = profile;
    const glm::vec2 at = FreePlace(space, SpawnPlaces(place));
    state.set_posx(RoundedThousandths(at.x));
    state.set_posy(RoundedThousandths(at.y));
    state.set_rotation(SPAWN_YAW);
    state.set_scenestatus(1);
    state.mutable_tag()->set_star(profile.isstar());
    state.set_lma(user && user->leaveMeAlone);
    space.present[profile.uid()] = &occupant;
    return occupant;
}

glm::vec2 Presence::FreePlaceIn(const std::string& spaceId, const std::vector<glm::vec2>& places) const {
    const auto space = _spaces.find(spaceId);
    return space == _spaces.end() ? places.front() : FreePlace(space->second, places);
}

glm::vec2 Presence::FreePlace(const Space& space, const std::vector<glm::vec2>& places) {
    const auto roomAt = [&](glm::vec2 point) {
        float room = std::numeric_limits<float>::max();
        for (const auto& [_, other] : space.present) {
            room = std::min(room, glm::distance(point, glm::vec2(other->state.posx(), other->state.posy()) / 1000.0f));
        }
        return room;
    };
    for (const glm::vec2 place : places) {
        if (roomAt(place) >= SPAWN_GAP - ROUNDING) return place;
    }
    // With every place taken, the roomiest of them may be where somebody stands: look between them as well, so that
    // a crowd still stands apart.
    glm::vec2 roomiest = places.front();
    float mostRoom = -1;
    for (const glm::vec2 point : PointsAmong(places)) {
        if (const float room = roomAt(point); room > mostRoom) {
            mostRoom = room;
            roomiest = point;
        }
    }
    return roomiest;
}

void Presence::Show(Occupant& occupant) {
    if (occupant.isShown) return;
    Space& space = _spaces.at(occupant.spaceId);
    occupant.isShown = true;
    if (occupant.user) space.listeners.insert(&occupant);

    std::vector<const msg::playerDSV*> everyone;
    for (const auto& [_, present] : space.present) {
        if (present->isShown) everyone.push_back(&present->state);
    }
    if (occupant.user) SendPlayers(*occupant.user, everyone, 1);
    // Kind 1: the others would all report their positions at once after kinds 2 and 5, which a crowd cannot afford.
    msg::MsgScenePush push;
    push.set_kind(1);
    *push.add_playerlist() = occupant.state;
    SendToOthers(space, occupant, push);
    SendToMapWatchers(space, occupant, occupant.state.posx(), occupant.state.posy());
    CountChanged(occupant.spaceId);
}

void Presence::Leave(const std::string& uid) {
    const auto found = _occupants.find(uid);
    if (found == _occupants.end()) return;
    Occupant& occupant = found->second;
    for (const auto& listener : _onLeave) listener(occupant);
    const auto place = _spaces.find(occupant.spaceId);
    Space& space = place->second;
    space.present.erase(uid);
    space.listeners.erase(&occupant);
    space.mapWatchers.erase(&occupant);
    if (occupant.isShown) {
        msg::MsgScenePush push;
        push.set_kind(3);
        push.add_playerlist()->mutable_base()->set_uid(uid);
        SendToOthers(space, occupant, push);
        SendToMapWatchers(space, occupant, -1, -1);
    }
    const std::string spaceId = occupant.spaceId;
    if (space.present.empty()) _spaces.erase(place);
    _occupants.erase(found);
    CountChanged(spaceId);
}

void Presence::CountChanged(const std::string& spaceId) const {
    for (const auto& watcher : _countWatchers) watcher(spaceId);
}

std::vector<std::string> Presence::PresentIn(const std::string& spaceId) const {
    std::vector<std::string> uids;
    const auto space = _spaces.find(spaceId);
    if (space == _spaces.end()) return uids;
    for (const auto& [uid, _] : space->second.present) uids.push_back(uid);
    return uids;
}

const Presence::Occupant* Presence::SeatedAt(const std::string& spaceId, const std::string& seat, int group,
                                             const std::string& exceptUid) const {
    const auto space = _spaces.find(spaceId);
    if (space == _spaces.end()) return nullptr;
    for (const auto& [uid, occupant] : space->second.present) {
        if (uid == exceptUid) continue;
        for (const auto& block : occupant->state.ssblist()) {
            if (block.ssbtype() == 2 && block.key() == 1 && block.value() == 2 && block.targetid() == seat &&
                block.extraint() == group) {
                return occupant;
            }
        }
    }
    return nullptr;
}

void Presence::Move(Occupant& occupant, const google::protobuf::RepeatedPtrField<msg::easyPos>& samples) {
    if (samples.empty()) return;
    const msg::easyPos& last = *samples.rbegin();
    occupant.state.set_posx(last.posx());
    occupant.state.set_posy(last.posy());
    occupant.state.set_posz(last.posz());
    occupant.state.set_rotation(last.rotation());

    if (!occupant.isShown) return;
    msg::MsgPosPush push;
    push.set_uid(occupant.Uid());
    *push.mutable_allpos() = samples;
    for (auto& sample : *push.mutable_allpos()) sample.clear_uid();
    const Space& space = _spaces.at(occupant.spaceId);
    SendToOthers(space, occupant, push);
    SendToMapWatchers(space, occupant, last.posx(), last.posy());
}

void Presence::Change(Occupant& occupant, const msg::simpleSyncBlock& block) {
    auto& blocks = *occupant.state.mutable_ssblist();
    const auto same = std::ranges::find_if(blocks, [&](const msg::simpleSyncBlock& kept) {
        return kept.ssbtype() == block.ssbtype() && kept.key() == block.key();
    });
    if (same == blocks.end()) {
        *blocks.Add() = block;
    } else {
        *same = block;
    }
    if (block.ssbtype() == 2 && block.key() == 1) occupant.state.set_actionstatus(block.value());
    if (block.ssbtype() == 1 && block.key() == 3) occupant.state.set_scenestatus(block.value() ? 3 : 1);

    if (!occupant.isShown) return;
    msg::MsgStatusPush push;
    push.set_uid(occupant.Uid());
    *push.mutable_ssb() = block;
    SendToOthers(_spaces.at(occupant.spaceId), occupant, push);
}

void Presence::Refresh(const User& user) {
    Occupant* occupant = FindOccupant(user.Uid());
    if (!occupant) return;
    *occupant->state.mutable_base() = user.profile;
    occupant->state.mutable_tag()->set_star(user.profile.isstar());
    if (!occupant->isShown) return;
    msg::MsgScenePush push;
    push.set_kind(4);
    *push.add_playerlist() = occupant->state;
    SendToOthers(_spaces.at(occupant->spaceId), *occupant, push);
}

void Presence::WatchMap(Occupant& occupant, bool watch) {
    occupant.watchesMap = watch;
    Space& space = _spaces.at(occupant.spaceId);
    if (watch) {
        space.mapWatchers.insert(&occupant);
    } else {
        space.mapWatchers.erase(&occupant);
    }
}

Presence::Occupant* Presence::FindOccupant(const std::string& uid) {
    const auto found = _occupants.find(uid);
    return found == _occupants.end() ? nullptr : &found->second;
}

std::vector<msg::easyPos> Presence::MapOf(const std::string& spaceId) const {
    std::vector<msg::easyPos> positions;
    const auto space = _spaces.find(spaceId);
    if (space == _spaces.end()) return positions;
    for (const auto& [uid, occupant] : space->second.present) {
        if (!occupant->isShown) continue;
        msg::easyPos& position = positions.emplace_back();
        position.set_uid(uid);
        position.set_posx(occupant->state.posx());
        position.set_posy(occupant->state.posy());
        position.set_posz(occupant->state.posz());
        position.set_rotation(occupant->state.rotation());
    }
    return positions;
}

std::vector<msg::playerDSV> Presence::PlayersIn(const std::string& spaceId) const {
    std::vector<msg::playerDSV> players;
    const auto space = _spaces.find(spaceId);
    if (space == _spaces.end()) return players;
    for (const auto& [uid, occupant] : space->second.present) {
        if (occupant->isShown) players.push_back(occupant->state);
    }
    return players;
}

int Presence::CountIn(const std::string& spaceId) const {
    const auto space = _spaces.find(spaceId);
    return space == _spaces.end() ? 0 : static_cast<int>(space->second.present.size());
}

int Presence::CountOnIsland(const std::string& colmar) const {
    int count = 0;
    for (const auto& [id, space] : _spaces) {
        if (id.starts_with(colmar + "-")) count += static_cast<int>(space.present.size());
    }
    return count;
}

void Presence::TellOthers(const Occupant& about, const IMessage& message) const {
    if (!about.isShown) return;
    SendToOthers(_spaces.at(about.spaceId), about, message);
}

void Presence::SendToOthers(const Space& space, const Occupant& about, const IMessage& message) const {
    for (const Occupant* listener : space.listeners) {
        if (listener != &about) listener->user->Send(message);
    }
}

void Presence::SendToMapWatchers(const Space& space, const Occupant& about, int posX, int posY) const {
    if (space.mapWatchers.empty()) return;
    msg::MsgOpenMapPush push;
    push.mutable_single()->set_uid(about.Uid());
    push.mutable_single()->set_posx(posX);
    push.mutable_single()->set_posy(posY);
    for (const Occupant* watcher : space.mapWatchers) watcher->user->Send(push);
}

}  // namespace vantoro::sandbox
