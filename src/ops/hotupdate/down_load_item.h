#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/routine.h"

namespace vantoro {

/// The download of one file into a folder, under the last name of its address. Main thread.
class DownLoadItem : public Lifetime {
public:
    DownLoadItem(std::string url, std::filesystem::path savePath);
    virtual ~DownLoadItem() = default;

    /// `callback` is called once the file is stored.
    virtual Routine Download(Action callback);
    /// From 0 to 1.
    virtual float GetProcess() const = 0;
    /// Bytes so far, and in all.
    virtual std::int64_t GetCurLength() const = 0;
    virtual std::int64_t GetLength() const = 0;
    /// Lets go of the request and its reply.
    virtual void Destory() = 0;

    const std::string m_Url;
    const std::filesystem::path m_SavePath;
    const std::string m_FileName = std::filesystem::path(m_Url).filename();
    const std::string m_FileNameWithoutExt = std::filesystem::path(m_FileName).stem();
    const std::string m_FileExt = std::filesystem::path(m_FileName).extension();
    const std::filesystem::path m_SaveFilePath = m_SavePath / m_FileName;
    /// For kinds of download that keep them; a bundle's does not.
    std::int64_t m_FileLength = 0;
    std::int64_t m_CurLenght = 0;
    /// The request is under way.
    bool m_StartDownLoad = false;
};

}  // namespace vantoro
