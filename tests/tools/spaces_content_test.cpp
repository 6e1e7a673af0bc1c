/*
 * Checks that the spaces and props of the game's content can be stood in, walked through and used.
 * Some tests read the JSON sources: `NodesOf` flattens a model and its parts into one list of
 * nodes, in which `Behaviours` finds components by type. The others enter a space by its scene
 * code, let it settle and probe the live scene with rays, spheres and a walking capsule. Those
 * queries see whatever is loaded at that moment, so entering the space has to come first. Ground
 * at height 0 is the common reference for all spaces.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/ui/screen.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "sandbox/families/presence.h"
#include "support/folders.h"
#include "support/near.h"
#include "support/spaces.h"

namespace vantoro {
namespace {

using nlohmann::json;

// Masks for physics queries, with one bit a layer: `1 << 14` selects layer 14. `CollidersOnLayer`
// and the `layer` key of a source take the plain number instead, so the two forms must not be
// mixed up.
constexpr int PORTALS = 1 << 14, FOOTPRINTS = 1 << 15, SEAT_VOLUMES = 1 << 17;
// These ranges share the layer of the portals without being portals, so the checks for portals
// have to let them pass by name.
const std::string MIC_RANGES[] = {"PublicMicListenRange", "PublicMicStageRange"};

/// The nodes of things that stand on the floor and that nobody walks through, posts and props alike.
const std::set<std::string> SOLID_PROPS{"lamp",    "SignPost", "FloorLamp", "plant",   "hay",
                                        "pumpkin", "Speakers", "Basket",    "Lanterns"};

// From scene code to the name of the model's source under `spaces`. A test that loops over this
// map enters the spaces one after another.
const std::map<std::string, std::string> SPACES{{"101-01-10001", "home"},
                                                {"101-02-02", "square101"},
                                                {"102-02-02", "square102"},
                                                {"101-03-03", "coffee_shop"},
                                                {"101-04-1", "tent_inside"}};

// The third argument lets the parser throw. A file that cannot be opened reads as empty input,
// which is a parse error too, so a wrong path does not pass for an empty model.
json ReadJson(const std::string& path) {
    std::ifstream file(path);
    return json::parse(file, nullptr, true, /*ignore_comments=*/true);
}

// Adds the node and all below it to the list, with a used part merged in. The part's keys come
// first; behaviours and colliders of the node are appended to the part's, and its other keys
// replace them. A part with layer 1 and collider A, used by a node with layer 14 and collider B,
// gives layer 14 with A and B. The node is taken by value because it is changed on the way.
void Walk(json node, const std::filesystem::path& folder, std::vector<json>& nodes) {
    const json children = node.value("children", json::array());
    node.erase("children");
    if (node.contains("use")) {
        // A part is named relative to the file that uses it. The part's children are therefore
        // walked with the part's own folder, and the node's own children with the folder passed
        // in.
        const auto file = folder / node["use"].get<std::string>();
        json part = ReadJson(file.string());
        for (const auto& child : part.value("children", json::array())) Walk(child, file.parent_path(), nodes);
        part.erase("children");
        for (const auto& [key, value] : node.items()) {
            if (key == "behaviours" || key == "colliders") {
                // If the part has no such key, indexing creates a null, which `push_back` turns
                // into an array.
                for (const auto& item : value) part[key].push_back(item);
            } else if (key != "use") {
                part[key] = value;
            }
        }
        node = part;
    }
    nodes.push_back(node);
    for (const auto& child : children) Walk(child, folder, nodes);
}

/// Every node of a model's source, parts included, with the keys that make it; the root first.
std::vector<json> NodesOf(const std::string& source) {
    const std::filesystem::path file = SourceFolder() / "content/world" / (source + ".model.json");
    std::vector<json> nodes;
    Walk(ReadJson(file.string()), file.parent_path(), nodes);
    return nodes;
}

/// The fields of every behaviour of that type, with the node that carries it.
std::vector<std::pair<json, json>> Behaviours(const std::vector<json>& nodes, const std::string& type) {
    std::vector<std::pair<json, json>> found;
    for (const auto& node : nodes) {
        for (const auto& behaviour : node.value("behaviours", json::array())) {
            if (behaviour["type"] == type) found.emplace_back(node, behaviour);
        }
    }
    return found;
}

/// The node and its descendants.
std::vector<SceneObject*> Below(SceneObject& root) {
    std::vector<SceneObject*> found{&root};
    for (auto* child : root.Children()) {
        for (auto* object : Below(*child)) found.push_back(object);
    }
    return found;
}

// Pairs each collider with its object, triggers included. Objects are judged one by one: a child
// on the layer is found even if its parent is on another.
std::vector<std::pair<SceneObject*, Collider*>> CollidersOnLayer(SceneObject& root, int layer) {
    std::vector<std::pair<SceneObject*, Collider*>> found;
    if (root.Layer() == layer) {
        for (auto* collider : root.GetComponents<Collider>()) found.emplace_back(&root, collider);
    }
    for (auto* child : root.Children()) {
        for (const auto& pair : CollidersOnLayer(*child, layer)) found.push_back(pair);
    }
    return found;
}

// Adds probes for an avatar's body to the fixture that enters spaces. Lengths are for a capsule of
// radius 0.35 and height 1.8 whose origin is at the feet. Probes for solid things ignore triggers,
// as portals, ranges and seat volumes do not stop anyone.
class SpacesContentTest : public SpacesTest {
protected:
    static constexpr float AVATAR_RADIUS = 0.35f;

    /// The height of the solid ground under (x, z), or nothing.
    static std::optional<float> Ground(float x, float z, float from = 5) {
        // The ray goes down from `from` for 20 units and takes the first solid thing, so furniture
        // over the point counts as its ground. A test that expects 0 therefore also finds out that
        // nothing stands there.
        const auto hit = physics::Raycast({{x, from, z}, -UP}, 20, ALL_LAYERS, physics::Triggers::Ignore);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    }
    // One name for each collider touched, so an object with two colliders can appear twice.
    static std::vector<std::string> NamesAt(Vec3 point, float radius, LayerMask layers) {
        std::vector<std::string> names;
        for (auto* collider : physics::OverlapSphere(point, radius, layers)) names.push_back(collider->Object().Name());
        return names;
    }
    /// An avatar's capsule, standing there, would touch nothing solid.
    static bool HasRoom(Vec3 feet) {
        // Three spheres stand in for the capsule. With a radius of 0.35 they reach from 0.02 to
        // 1.78, which keeps them just clear of the floor; a sphere that touched the floor would
        // make every place seem taken. Their centres are 0.53 apart, less than two radii, so they
        // overlap and leave no gap between them.
        for (const float height : {0.37f, 0.9f, 1.43f}) {
            if (!physics::OverlapSphere(feet + height * UP, AVATAR_RADIUS, ALL_LAYERS, physics::Triggers::Ignore)
                     .empty()) {
                return false;
            }
        }
        return true;
    }
    /// Walks an avatar's capsule along the way for a second, at a user's speed, and tells how near it came to the
    /// collider at the height given: touching it, or inside it.
    enum class Came { Short, Touching, Inside };
    // The way need not have length 1. The height must lie on the straight part of the capsule,
    // where a sphere of the avatar's radius fits its side; the caller clamps it for that.
    Came WalkInto(Vec3 feet, Vec3 way, const Collider& target, float height) {
        auto& walker = SceneObject::Create("Walker");
        walker.SetPosition(feet);
        auto& controller = walker.AddComponent<CharacterController>(AVATAR_RADIUS, 1.8f);
        controller.SetCenter({0, 0.9f, 0});
        // Tells whether a sphere of that radius about the walker touches the target itself; other
        // colliders nearby do not count.
        const auto reaches = [&](float radius) {
            return std::ranges::count(physics::OverlapSphere(walker.Position() + height * UP, radius, ALL_LAYERS,
                                                             physics::Triggers::Ignore),
                                      &target) > 0;
        };
        Came came = Came::Short;
        // A step is 4 * 0.02 = 0.08, so 50 of them make 4 units, far more than the 1.6 from the
        // start to the collider's centre. A walker that nothing stopped would be caught inside.
        for (int step = 0; step < 50 && came != Came::Inside; ++step) {
            controller.Move(Normalized(way) * 4.0f * 0.02f);
            // Contact is judged with 0.02 to spare either way: a sphere of 0.33 that still touches
            // means that the walker has sunk in, one of 0.37 that it has arrived. `Touching` is
            // kept when the walker later slides off, while `Inside` ends the walk at once.
            if (reaches(AVATAR_RADIUS - 0.02f))
                came = Came::Inside;
            else if (reaches(AVATAR_RADIUS + 0.02f))
                came = Came::Touching;
        }
        // The walker is removed and frames are run before returning, so that it does not stand in
        // the way of the next walk.
        walker.Destroy();
        Frames();
        return came;
    }
    SceneObject& EnterAndSettle(const std::string& code) {
        auto& space = Enter(code);
        Advance(0.1f);
        return space;
    }
};

TEST_F(SpacesContentTest, SceneCodesFindTheirSpacesAndOnlyTheSquaresAreDownloaded) {
    // The codes that begin with 101 and 102 share their spaces except for the square, of which
    // each has its own.
    const std::pair<const char*, const char*> codes[] = {
        {"101-01-10001", "world/spaces/home.glb"},     {"102-01-10001", "world/spaces/home.glb"},
        {"101-02-02", "world/spaces/square101.glb"},   {"102-02-02", "world/spaces/square102.glb"},
        {"101-03-03", "world/spaces/coffee_shop.glb"}, {"102-03-03", "world/spaces/coffee_shop.glb"},
        {"101-04-1", "world/spaces/tent_inside.glb"},  {"102-04-1", "world/spaces/tent_inside.glb"},
    };
    for (const auto& [code, path] : codes) {
        const auto* style = Root().TableData->GetSceneStyleInfoByServerSceneForm(code);
        ASSERT_NE(style, nullptr) << code;
        EXPECT_EQ(style->ABPath, path) << code;
        EXPECT_NE(TemplateLoad::Instance().Loads(style->ABPath), nullptr) << code;
    }
    EXPECT_EQ(Root().TableData->GetSceneStyleInfoByServerSceneForm("101-05-01"), nullptr);

    const auto bundles = ReadJson(SourceFolder() / "content/bundles.json");
    int downloaded = 0;
    const auto scenes = ReadJson(SourceFolder() / "content/tables/bundled/SceneInfo.json");
    for (const auto& scene : scenes["SceneInfoList"]) {
        for (const auto& style : scene["StyleList"]) {
            SCOPED_TRACE(style["ABName"]);
            const auto& bundle = bundles.at(style["ABName"].get<std::string>());
            EXPECT_EQ(bundle.value("dynamic", false), scene["SceneName"] == "Square");
            // A bundle counts as packaged unless it says otherwise, so only an explicit false adds
            // to the count. The total over all scenes and styles must be exactly one.
            downloaded += !bundle.value("packaged", true);
        }
    }
    EXPECT_EQ(downloaded, 1);
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, EverySpaceIsAFencedFloorAtHeightZeroWithItsSpawnPointClearOfPortals) {
    for (const auto& [code, name] : SPACES) {
        SCOPED_TRACE(name);
        EnterAndSettle(code);
        const Vec3 spawn = SceneObject::FindInScene("SpawnPoint")->Position();
        EXPECT_GE(std::min(spawn.x, spawn.z), 0);
        EXPECT_THAT(Ground(spawn.x, spawn.z), Optional(FloatNear(0, 0.01f)));
        // The sphere reaches 2.5 around a point half a unit below the spawn point. A portal within
        // it could carry newcomers off as they arrive.
        for (const auto& near : NamesAt(spawn - 0.5f * UP, 2.5f, PORTALS)) {
            EXPECT_THAT(MIC_RANGES, Contains(near)) << "a portal by the spawn point";
        }
        // Looks around in 32 directions, 11.25 degrees apart, at half a unit above the floor. Each
        // ray has to meet something solid within 200 units. The points it meets may lie at most 1
        // below zero in x and z, which keeps the space on the positive side of both axes, give or
        // take a wall.
        for (int i = 0; i < 32; ++i) {
            const float angle = glm::two_pi<float>() * i / 32;
            const Vec3 way(std::sin(angle), 0, std::cos(angle));
            const auto wall = physics::Raycast({spawn + 0.5f * UP, way}, 200, ALL_LAYERS, physics::Triggers::Ignore);
            ASSERT_TRUE(wall) << "a way out at " << angle;
            EXPECT_GE(std::min(wall->point.x, wall->point.z), -1);
        }
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, NewcomersStandOnTheFloorWithRoomForEachAvatarHoweverManyCome) {
    for (const auto& [code, name] : SPACES) {
        SCOPED_TRACE(name);
        EnterAndSettle(code);
        // The index just after the first dash, which cuts the code into three parts:
        // "101-01-10001" becomes "101", "01" and "10001". The last part is taken from the last
        // dash, as its length varies.
        const auto town = code.find('-') + 1;
        const auto places = sandbox::Presence::SpawnPlaces(
            {code.substr(0, town - 1), code.substr(town, 2), code.substr(code.rfind('-') + 1)});
        const Vec3 spawn = SceneObject::FindInScene("SpawnPoint")->Position();
        // The first place is the spawn point itself, compared exactly and without a tolerance.
        EXPECT_EQ(places.front(), glm::vec2(spawn.x, spawn.z));
        EXPECT_GE(places.size(), 30);
        // Once every place is taken, newcomers stand between them.
        for (const glm::vec2 place : sandbox::Presence::PointsAmong(places)) {
            SCOPED_TRACE(fmt::format("at {}, {}", place.x, place.y));
            EXPECT_THAT(Ground(place.x, place.y), Optional(FloatNear(0, 0.01f)));
            EXPECT_TRUE(HasRoom({place.x, 0, place.y}));
            for (const auto& near : NamesAt({place.x, 0.5f, place.y}, AVATAR_RADIUS, PORTALS)) {
                EXPECT_THAT(MIC_RANGES, Contains(near)) << "on a portal";
            }
        }
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, AnAvatarWalkingIntoAPostOrAPropStopsAtItOrSlidesAlongIt) {
    int walkedInto = 0;
    for (const auto& [code, name] : SPACES) {
        SCOPED_TRACE(name);
        // `Below` returns a list made before the loop starts, so the walkers that are created
        // meanwhile are not visited.
        for (auto* object : Below(EnterAndSettle(code))) {
            // Things that stand on something else, such as a lamp on a table, are skipped: an
            // avatar on the floor would not meet them in the same way.
            if (!SOLID_PROPS.contains(object->Name()) || std::abs(object->Position().y) > 0.01f) continue;
            SCOPED_TRACE(fmt::format("{} at {}, {}", object->Name(), object->Position().x, object->Position().z));
            auto solid = object->GetComponents<Collider>();
            // Triggers let an avatar through. If nothing is left after they are removed, the prop
            // stops nobody.
            std::erase_if(solid, [](const Collider* collider) { return collider->IsTrigger(); });
            EXPECT_THAT(solid, Not(IsEmpty())) << "nothing stops an avatar";
            for (auto* collider : solid) {
                const Vec3 centre = object->TransformPoint(collider->Center());
                const Vec3 base(centre.x, 0, centre.z);
                // The avatar's sides are straight from 0.35 to 1.45, so the probe is kept within
                // that stretch. A collider centred at 3, say on a tall post, is tested at 1.43,
                // and a low one centred at 0.1 at 0.37.
                const float height = std::clamp(centre.y, 0.37f, 1.43f);
                // From whichever side lies open.
                bool walked = false;
                for (const Vec3 way : {FORWARD, RIGHT, -RIGHT, -FORWARD}) {
                    const Vec3 start = base - 1.6f * way;
                    // A side counts as open if an avatar has room at the start and this very
                    // collider is the first thing that it would meet. Otherwise the walk would
                    // test a neighbour, or begin inside one.
                    const auto ahead = physics::SphereCast({start + height * UP, way}, AVATAR_RADIUS, 1.6f, ALL_LAYERS,
                                                           physics::Triggers::Ignore);
                    if (!HasRoom(start) || !ahead || ahead->collider != collider) continue;
                    EXPECT_EQ(WalkInto(start, way, *collider, height), Came::Touching);
                    walked = true;
                    ++walkedInto;
                    break;
                }
                EXPECT_TRUE(walked) << "no open side";
            }
        }
    }
    // Guards against an empty pass: if the names in the content changed, the loops above would
    // find nothing and fail nothing.
    EXPECT_GE(walkedInto, 30);
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, PortalsLieOnTheFloorOnTheirLayerAndLeadSomewhere) {
    // The towns that each source's portals lead to. A multiset keeps duplicates, so a second
    // portal to the same town would fail the comparison as well as a missing one.
    const std::map<std::string, std::multiset<std::string>> targets{
        {"home", {"02"}},        {"square101", {"03"}},    {"square102", {"03"}},   {"coffee_shop", {"02"}},
        {"tent_inside", {"02"}}, {"props/tent01", {"04"}}, {"props/tent02", {"04"}}};
    for (const auto& [source, towns] : targets) {
        SCOPED_TRACE(source);
        std::multiset<std::string> found;
        for (const auto& [node, portal] : Behaviours(NodesOf(source.starts_with("props") ? source : "spaces/" + source),
                                                     "PlayerColliderGoToSpace")) {
            found.insert(portal["targetTownId"]);
            EXPECT_EQ(node["layer"], 14);
            EXPECT_TRUE(node["colliders"][0]["isTrigger"]);
            EXPECT_NE(portal["targetScenceName"], "");
        }
        EXPECT_EQ(found, towns);
    }
    for (const auto& [code, name] : SPACES) {
        SCOPED_TRACE(name);
        std::vector<SceneObject*> roots{&EnterAndSettle(code)};
        // The fixture's `props` are roots of their own and not below the space, so they are added
        // to have their portals checked too.
        roots.insert(roots.end(), props.begin(), props.end());
        for (auto* root : roots) {
            for (const auto& [object, collider] : CollidersOnLayer(*root, 14)) {
                if (std::ranges::count(MIC_RANGES, object->Name())) continue;
                const Vec3 at = object->Position();
                EXPECT_THAT(Ground(at.x, at.z), Optional(FloatNear(0, 0.01f))) << object->Name();
            }
        }
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, StagesAreSolidAndTheirMicrophoneRangesNested) {
    // The second number is how far the step lies from the microphone, towards negative z. The
    // floor is at 0, the step at 0.3 and the stage at 0.6, so an avatar climbs in two equal rises.
    for (const auto& [code, step] : {std::pair("101-03-03", 2.3f), std::pair("101-04-1", 1.45f)}) {
        SCOPED_TRACE(code);
        EnterAndSettle(code);
        const auto* mic = SceneObject::FindInScene("PublicMic");
        ASSERT_NE(mic, nullptr);
        for (const auto& range : MIC_RANGES) EXPECT_NE(mic->Find(range), nullptr) << range;
        const Vec3 stage = mic->Position();
        EXPECT_THAT(Ground(stage.x, stage.z), Optional(FloatNear(0.6f, 0.01f)));
        // Both ranges must hold the same small sphere just above the stage, and nothing else on
        // the portals' layer may touch it.
        EXPECT_THAT(NamesAt(stage + 0.3f * UP, 0.1f, PORTALS), UnorderedElementsAreArray(MIC_RANGES));
        EXPECT_THAT(Ground(stage.x, stage.z - step), Optional(FloatNear(0.3f, 0.01f))) << "a step up";
    }
    // An anchor sees the whole stage from the fixed view.
    EnterAndSettle("101-03-03");
    auto& camera = *Camera::Main();
    camera.Object().SetLocalPose({10.46f, 13.08f, 4.8264f}, FromEuler({47.291f, 0, 0}));
    const Vec3 stage = SceneObject::FindInScene("Stage")->Position();
    // Corners of the stage as offsets in x and z; its surface is 0.6 above the object's position.
    // Each has to fall strictly within the screen.
    for (const Vec2 corner : {Vec2(-3.1f, -2), Vec2(3.1f, -2), Vec2(-3.1f, 2), Vec2(3.1f, 2)}) {
        const Vec3 seen = camera.WorldToScreen(stage + Vec3(corner.x, 0.6f, corner.y));
        EXPECT_THAT(seen.x, AllOf(Gt(0), Lt(screen::Size().x)));
        EXPECT_THAT(seen.y, AllOf(Gt(0), Lt(screen::Size().y)));
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, EachPitchRunsAlongZAndHoldsTheBallsDropPointBetweenItsGoals) {
    // For each square: its code, where the ball drops in x and z, and the bounds up and below in
    // z. The goals must lie more than 4 beyond those bounds, so in the first square past 54 and
    // before 41, with the drop at 49.3 between them.
    const std::tuple<const char*, Vec2, float, float> squares[] = {
        {"101-02-02", {8.14f, 49.3f}, 50, 45},
        {"102-02-02", {9, 24.8f}, 28, 23},
    };
    for (const auto& [code, drop, up, below] : squares) {
        SCOPED_TRACE(code);
        EnterAndSettle(code);
        EXPECT_GT(SceneObject::FindInScene("GoalUp")->Position().z, up + 4);
        EXPECT_LT(SceneObject::FindInScene("GoalBelow")->Position().z, below - 4);
        EXPECT_THAT(Ground(drop.x, drop.y), Optional(FloatNear(0, 0.01f)));
        // A sphere of 0.33 centred at 0.4 ends 0.07 above the floor, so the floor itself does not
        // count as an obstacle.
        EXPECT_THAT(physics::OverlapSphere({drop.x, 0.4f, drop.y}, 0.33f, ALL_LAYERS, physics::Triggers::Ignore),
                    IsEmpty());
        EXPECT_THAT(NamesAt({drop.x, 0.4f, drop.y}, 0.1f, ALL_LAYERS), Contains("FootBallRange"));
        for (const auto* point : {"FootBallEnterPoint", "FootBallExitPoint"}) {
            const Vec3 at = SceneObject::FindInScene(point)->Position();
            EXPECT_THAT(NamesAt(at + UP, 0.1f, ALL_LAYERS), Contains("FootBallRange")) << point;
        }
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, FootprintAreasHoldTheirStopZones) {
    for (const auto& code : {"101-02-02", "102-02-02"}) {
        SCOPED_TRACE(code);
        auto& space = EnterAndSettle(code);
        EXPECT_THAT(CollidersOnLayer(space, 15), Not(IsEmpty()));
        const auto zones = CollidersOnLayer(space, 18);
        ASSERT_THAT(zones, Not(IsEmpty()));
        for (const auto& [zone, collider] : zones) {
            // A stop zone has to lie where there are footprints: layer 18 holds the zones, and the
            // mask asks for layer 15.
            EXPECT_THAT(physics::OverlapSphere(zone->Position(), 0.35f, FOOTPRINTS), Not(IsEmpty())) << zone->Name();
            EXPECT_THAT(Ground(zone->Position().x, zone->Position().z), Optional(FloatNear(0, 0.01f)));
        }
    }
    TakeWorldBehaviourErrors();
}

/// Seats: their groups are numbered in order, every point is a node of the model, and one can stand up where the
/// seat's buttons show.
TEST_F(SpacesContentTest, SeatsNumberTheirGroupsAndLetTheirUsersStandUpWithinReach) {
    const auto table = ReadJson(SourceFolder() / "content/tables/bundled/PropConfig.json");
    for (const auto& prop : table["PropList"]) {
        if (prop["PropType"] != 2) continue;
        for (const auto& style : prop["StyleList"]) {
            const std::string path = style["Path"];
            SCOPED_TRACE(path);
            // Cuts "world/" from the front and ".glb" from the end, 6 and 4 characters:
            // "world/props/ball.glb" becomes "props/ball", the name that `NodesOf` takes.
            const auto nodes = NodesOf(path.substr(6, path.size() - 10));
            const auto seats = Behaviours(nodes, "ObjectInteractionInfo");
            ASSERT_THAT(seats, SizeIs(1));
            const auto& [root, info] = seats.front();
            EXPECT_EQ(root, nodes[0]) << "on the root";
            EXPECT_EQ(root["layer"], 17);
            EXPECT_TRUE(root["colliders"][0]["isTrigger"]);
            const auto& seat = info["objectInteractions"];
            EXPECT_EQ(seat["Style"], style["StyleID"]);
            const auto& groups = seat["GrounpPoints"];
            ASSERT_THAT(groups, Not(IsEmpty()));

            auto* model = TemplateLoad::Instance().Loads(path);
            ASSERT_NE(model, nullptr);
            model->SetPosition({100, 0, 100});
            Advance(0.05f);
            for (int i = 0; i < std::ssize(groups); ++i) {
                // The id must equal the position in the list, counted from 0, so a gap, a
                // duplicate or a swapped pair fails.
                EXPECT_EQ(groups[i]["GrounpID"], i);
                ASSERT_NE(model->Find(groups[i]["SeatPoint"]["node"].get<std::string>()), nullptr);
                const auto stand = groups[i]["StandPoint"]["node"].get<std::string>();
                ASSERT_NE(model->Find(stand), nullptr) << stand;
                const Vec3 at = model->Find(stand)->Position();
                // The sphere covers heights from 0.5 to 1.5 above the standing point, so the low
                // edge of a seat may reach under it but nothing may be in the way of the body.
                EXPECT_THAT(physics::OverlapSphere(at + UP, 0.5f, ALL_LAYERS, physics::Triggers::Ignore), IsEmpty())
                    << "room to stand at " << stand;
                // The standing point must still touch a volume on the seats' layer, or whoever
                // stood up there would be out of the seat's reach.
                EXPECT_THAT(physics::OverlapSphere(at, 0.35f, SEAT_VOLUMES), Not(IsEmpty()));
            }
            // The models are all placed at the same spot, so each has to go before the next one is
            // probed there.
            TemplateLoad::Instance().UnLoad(model, true);
        }
    }
    TakeWorldBehaviourErrors();
}

TEST_F(SpacesContentTest, NothingButTheOwnAvatarIsTaggedPlayer) {
    for (const auto& source : {"spaces/home", "spaces/square101", "spaces/square102", "spaces/coffee_shop",
                               "spaces/tent_inside", "props/tent01", "props/tent02", "props/ball", "props/entity"}) {
        // Reads the sources alone, with their parts merged in, so a tag that comes from a part is
        // found too. A node without a tag counts as having an empty one.
        for (const auto& node : NodesOf(source)) EXPECT_NE(node.value("tag", ""), "Player") << source;
    }
}

}  // namespace
}  // namespace vantoro
