/*
 * Fills one member's portrait, resizes it and reports a tap on it with the uid stored last. OnInit
 * binds the controls and records the starting size, so it has to run before the other calls.
 * SetMemberInfo belongs before SetParentObject, which compares the stored uid with the user's own
 * to choose the place in the row.
 */
#include "world/screens/member_portrait_info.h"

#include "session/account/account_manager.h"

namespace vantoro {
namespace {

/// Names shorter than this are drawn larger.
constexpr int SHORT_NAME_UNITS = 4;
constexpr int SHORT_NAME_FONT = 36;
constexpr int LONG_NAME_FONT = 30;

// Counts UTF-16 units without converting: continuation bytes (10xxxxxx) are skipped, and a lead
// byte from 0xF0 up counts twice, as its character needs a surrogate pair. "小明" is six bytes but 2
// units, so it gets the larger font.
std::size_t Utf16Units(const std::string& text) {
    std::size_t units = 0;
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void MemberPortraitInfo::OnInit() {
    profile = Bind<ui::Image>("profile");
    voiceOpenBg = Bind("voiceOpenBg");
    memberName = Bind<ui::Text>("memberName");
    profileBut = Bind<ui::Button>("profileBut");
    profileBut.OnClick(this, &MemberPortraitInfo::ProfileButOnClickCallBack);
    defaultSizeDelta = Root().Size();
}

void MemberPortraitInfo::OnDestroy() {
    if (profileBut) profileBut.Clicked().Clear();
    memberProfileButOnClickEvent.Clear();
}

void MemberPortraitInfo::SetMemberVoiceBgState(bool isOpen) {
    if (voiceOpenBg.IsActive() != isOpen) voiceOpenBg.SetActive(isOpen);
}

void MemberPortraitInfo::SetMemberInfo(const std::string& uid, const TexturePtr& memberSprite,
                                       const std::string& name) {
    UID = uid;
    // A null picture leaves the previous one in place.
    if (memberSprite) profile.SetTexture(memberSprite);
    memberName.SetText(name);
    memberName.SetFontSize(Utf16Units(name) < SHORT_NAME_UNITS ? SHORT_NAME_FONT : LONG_NAME_FONT);
}

void MemberPortraitInfo::SetParentObject(const ui::Item& parent) {
    Root().SetParent(parent);
    // Others go to the front, so the one added last comes first and the user's own is never moved
    // ahead of them.
    if (UID != AccountManager::Instance().Uid()) Root().SetAsFirstSibling();
    Root().SetScale(1);
}

void MemberPortraitInfo::UpdatePortraitSize(bool isShrink) {
    // The row places the portrait: only its size changes.
    const Vec2 size = isShrink ? defaultSizeDelta * scaleFactor : defaultSizeDelta;
    Root().SetWidth(size.x);
    Root().SetHeight(size.y);
    Root().SetScale(isShrink ? scaleFactor : 1);
    memberName.SetAnchoredPosition({0, isShrink ? scaleFactorMemberNameHeight : 0});
}

void MemberPortraitInfo::ProfileButOnClickCallBack() {
    memberProfileButOnClickEvent(UID);
}

}  // namespace vantoro
