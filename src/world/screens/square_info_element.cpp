/*
 * Fills a square's card and keeps it in step with the download of its bundle. Awake binds the
 * parts, so it has to run before OnInit, which copies the square's row into the card, writes the
 * texts, adds the friends' portraits and hooks the button. From then on the bundle name in that
 * copy links two paths: a tap is refused while the bundle is in the download and otherwise goes to
 * the owner's callback, and Update shows, fills or resets the bar.
 */
#include "world/screens/square_info_element.h"

#include <algorithm>
#include <cctype>

#include "engine/core/text.h"
#include "framework/core/vantoro.h"
#include "framework/platform/device_helpers.h"
#include "framework/resources/asset_load.h"
#include "framework/resources/asset_path_joint.h"
#include "framework/resources/template_load.h"
#include "framework/ui/ui_toast.h"
#include "ops/hotupdate/hot_patch_manager.h"

namespace vantoro {
namespace {

/// Fewer heads than this.
constexpr std::size_t MAX_HEADS = 4;
/// From this many friends on, their number is shown too.
constexpr int COUNT_FROM = 2;

// Makes a part from one of the card's templates under `parent`. The template has to carry a `T`,
// since the component found is dereferenced at once.
template <class T>
T& Add(const ui::Item& card, const char* part, const ui::Item& parent) {
    const ui::Item made(TemplateLoad::Instance().Load(card.FindTemplate(part), &parent.Object()));
    made.SetScale(1);
    return *made.GetComponent<T>();
}

}  // namespace

void FriendHeadElement::SetCharacterHead(int modelID) {
    headImage.SetTexture(AssetPathJoint::LoadHeadPortrait(modelID));
}

void FriendCountElement::SetShowFriendCount(int friendCount) {
    friendCountText.SetText(std::to_string(friendCount));
}

void SquareInfoElement::Awake() {
    confirmBut = Bind<ui::Button>("confirmBut");
    bgImage = Bind("bgImage");
    progressBar = Bind("progressBar");
    progress = Bind("progress");
    squareName = Bind<ui::Text>("squareName");
    squareIntro = Bind<ui::Text>("squareIntro");
    squarePeopleCount = Bind<ui::Text>("squarePeopleCount");
    signObj = Bind("signObj");
    signInfo = Bind<ui::Text>("signInfo");
    friendListRoot = Bind("friendListRoot");
    friendName = Bind<ui::Text>("friendName");
    squareShow = Bind<ui::Image>("squareShow");
}

void SquareInfoElement::OnInit(const SquareInfo& info) {
    SetProgressBarShow(false);
    SetSquareInfo(info);
    butOnClickCallBack = info.butOnClickCallBack;
    confirmBut.OnClick(this, &SquareInfoElement::ConfirmButOnClickCallBack);
}

void SquareInfoElement::SetSquareInfo(const SquareInfo& info) {
    _sceneStyleInfo = info.sceneStyleInfo;
    squareName.SetText(_sceneStyleInfo.Name);
    squareIntro.SetText(_sceneStyleInfo.Intro);
    squarePeopleCount.SetText(info.SquarePeopleCount + " 人在线");
    SetFriendInfo(info);
    SetSignObjShowState(_sceneStyleInfo.Sign);
    SetSquareShowImage(_sceneStyleInfo.ShowTexPath);
    SetPanelStyle(_sceneStyleInfo.ScheduleColor, _sceneStyleInfo.StyleColor);
}

// Portraits are appended and none is removed here, so a second call would add another row after
// the first.
void SquareInfoElement::SetFriendInfo(const SquareInfo& info) {
    friendName.SetText(info.FriendName);
    const auto heads = std::min(info.FriendHeadID.size(), MAX_HEADS);
    for (std::size_t i = 0; i < heads; ++i) {
        Add<FriendHeadElement>(Root(), "friendHeadElement", friendListRoot).SetCharacterHead(info.FriendHeadID[i]);
    }
    // Added after the heads, so that it follows them in the list. One friend gets a head and no
    // number; two get their heads and a "2".
    if (info.FriendCount >= COUNT_FROM) {
        Add<FriendCountElement>(Root(), "friendCountElement", friendListRoot).SetShowFriendCount(info.FriendCount);
    }
}

void SquareInfoElement::SetSignObjShowState(const std::string& text) {
    signObj.SetActive(!text.empty());
    if (!text.empty()) signInfo.SetText(text);
}

void SquareInfoElement::SetSquareShowImage(const std::string& path) {
    squareShow.SetTexture(path.empty() ? nullptr : AssetLoad::Instance().LoadAsset<Texture>(path));
}

void SquareInfoElement::SetPanelStyle(const std::string& scheduleColor, const std::string& styleColor) {
    if (const auto color = text::ToColor(styleColor)) bgImage.Set("color", *color);
    if (const auto color = text::ToColor(scheduleColor)) progress.Set("color", *color);
}

void SquareInfoElement::ConfirmButOnClickCallBack() {
    if (IsDownLoadSceneAB()) return Vantoro::Init().UIToast->Toast("正在下载中");
    VibratorHelper::vibrator();
    butOnClickCallBack(_sceneStyleInfo);
}

// In lower case, because the download's names are compared with it exactly: "ParkA" in the row is
// looked for as "parka". The lambda takes an unsigned char since `std::tolower` is undefined for
// negative values.
std::string SquareInfoElement::BundleName() const {
    std::string name = _sceneStyleInfo.ABName;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// Looks through the whole list of names, while the bar follows just the current file. A tap can
// therefore be refused while the bar is still hidden.
bool SquareInfoElement::IsDownLoadSceneAB() const {
    const auto& hot = *Vantoro::Init().hotPatchManager;
    const auto& names = hot.DownLoadABName();
    return hot.m_StartDownload && std::ranges::find(names, BundleName()) != names.end();
}

void SquareInfoElement::Update() {
    const auto& hot = *Vantoro::Init().hotPatchManager;
    // Can be null even with the download started, hence the check before its name is read.
    const auto& current = hot.m_CurDownload;
    if (hot.m_StartDownload && current && current->m_FileNameWithoutExt == BundleName()) {
        SetProgressBarShow(true);
        UpdateProgressBar(current->GetProcess());
    } else {
        SetProgressBarShow(false);
    }
}

void SquareInfoElement::SetProgressBarShow(bool isShow) {
    progressBar.SetActive(isShow);
    // Update passes true on each frame of the download, so showing must leave the progress alone.
    // Hiding empties the bar, and a later download starts from 0.
    if (isShow) return;
    progressValue = 0;
    progress.SetWidth(0);
}

void SquareInfoElement::UpdateProgressBar(float schedule) {
    // With 0.5 reached the bar is 352 * 0.5 = 176 units wide; a later 0.4 is passed over, and 0.75
    // widens it to 264.
    if (schedule <= progressValue) return;
    progressValue = schedule;
    progress.SetWidth(maxProgressWidth * progressValue);
}

}  // namespace vantoro
