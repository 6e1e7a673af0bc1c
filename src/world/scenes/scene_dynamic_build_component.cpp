/*
 * Keeps the last pushed configuration of buildings and seats and answers lookups by scene id. Each
 * push replaces both lists whole, and the lookups scan them in order, splitting the ids at dashes.
 * The pointers they return lead into those lists, so they hold only until the next push.
 */
#include "world/scenes/scene_dynamic_build_component.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "session/net/net.h"

namespace vantoro {
namespace {

constexpr std::size_t SCENE_ID_PARTS = 3;

void LogShortID(const std::string& senceID, std::size_t index) {
    VantoLog::error(
        fmt::format("GetBuildConfigBySenceID 解析场景ID错误 ：{} buildConfigs.count  index:{}", senceID, index));
}

}  // namespace

void SceneDynamicBuildComponent::OnInit() {
    BaseComponent::OnInit();
    AddNetEvent();
}

void SceneDynamicBuildComponent::AddNetEvent() {
    _unListen.push_back(Vantoro::Init().Net->Listen<msg::MsgDynamicConfigPush>(
        this, &SceneDynamicBuildComponent::DynamicConfigPushCallBack));
}

void SceneDynamicBuildComponent::DestroyNetEvent() {
    // The list is emptied before the handles run, so a second call finds nothing to release.
    for (const auto& release : std::exchange(_unListen, {})) release();
}

void SceneDynamicBuildComponent::DynamicConfigPushCallBack(const msg::MsgDynamicConfigPush& data) {
    // A configuration that the new push leaves out is gone afterwards; an empty push clears the
    // list.
    buildConfigs.assign(data.aboutbuild().begin(), data.aboutbuild().end());
    interactionConfigs.assign(data.aboutinteraction().begin(), data.aboutinteraction().end());
}

const msg::buildConfig* SceneDynamicBuildComponent::GetBuildConfigBySenceID(const std::string& sceneCode) const {
    for (std::size_t i = 0; i < buildConfigs.size(); ++i) {
        const auto& config = buildConfigs[i];
        if (text::Split(config.senceid(), '-').size() < SCENE_ID_PARTS) {
            LogShortID(config.senceid(), i);
            continue;
        }
        if (config.senceid().find(sceneCode) != std::string::npos) return &config;
    }
    return nullptr;
}

const msg::interactionConfig* SceneDynamicBuildComponent::GetInteractionConfigBySenceID(
    const std::string& colmarID, const std::string& senceID) const {
    for (const auto& config : interactionConfigs) {
        const auto parts = text::Split(config.senceid(), '-');
        // An id of three parts is matched on its first two: "01-02-x" answers to colmar "01" and
        // town "02". A shorter id is compared whole with `senceID`, and `colmarID` plays no part.
        const bool matches =
            parts.size() < SCENE_ID_PARTS ? config.senceid() == senceID : parts[1] == senceID && parts[0] == colmarID;
        if (matches) return &config;
    }
    return nullptr;
}

std::vector<std::string> SceneDynamicBuildComponent::GetAllTentNetID(const std::string& colmarID,
                                                                     const std::string& senceID) const {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < buildConfigs.size(); ++i) {
        const auto& config = buildConfigs[i];
        const auto parts = text::Split(config.senceid(), '-');
        if (parts.size() < SCENE_ID_PARTS) {
            LogShortID(config.senceid(), i);
            continue;
        }
        // The third part is not compared, so "01-02-a" and "01-02-b" both add their buildings for
        // colmar "01" and town "02".
        if (parts[0] != colmarID || parts[1] != senceID) continue;
        for (const auto& building : config.buildinglist()) ids.push_back(building.normal().id());
    }
    return ids;
}

}  // namespace vantoro
