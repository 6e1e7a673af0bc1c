#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace msg {
class axis;
}

namespace vantoro {

/// A date and time as a clock on the wall shows it, without a zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Between the server's timestamps and the time in its zone, UTC+8, whatever the device's zone is.
class TimeConvert {
public:
    static DateTime GetDateTime(std::int64_t timeStamp);
    static DateTime GetDateSecondTime(std::int64_t timeStamp) { return GetDateTime(timeStamp); }
    static DateTime GetDateMillisecondTime(std::int64_t timeStamp);
    /// In milliseconds.
    static std::int64_t GetTimeStamp(DateTime time);
    static std::int64_t GetTimeSecondStamp(DateTime time) { return GetTimeStamp(time) / 1000; }
};

/// Positions travel as integers, in thousandths of a unit.
class DataMapper {
public:
    /// Truncated toward zero, and held within what an int can carry.
    static int MapPos2Int(float i);
    static float MapPos2Float(int i) { return static_cast<float>(i) / 1000; }
    static Vec3 OnAxisToVector3(const msg::axis& axis);
    static Vec3 MapVeect3ToInt(Vec3 vector);
};

class StringHelper {
public:
    /// One or more ASCII letters and common Chinese characters, and nothing else.
    static bool IsLegalName(std::string_view name);
};

class ExtensionComponent {
public:
    /// The component of the child with that name, or else of such a descendant.
    template <class T>
    static T* FindChild(const SceneObject& object, std::string_view childName) {
        if (const auto* child = object.Find(childName)) return child->GetComponent<T>();
        for (const auto* child : object.Children()) {
            if (T* found = FindChild<T>(*child, childName)) return found;
        }
        return nullptr;
    }
};

}  // namespace vantoro
