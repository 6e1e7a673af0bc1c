/*
 * Prepares the client and hands over to its first scene. `StartClient` registers the behaviours
 * and screens before it loads the scene; there, `GameLauncher` calls `Vantoro::Init` as it wakes,
 * and the root object carries on from its own update.
 */
#include "app/client.h"

#include "engine/io/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/behaviours.h"
#include "framework/core/app_const.h"
#include "framework/core/settings.h"
#include "framework/core/vantoro.h"
#include "ops/devtools/dev_tools.h"
#include "ops/scripthost/script_ui_manager.h"
#include "session/screens/account_screens.h"
#include "session/screens/avatar_screens.h"
#include "session/screens/sign_in_screens.h"
#include "social/behaviours.h"
#include "world/behaviours.h"

namespace vantoro {
namespace {

/// In the first scene: brings the root object into being.
class GameLauncher final : public Behaviour {
    void Awake() override { Vantoro::Init(); }
};

}  // namespace

void StartClient() {
    // Reads the settings as they stand now, so they must be loaded before this; an empty path
    // skips the call.
    if (const auto& file = Settings::Instance().trustedCertificateFile; !file.empty()) http::TrustCertificates(file);
    RegisterBehaviours<GameLauncher, ScriptUIManager>();
    RegisterFrameworkBehaviours();
    RegisterAvatarScreens();
    RegisterAccountScreens();
    RegisterSignInScreens();
    RegisterWorldBehaviours();
    RegisterSocialBehaviours();
    devtools::RegisterBehaviours();
    AppConst::ChangeNetType(NetType::RELEASE, "", 0);
    scenes::Load("Launcher");
}

}  // namespace vantoro
