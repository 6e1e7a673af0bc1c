#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// A privileged user's punishment of another user: a ban, or a block for a number of days, with a reason and a
/// remark. It goes to the web API with the user's own login token, which proves who sends it. Data: "Uid", the user to
/// punish, and "UserName", the text shown as that user's name.
class PunishPanel final : public UIBase {
public:
    /// The body of the request, in the order of its JSON keys.
    struct BanRequest {
        std::string uid;
        std::string reason;
        std::string remark;
        int banType = 0;
        int dayCount = 0;
        std::string superClientUid;
        std::string superClientToken;
    };

private:
    void OnInit() override;
    void SelectType(int type);
    void SelectReason(int reason);
    static void Mark(const std::vector<ui::Button>& buttons, std::size_t selected);
    Routine Post();

    ui::InputField _reasonInput;
    ui::InputField _markInput;
    ui::InputField _banDays;
    int banType = 1;
    int reasonType = 0;
    std::string banUid;
    std::string banUserName;
    std::vector<ui::Button> _punishTypeList;
    std::vector<ui::Button> _reasonTypeList;
    bool _posting = false;
};

}  // namespace vantoro
