#include "ops/hotupdate/down_load_item.h"

#include "engine/core/console.h"

namespace vantoro {

DownLoadItem::DownLoadItem(std::string url, std::filesystem::path savePath)
    : m_Url(std::move(url)), m_SavePath(std::move(savePath)) {
    console::Log("需要下载的资源的URL: " + m_Url);
}

Routine DownLoadItem::Download(Action) {
    co_await NextFrame();
}

}  // namespace vantoro
