/*
 * Registers the four panels in one call, which has to come before a template that names one of
 * them is built.
 */
#include "session/screens/account_screens.h"

#include "engine/scene/template.h"
#include "session/screens/about_us_panel.h"
#include "session/screens/bugly_panel.h"
#include "session/screens/delete_account_panel.h"
#include "session/screens/setting_panel.h"

namespace vantoro {

void RegisterAccountScreens() {
    RegisterBehaviours<AboutUsPanel, BuglyPanel, DeleteAccountPanel, SettingPanel>();
}

}  // namespace vantoro
