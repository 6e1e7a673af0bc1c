/*
 * Sends the request to enter a space, passing `sence` on unchanged as its forward field, without
 * waiting for the reply.
 */
#include "session/launch/scene_state_tool.h"

#include "framework/core/log/vanto_log.h"
#include "framework/core/vantoro.h"
#include "session/net/net.h"

namespace vantoro {

void SceneStateTool::MsgEnterScenceReq(const std::string& sence) {
    msg::MsgEnterScenceReq request;
    request.set_forward(sence);
    Vantoro::Init().Net->Send(request);
    VantoLog::Debug("跳转场景第三步 请求进入目标场景:" + sence);
}

}  // namespace vantoro
