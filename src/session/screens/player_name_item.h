#pragma once

#include <map>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace msg {
class label;
}

namespace vantoro {

/// A player's name followed by a small row of icons: the name widget of list rows, cards and profiles. A name that
/// makes the widget wider than `limitDis` is cut to its first `subNum` characters and "...". Lives with its row or
/// card; the icons are made on the first request for their kind and destroyed by `Hide`. Main thread.
///
/// Template: the items "name" and "icons", and `property Component iconItem`, an `Icon` cloned once for each kind.
/// Fields: `limitDis` (design units; 0 never cuts), `subNum`, `isBreviary`, `iconSize` ([width, height]),
/// `celebrityIcon` and `bannedIcon` (names of built-in icons).
///
///     Bind<PlayerNameItem>("author")->Init(post.nickname(), &post.tag());
class PlayerNameItem final : public ui::Widget {
public:
    enum class SpecialIconShow { BannedIcon = 0, CelebrityIcon = 1 };

    /// Without a tag the icons stay as they are; with one the star icon follows its `star`.
    void Init(const std::string& name, const msg::label* characterTag = nullptr);
    /// The signed-in user, with the user's own star flag.
    void Init();
    /// Nothing when exactly that text is shown already. A cut name never equals the full one, so it is measured again.
    void RefName(const std::string& name);
    void RefNameColor(Color color) const { _nameText.SetColor(color); }
    Vec2 IconSize() const { return _iconSize; }
    /// Makes the icon of that kind on its first request, shown or hidden; later requests only show or hide it.
    void CreateItem(SpecialIconShow specialIconShow, bool isShow);
    /// What to show for `str`. Leaves `str` in the name item, where it was measured.
    std::string BreviaryShow(const std::string& str);
    /// Destroys the icons. The owner calls it when its row, card or panel goes.
    void Hide();

    bool IsBreviary = true;

private:
    void Configure(const Fields& fields) override;
    void Awake() override;
    void Show(const std::string& name);

    ui::Text _nameText;
    ui::Item _gridParent;
    TemplatePtr _iconItem;
    std::string _celebrityIconPath = "star";
    std::string _bannedIconPath = "moon";
    Vec2 _iconSize{32, 32};
    float _limitDis = 0;
    int _subNum = 4;
    std::map<SpecialIconShow, Ref<SceneObject>> _iconDic;
};

}  // namespace vantoro
