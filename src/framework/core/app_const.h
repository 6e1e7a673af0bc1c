#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vantoro {

enum class NetType { RELEASE = 0, BETA = 1, TEST = 2, DEV = 3 };
enum class BuildType { RELEASE = 0, DEBUG = 1 };

std::string_view ToString(NetType type);
std::string_view ToString(BuildType type);

/// The build's constants, the game server's address, and the tuning values that developer panels may overwrite.
/// Main thread.
class AppConst {
public:
    static constexpr char VERSION_NAME[] = "1.2.8";
    static constexpr int BUILD_CODE = 111;
    static constexpr BuildType CurrentBuildType = BuildType::RELEASE;
    static constexpr int DEV_TEST_PORT = 24593;
    static inline const Vec2 designScreenResolution{1125, 2436};

    static const std::string& DEV_HOST();
    static std::string LaunchConfigUrl();
    static std::string ReviewConfigUrl();

    /// Where the next connection goes.
    static inline std::string SocketAddress;
    static inline int SocketPort = 0;
    static void ChangeNetAddr(std::string addr, int port);

    /// Always DEV, whatever `ChangeNetType` is given. Its name reaches the server.
    static inline NetType CurrentNetType = NetType::DEV;
    /// Without an address it takes the development server's.
    static void ChangeNetType(NetType type, std::optional<std::string> ip, int port);

    /// Auto-wander. A change queues a `FreeMoveEVent`.
    static bool IsOpenFree() { return isOpenFree; }
    static void SetIsOpenFree(bool open);

    /// Units a second.
    static inline int Speed = 4;
    static inline int RotationSpeed = 16;
    static inline float Gravity = 10;
    static inline float AniIdleSpeed = 2;
    static inline float AniWalkSpeed = 1.2f;
    static inline float cameraToTargetDistance = 12;
    static inline float cameraToTargetHeight = 13;
    /// The distances between which a gesture is looked for.
    static inline float MinDis = 0.1f;
    static inline float MaxDis = 5;
    static inline bool openGVoiceDebug = false;

private:
    static inline bool isOpenFree = false;
};

}  // namespace vantoro
