/*
 * Copies eight tuning constants of AppConst into input fields and, on confirmation, back again,
 * with a running log of what was done. A table ties each field to the address of its constant, so
 * reading and writing are loops over the same index. Both directions first check that the user's
 * own avatar is in the world, and otherwise touch no constant and replace the log with an error.
 */
#include "world/screens/game_background_panel.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/app_const.h"
#include "framework/core/ecs/ecs_world.h"
#include "framework/core/vantoro.h"
#include "session/account/account_manager.h"

namespace vantoro {
namespace {

/// One constant: its item, and what the log says once it is shown and once it is set.
struct AppSetting {
    const char* item;
    // The pointer's type also decides how the field's text is parsed, as an int or as a float.
    std::variant<int*, float*> value;
    const char* shown;
    const char* set;
};

// Matched to _fields by position, so the number of entries here and the size of that array have to
// change together.
const AppSetting APP_SETTINGS[] = {
    {"moveSpeed", &AppConst::Speed, "初始化移动速度。", "设置移动速度完成！"},
    {"rotationSpeed", &AppConst::RotationSpeed, "初始化旋转速度。", "设置旋转速度完成!"},
    {"aniIdleSpeed", &AppConst::AniIdleSpeed, "初始化IdleAni速度。", "设置IdleAni速度完成!"},
    {"aniWalkSpeed", &AppConst::AniWalkSpeed, "初始化WalkAni速度。", ""},
    {"cameraToTargetDistance", &AppConst::cameraToTargetDistance, "初始化摄像机距离。", "设置CameraDistance完成!"},
    {"cameraToTargetHeight", &AppConst::cameraToTargetHeight, "初始化摄像机高度。", "设置CameraHeight完成!"},
    {"minDis", &AppConst::MinDis, "初始化最小转圈半径", "设置最小转圈半径完成"},
    {"maxDis", &AppConst::MaxDis, "初始化最大转圈半径。", "设置最大转圈半径完成"},
};

bool HasOwnAvatar() {
    const auto* world = Vantoro::Init().EcsWorld.Get();
    return world && world->GetEntityByNetID(AccountManager::Instance().Uid());
}

}  // namespace

void GameBackgroundPanel::OnInit() {
    logText = Bind<ui::Text>("logText");
    for (std::size_t i = 0; i < _fields.size(); ++i) _fields[i] = Bind<ui::InputField>(APP_SETTINGS[i].item);
    AutoClear(Bind<ui::Button>("confirmBut").Clicked(), _eventGroup).Add(this, &GameBackgroundPanel::SetGameInfo);
    AutoClear(Bind<ui::Button>("closeBut").Clicked(), _eventGroup).Add(this, &GameBackgroundPanel::CloseButOnClick);
    SetInputFieldData();
}

void GameBackgroundPanel::OnHide() {
    UIBase::OnHide();
    SetPanelState(false);
}

void GameBackgroundPanel::SetPanelState(bool state) {
    if (Object().IsActive() != state) Object().SetActive(state);
}

// With empty set, data replaces the log; otherwise it is added at the end with no separator.
void GameBackgroundPanel::AndSetLog(const std::string& data, bool empty) {
    logText.SetText(empty ? data : logText.GetText() + data);
}

void GameBackgroundPanel::SetInputFieldData() {
    EmptyLog();
    if (!HasOwnAvatar()) return EmptyAndSetLog("初始化失败！entity 为空！");
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        std::visit([&](auto* value) { _fields[i].SetText(fmt::format("{}", *value)); }, APP_SETTINGS[i].value);
        AndSetLog(APP_SETTINGS[i].shown);
    }
}

void GameBackgroundPanel::SetGameInfo() {
    EmptyLog();
    if (!HasOwnAvatar()) return EmptyAndSetLog("设置失败！entity 为空！");
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        const bool stored = std::visit(
            [&](auto* value) {
                // The number type is taken from the constant's own pointer, so the parsed value is
                // stored without conversion. A failed parse leaves the constant alone and ends the
                // loop: if the third field is not a number, the first two constants have their new
                // values and the remaining six keep their old ones.
                const auto parsed = text::ToNumber<std::remove_pointer_t<decltype(value)>>(_fields[i].GetText());
                if (parsed) *value = *parsed;
                return parsed.has_value();
            },
            APP_SETTINGS[i].value);
        // The values before it stay set; it and those after it keep theirs.
        if (!stored) return;
        AndSetLog(APP_SETTINGS[i].set);
    }
}

}  // namespace vantoro
