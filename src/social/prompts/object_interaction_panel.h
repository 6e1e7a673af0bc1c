#pragma once

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "framework/core/ecs/entity.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

struct ObjectInteractions;
struct RefInteracionPanelEvent;

/// A sit-down button over each free seat of a seat object near the own avatar, within reach of it on a bench of
/// several seats. The world opens it when the avatar comes near, tells it where the avatar stands, and closes it when
/// the avatar goes. Data: "ObjectInteractionInfo", a `Ref<ObjectInteractionInfo>`; "CurPos", a `Vec3`;
/// "InteractionEntity", a `Ref<IEntity>`. Template: `property Component enterBtn`.
class ObjectInteractionPanel final : public UIBase {
public:
    /// Straight-line distances from the avatar to a seat, in units.
    static constexpr float SMALL_REACH = 2.6f;
    static constexpr float LARGE_REACH = 3.2f;
    static constexpr float ALL_REACH = 100;
    /// Seats beyond this count make an object large.
    static constexpr std::size_t SMALL_SEATS = 4;
    static constexpr float BUTTON_SCALE = 0.8f;
    /// Of a button over its seat, in screen pixels.
    static constexpr float BUTTON_RISE = 60;

private:
    struct BtnInfo {
        ui::Button EnterBtn;
        Vec3 Point{0};
    };

    void OnInit() override;
    void OnHide() override;
    void LateUpdate() override;

    void RefInteracionPanel(const RefInteracionPanelEvent& moved);
    void RefreshButtons();
    float Reach() const;
    bool IsFree(int group) const;
    void ShowButton(int group, Vec3 point);
    void RemoveButton(int group);
    void EnterBtnOnClick(int group);

    TemplatePtr _enterBtn;
    bool _isInit = false;
    std::shared_ptr<ObjectInteractions> _objectInteractions;
    Vec3 _playerPos{0};
    Ref<IEntity> _interactionEntity;
    UnSubscribe _unRfInteracionPanelEvent;
    std::map<int, BtnInfo> _curShowBtnDic;
};

}  // namespace vantoro
