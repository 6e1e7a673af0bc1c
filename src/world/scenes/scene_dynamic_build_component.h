#pragma once

#include <string>
#include <vector>

#include "framework/core/base_component.h"
#include "framework/core/release_handle.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The props of every space as the server last configured them: tents and other buildings, and seats. On the root
/// object for the whole process; a space reads it as it is built. Main thread.
class SceneDynamicBuildComponent final : public BaseComponent {
public:
    void OnInit() override;

    /// The first whose scene id holds `sceneCode`, "colmar-space". Ids with fewer than three parts are logged and
    /// passed over.
    const msg::buildConfig* GetBuildConfigBySenceID(const std::string& sceneCode) const;
    /// The first of the colmar and town, or whose whole id is the town.
    const msg::interactionConfig* GetInteractionConfigBySenceID(const std::string& colmarID,
                                                                const std::string& senceID) const;
    /// The buildings of every configuration of the colmar and town, in order.
    std::vector<std::string> GetAllTentNetID(const std::string& colmarID, const std::string& senceID) const;

    std::vector<msg::buildConfig> buildConfigs;
    std::vector<msg::interactionConfig> interactionConfigs;

private:
    void OnDestroy() override { DestroyNetEvent(); }
    void AddNetEvent();
    void DestroyNetEvent();
    void DynamicConfigPushCallBack(const msg::MsgDynamicConfigPush& data);

    std::vector<UnListen> _unListen;
};

}  // namespace vantoro
