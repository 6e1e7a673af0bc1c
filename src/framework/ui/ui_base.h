#pragma once

#include <optional>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "framework/ui/event_group.h"
#include "framework/ui/panel_data.h"
#include "framework/ui/ui_data.h"

namespace vantoro {

/// Base of every screen. A panel exists only while it is open: `UIRoot` makes it afresh from its template, a QML
/// `Panel`, and destroys it when it hides. Callbacks owned by `this` end then too.
///
///     void SendOutPanel::OnInit() {
///         _visitorUid = Data<std::string>("UID");
///         Bind<ui::Button>("close").OnClick(this, &SendOutPanel::Close);
///     }
class UIBase : public ui::Widget {
public:
    /// For `UIRoot`.
    void Init(PanelData data, const Action& onShowAct);
    void Show(const Action& onShowAct);
    void Hide(const Action& onHideAct);

    void Active() { Object().SetActive(true); }
    void UnActive() { Object().SetActive(false); }
    /// Hides this panel through `UIRoot`.
    void Close();

    vantoro::UITypes UITypes{};
    std::string Describe;

protected:
    virtual void OnInit() {}
    virtual void OnShow() {}
    /// An override calls this first.
    virtual void OnHide() { _eventGroup.Clear(); }

    /// Nothing when the key is absent or holds another type.
    template <class T>
    std::optional<T> TryData(std::string_view key) const {
        const auto entry = CurPanelData.find(key);
        const T* value = entry == CurPanelData.end() ? nullptr : std::any_cast<T>(&entry->second.value);
        return value ? std::optional(*value) : std::nullopt;
    }

    /// For a key that the opener must give; throws without it.
    template <class T>
    T Data(std::string_view key) const {
        if (auto value = TryData<T>(key)) return std::move(*value);
        throw std::invalid_argument(Object().Name() + " needs " + std::string(key) + ", a " +
                                    std::string(TypeName<T>()));
    }

    PanelData CurPanelData;
    EventGroup _eventGroup;

private:
    void Configure(const Fields& fields) final;
};

}  // namespace vantoro
