/*
 * Builds a space from the real content the way a test needs to see it: the scene of its kind, its
 * template, then the props of the layout file. The constructor puts the bundles in place before it
 * starts the resources, and Enter then does the rest for one scene code. Both lookups of props
 * depend on how that code is split at its hyphens.
 */
#include "support/spaces.h"

#include <fstream>

#include <google/protobuf/util/json_util.h>

#include "engine/scene/scenes.h"
#include "framework/core/data_paths.h"
#include "framework/resources/table_data.h"
#include "framework/resources/template_load.h"
#include "support/folders.h"

namespace vantoro {
namespace {

// Keyed by the two characters after the first hyphen of a scene code.
const std::map<std::string, std::string> SCENES{
    {"01", "Home"}, {"02", "Square"}, {"03", "CoffeeShop"}, {"04", "TentInside"}};

/// Named by the spaces' templates; the world's systems register them.
const std::set<std::string> WORLD_BEHAVIOURS{"CloudCreator",
                                             "FootBallEnterTrigger",
                                             "FootBallField",
                                             "FootBallTrigger",
                                             "ObjectInteractionInfo",
                                             "ObjectRotation",
                                             "PlayerColliderGoToSpace",
                                             "PlayerInteractionTrigger",
                                             "PublicMic",
                                             "Rotate",
                                             "TentInfoUI"};

// Damaged JSON marks the test as failed but does not stop it; the layout is then returned as far
// as it was filled.
msg::MsgDynamicConfigPush ReadLayout() {
    std::ifstream file(SourceFolder() / "tools/sandbox/world/dynamic_config.json");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    msg::MsgDynamicConfigPush layout;
    if (!google::protobuf::util::JsonStringToMessage(text, &layout).ok()) ADD_FAILURE() << "the prop layout is damaged";
    return layout;
}

// The layout counts in thousandths, for positions and angles alike: 1500 becomes 1.5, and a turn
// of 90000 becomes 90.
Vec3 World(const msg::axis& axis) {
    return Vec3(axis.x(), axis.y(), axis.z()) * 0.001f;
}

}  // namespace

SpacesTest::SpacesTest(Mode mode) : ClientTest(Content::Real, mode), layout(ReadLayout()) {
    CopyBundles();
    // Looks at any depth, and throws if the storage folder is missing. The copy has to be made
    // before StartResources.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildFolder() / "storage/AssetBundle")) {
        if (entry.path().filename() == "square102") {
            std::filesystem::copy_file(entry.path(), paths::BundleFolder() / "square102",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    StartResources();
}

// Splits the code by its hyphens: "7-02-5" gives colmar "7", town "02" and the building key "7-5".
// Throws if the code has no style, or if the template or a prop's model cannot be loaded.
SceneObject& SpacesTest::Enter(const std::string& sceneCode) {
    // Forgets the pointers without destroying the objects.
    props.clear();
    const auto* style = Root().TableData->GetSceneStyleInfoByServerSceneForm(sceneCode);
    if (!style) throw std::runtime_error("no space for " + sceneCode);
    const auto colmar = sceneCode.substr(0, sceneCode.find('-'));
    town = sceneCode.substr(colmar.size() + 1, 2);
    // A town that is not in the table throws here.
    scenes::Load(SCENES.at(town));
    Frames(2);
    auto* space = TemplateLoad::Instance().Loads(style->ABPath);
    if (!space) throw std::runtime_error("no template " + style->ABPath);

    const auto place = [this](const msg::normalConfig& normal, int propType) {
        const auto path = Root().TableData->ReedPropConfigPath(propType, normal.style());
        auto* prop = path ? TemplateLoad::Instance().Loads(*path) : nullptr;
        if (!prop) throw std::runtime_error("no model for prop " + normal.id());
        prop->SetName(normal.id());
        prop->SetPosition(World(normal.pos()));
        prop->SetRotation(FromEuler(World(normal.rot())));
        props.push_back(prop);
    };
    // As the world matches them: buildings by colmar and space, seats by colmar and town or by the town alone.
    const auto buildings = colmar + "-" + sceneCode.substr(sceneCode.rfind('-') + 1);
    for (const auto& build : layout.aboutbuild()) {
        // The key may stand anywhere in the id, whereas a seat's id must equal the town or begin
        // with colmar and town.
        if (build.senceid().find(buildings) == std::string::npos) continue;
        for (const auto& building : build.buildinglist()) place(building.normal(), 1);
    }
    for (const auto& config : layout.aboutinteraction()) {
        const auto& id = config.senceid();
        // For colmar 7 and town 02, "02" and "7-02-3" pass. The closing hyphen keeps out
        // "7-021-3".
        if (id != town && !id.starts_with(colmar + "-" + town + "-")) continue;
        for (const auto& thing : config.interactionlist()) place(thing.normal(), 2);
    }
    Frames();
    return *space;
}

void SpacesTest::TakeWorldBehaviourErrors() {
    for (const auto& error : log.TakeErrors()) {
        // The 18 below is the length of this phrase with its last space, so the rest of the
        // message must be exactly a listed name. The check for npos comes first, as the offset
        // means nothing without a match.
        const auto at = error.find("unknown behaviour ");
        EXPECT_TRUE(at != std::string::npos && WORLD_BEHAVIOURS.contains(error.substr(at + 18))) << error;
    }
}

}  // namespace vantoro
