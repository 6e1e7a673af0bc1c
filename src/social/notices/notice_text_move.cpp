/*
 * Slides one line of text left by frame time until it reaches its target, then stops and reports
 * the arrival. `Init` must run first, since `Update` does nothing until `_isMove` is set.
 */
#include "social/notices/notice_text_move.h"

#include "engine/core/time.h"
#include "framework/resources/template_load.h"

namespace vantoro {

void NoticeTextMove::Init(float noticePosX, float moveTarget, Action desAct) {
    _noticePosX = noticePosX;
    _targetX = moveTarget;
    _desAct = std::move(desAct);
    _isMove = true;
    Root().SetAnchoredPosition({_noticePosX, 0});
}

void NoticeTextMove::Update() {
    if (!_isMove) return;
    _noticePosX -= SPEED * Time::Delta();
    Root().SetAnchoredPosition({_noticePosX, 0});
    if (_noticePosX > _targetX) return;
    _isMove = false;
    // The action is taken out of the member before it runs, so one set by a new `Init` inside the
    // callback is kept.
    if (const Action arrived = std::exchange(_desAct, {})) arrived();
}

void NoticeTextMove::DestroyText() {
    if (!IsDying()) TemplateLoad::Instance().UnLoad(&Object());
}

}  // namespace vantoro
