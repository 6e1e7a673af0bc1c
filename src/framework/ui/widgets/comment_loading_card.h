#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"

namespace vantoro {

/// The line at the head of a list that says whether there is more.
class CommentLoadingCard final : public ui::Widget {
public:
    static constexpr char TEMPLATE[] = "ui/Widgets/CommentLoadingCard.qml";

    void SetAssign(const std::string& str) const { Bind<ui::Text>("Text").SetText("- " + str + " -"); }
    void SetIsEnd(bool isEnd) const { SetAssign(isEnd ? "到顶了" : "加载中"); }
};

}  // namespace vantoro
