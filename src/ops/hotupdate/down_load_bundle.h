#pragma once

#include <optional>

#include "engine/io/http.h"
#include "ops/hotupdate/down_load_item.h"

namespace vantoro {

/// Downloads a bundle or its manifest. After a failure of any kind an earlier file of that name is as it was.
class DownLoadBundle final : public DownLoadItem {
public:
    /// With `md5`, a reply that has another digest is dropped.
    DownLoadBundle(std::string url, std::filesystem::path savePath, std::optional<std::string> md5 = {})
        : DownLoadItem(std::move(url), std::move(savePath)), _md5(std::move(md5)) {}

    Routine Download(Action callback) override;
    float GetProcess() const override { return m_WebRequest ? m_WebRequest->Progress() : 0; }
    std::int64_t GetCurLength() const override { return m_WebRequest ? _receivedBytes : 0; }
    std::int64_t GetLength() const override { return 0; }
    void Destory() override { m_WebRequest.reset(); }

private:
    std::optional<std::string> _md5;
    std::optional<Request<http::Reply>> m_WebRequest;
    std::int64_t _receivedBytes = 0;
};

}  // namespace vantoro
