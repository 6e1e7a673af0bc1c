#pragma once

#include "framework/core/app_const.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// The developers' panel: the build, a switch of the server environment or a direct connection (either restarts the
/// client), the in-game log viewer, the permissions, the clipboard, a log upload, the push id and the uid sent to the
/// developers' chat, the tuning panels, and the frame rate. Only the `--dev` switch makes it reachable.
class DebugPanel final : public UIBase {
public:
    /// Asks first; on yes the next connection goes there and the client starts again.
    void ChangeNetWork(NetType netType, std::string ip, int prot);

private:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void ShowVersion();
    void Connect();
    void SendPushId();
    void SendUid();
    static std::string Nickname();

    ui::Text _versionText;
    ui::Text _tvFpsInfo;
    ui::Item _panel;
    std::string _pushId;
    /// Seconds.
    float showTime = 1;
    int count = 0;
    float deltaTime = 0;
};

}  // namespace vantoro
