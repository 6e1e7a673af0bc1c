#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "framework/resources/tables.h"

namespace vantoro {

/// One friend's head on a square's card.
class FriendHeadElement final : public ui::Widget {
public:
    void SetCharacterHead(int modelID);

private:
    void Awake() override { headImage = Bind<ui::Image>("headImage"); }

    ui::Image headImage;
};

/// How many friends are in a square, after their heads.
class FriendCountElement final : public ui::Widget {
public:
    void SetShowFriendCount(int friendCount);

private:
    void Awake() override { friendCountText = Bind<ui::Text>("friendCountText"); }

    ui::Text friendCountText;
};

/// The card of one square on the space choice sheet: its picture, name and introduction, who is online there, and the
/// bar of its bundle's download. Made and destroyed by `ChoiceSquarePanel`. Main thread.
class SquareInfoElement final : public ui::Widget {
public:
    struct SquareInfo {
        table::SceneStyleInfo sceneStyleInfo;
        std::string SquarePeopleCount;
        /// Up to three, shortened.
        std::string FriendName;
        /// The models of the friends whose names are shown.
        std::vector<int> FriendHeadID;
        /// Of all the online friends there.
        int FriendCount = 0;
        Callback<const table::SceneStyleInfo&> butOnClickCallBack;
    };

    /// The full bar, in design units.
    static constexpr float maxProgressWidth = 352;

    void OnInit(const SquareInfo& info);
    const table::SceneStyleInfo& sceneStyleInfo() const { return _sceneStyleInfo; }
    /// Unhooks the card's button; the sheet destroys its cards instead.
    void OnDelete() { confirmBut.Clicked().Clear(); }

private:
    void Awake() override;
    /// Follows the download of the card's bundle.
    void Update() override;

    void SetSquareInfo(const SquareInfo& info);
    void SetFriendInfo(const SquareInfo& info);
    void SetSignObjShowState(const std::string& text);
    void SetSquareShowImage(const std::string& path);
    /// A colour text that does not parse leaves that part as the template has it.
    void SetPanelStyle(const std::string& scheduleColor, const std::string& styleColor);
    void ConfirmButOnClickCallBack();
    /// The bundle of the card's square is in the download under way.
    bool IsDownLoadSceneAB() const;
    void SetProgressBarShow(bool isShow);
    /// The bar only grows.
    void UpdateProgressBar(float schedule);
    std::string BundleName() const;

    ui::Button confirmBut;
    ui::Item bgImage;
    ui::Item progressBar;
    ui::Item progress;
    ui::Text squareName;
    ui::Text squareIntro;
    ui::Text squarePeopleCount;
    ui::Item signObj;
    ui::Text signInfo;
    ui::Item friendListRoot;
    ui::Text friendName;
    ui::Image squareShow;
    table::SceneStyleInfo _sceneStyleInfo;
    Callback<const table::SceneStyleInfo&> butOnClickCallBack;
    float progressValue = 0;
};

}  // namespace vantoro
