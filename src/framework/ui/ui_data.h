#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

/// The layers of the panels, the lowest first. `Loading`, `PopUp` and `Toast` survive `UIRoot::ResetUI`.
enum class UITypes { ChatPanel = -1, Panel = 0, Special = 1, Loading = 98, PopUp = 99, Toast = 100, Debug = 101 };

inline constexpr std::pair<UITypes, std::string_view> UI_TYPE_NAMES[] = {
    {UITypes::ChatPanel, "ChatPanel"}, {UITypes::Panel, "Panel"}, {UITypes::Special, "Special"},
    {UITypes::Loading, "Loading"},     {UITypes::PopUp, "PopUp"}, {UITypes::Toast, "Toast"},
    {UITypes::Debug, "Debug"},
};

/// Throws for a name that is none of them.
UITypes ParseUITypes(std::string_view name);

/// A row of the panel list, content/ui/panels.json.
struct UIData {
    std::string TemplatesDescribe;
    std::string TemplatesName;
    std::string TemplatesPath;
    /// The panel's class, without its namespace.
    std::string TypeName;
    /// Decides whether the panel survives a reset. The layer that it is drawn in is its template's.
    vantoro::UITypes UITypes{};
};

struct UIDataList {
    std::vector<UIData> UIList;
};

class DataAssetLoader {
public:
    static void Init();

    static inline std::optional<UIDataList> UIDataListSetting;
};

}  // namespace vantoro
