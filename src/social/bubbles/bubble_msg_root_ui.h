#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct InteraciontOffsetEvent;

/// The stack of chat bubbles over one avatar, the newest at the bottom. The head UI makes one for each avatar, places
/// it every frame and destroys it, with its bubbles, when the avatar leaves. Main thread.
///
/// Template: the item that moves is the root, and `property Component bubbleMsgObj` is one bubble. Fields:
/// `d_UpliftDis` and `u_UpliftDis` (world units above the avatar's origin, without and with a mood bubble) and
/// `infoHeightSpacing` (design units between two bubbles on a screen of the design height).
class BubbleMsgRootUI final : public ui::Widget {
public:
    void SetBubbleMsgRootShowState(bool isShow) const;
    /// Over a world position, lifted higher while the avatar shows its mood, and by its seat offset.
    void UpdateNameUIPos(Vec3 targetPos, bool isUplift) const;
    /// A new bubble at the bottom, the older ones pushed up once it is laid out.
    void AddBubbleMsg(const std::string& msgInfo);

    std::string uid;
    /// The avatar's seat offset, in world units: x to the right, y down.
    Vec2 Offset{0};
    float d_UpliftDis = 2.5f;
    float u_UpliftDis = 3.8f;
    float infoHeightSpacing = 24;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override { std::exchange(unInteraciontOffsetEvent, {})(); }
    void OnOffset(const InteraciontOffsetEvent& offset);
    SceneObject* InstantiateBubbleMsgObj() const;
    Routine SetMsgPosAtEndOfFrame();
    void SetMsgPos() const;

    TemplatePtr bubbleMsgObj;
    UnSubscribe unInteraciontOffsetEvent;
    /// False once the stack has been seen empty, until a bubble comes.
    mutable bool _mayHoldBubbles = false;
};

}  // namespace vantoro
