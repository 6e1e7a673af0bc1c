#pragma once

#include "engine/ui/widget.h"

namespace vantoro {

/// One copy of a notice's text on the marquee, moving left at a steady pace until it reaches its target. Its x is
/// the line's right end, from the right edge of the strip. Made and destroyed by `NoticePanel`. Main thread.
class NoticeTextMove final : public ui::Widget {
public:
    /// Units a second.
    static constexpr float SPEED = 100;

    /// `desAct` runs once, on arrival.
    void Init(float noticePosX, float moveTarget, Action desAct);
    void DestroyText();
    float PosX() const { return _noticePosX; }

private:
    void Update() override;

    bool _isMove = false;
    float _targetX = 0;
    float _noticePosX = 0;
    Action _desAct;
};

}  // namespace vantoro
