#include "ops/hotupdate/down_load_bundle.h"

#include "engine/io/files.h"
#include "framework/core/digests.h"
#include "ops/hotupdate/fetching.h"

namespace vantoro {

Routine DownLoadBundle::Download(Action callback) {
    const auto count = [this](std::size_t bytes) { _receivedBytes = static_cast<std::int64_t>(bytes); };
    m_StartDownLoad = true;
    m_WebRequest = http::Get(m_Url, {.timeoutSeconds = fetching::TIMEOUT_SECONDS, .onProgress = {this, count}});
    const auto reply = co_await *m_WebRequest;
    m_StartDownLoad = false;

    if (reply.Ok() && _md5 && digests::Md5(reply.body) != *_md5) co_return;
    const auto store = [this](const Bytes& body) { files::Replace(m_SaveFilePath, body); };
    if (fetching::Keep(reply, store, "Download Error")) callback();
}

}  // namespace vantoro
