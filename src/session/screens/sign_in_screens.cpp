/*
 * Registers the launch and sign-in panel types in a single call whose template arguments are the
 * whole list; a new screen of this group needs its header included here and its type added there.
 */
#include "session/screens/sign_in_screens.h"

#include "session/screens/agreement_panel.h"
#include "session/screens/launcher_ui.h"
#include "session/screens/login_panel.h"
#include "session/screens/privacy_panel.h"
#include "session/screens/pwd_login_panel.h"
#include "session/screens/real_name_confirm_panel.h"
#include "session/screens/real_name_panel.h"
#include "session/screens/update_version_panel.h"
#include "session/screens/verification_code_panel.h"

namespace vantoro {

void RegisterSignInScreens() {
    RegisterBehaviours<AgreementPanel, LauncherUI, LoginPanel, PrivacyPanel, PwdLoginPanel, RealNameConfirmPanel,
                       RealNamePanel, UpdateVersionPanel, VerificationCodePanel>();
}

}  // namespace vantoro
