#pragma once

#include <string>

#include "framework/core/base_component.h"

namespace vantoro {

/// The login token. It alone is kept in the file that only the user can read.
inline constexpr char KV_ACCOUNT_TOKEN[] = "KV_ACCOUNT_TOKEN";
inline constexpr char KV_ACCOUNT_PHONE_NUM[] = "KV_ACCOUNT_PHONE_NUM";
/// Not 0 once the privacy terms are accepted.
inline constexpr char KV_IS_AGREE_PRIVACY[] = "KV_IS_AGREE_PRIVACY";
/// 0 until the first launch has got past the privacy terms.
inline constexpr char KV_IS_FIRST_OPEN[] = "KV_IS_FIRST_OPEN";
/// 0 until the guide has been seen.
inline constexpr char KV_IS_GUIDE[] = "IsGuide";
/// Whether the microphone is on in team rooms; 1 by default.
inline constexpr char KV_MIC_OPEN[] = "MicOpen";
/// Followed by a town id: the message board's last tab there; 1 by default.
inline constexpr char KV_LAST_COMMENT_TAB[] = "LastCommentTab";

/// Small values that last across launches. Main thread.
class IKV {
public:
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

protected:
    ~IKV() = default;
};

/// `IKV` over the engine's preferences, on the root object.
class KVComponent final : public BaseComponent, public IKV {
public:
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
};

}  // namespace vantoro
