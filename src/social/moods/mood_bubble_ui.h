#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "framework/core/release_handle.h"

namespace vantoro {

struct InteraciontOffsetEvent;

/// The mood over one avatar: its emoji in a bubble, which shows the mood's text for a while when tapped. The own
/// avatar's carries a button that opens the mood editor. The head UI makes one for each avatar, writes and places it
/// every frame and destroys it when the avatar leaves. Main thread.
///
/// Template: the part "parts", made under the root when there is first a mood to show, since a crowd's bubbles mostly
/// stay hidden: the bubble "bubbleBut" with the picture "moodImage", the text box "bubbleInfo" with "moodMsg", shown
/// literally, and "featureBut". Field: `upliftDis`, world units above the avatar's origin.
class MoodBubbleUI final : public ui::Widget {
public:
    /// Seconds that a tap shows the text.
    static constexpr float INFO_SECONDS = 2;

    using OffsetSource = std::function<Vec2()>;

    /// Shows the bubble; the first time, with where to ask for the seat offset each time it shows again.
    void OnOpen(bool isInit, OffsetSource offset = {});
    void SetPanelShowState(bool isShow);
    void OnClose();
    bool IsShown() const { return Object().IsActive(); }
    void SetBubbleInfoState(bool isOpen) const;
    void SetBubbleMoodInfo(bool isPlayer, const std::string& moodMsg, const std::string& emojiID);
    /// Over a world position, lifted by `upliftDis` less the offset's y and moved right by its x.
    void UpdateMoodBubbleUIPos(Vec3 targetPos) const;

    std::string uid;
    /// The avatar's seat offset, in world units: x to the right, y down.
    Vec2 Offset{0};
    float upliftDis = 2.0f;
    /// The emotion that the picture shows.
    std::string CurrentEmojiID;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;
    void OnOffset(const InteraciontOffsetEvent& offset);
    bool HasParts() const { return static_cast<bool>(bubbleBut); }
    void MakeParts();

    void BubbleButOnClick();
    void FeatureButOnClick();
    void SetSibling() const;
    Routine HideInfoLater();
    void SetEntityTargetType(bool player);
    void SetFeatureButState(bool isShow) const;
    void SetBubbleMoodMsg(const std::string& text) const;
    void SetMoodEmoji(const std::string& emojiID);

    TemplatePtr _parts;
    ui::Button bubbleBut;
    ui::Image moodImage;
    ui::Item bubbleInfo;
    ui::Text moodMsg;
    ui::Button featureBut;
    OffsetSource _refOffsetAct;
    UnSubscribe unInteraciontOffsetEvent;
    bool isPlayer = false;
};

}  // namespace vantoro
