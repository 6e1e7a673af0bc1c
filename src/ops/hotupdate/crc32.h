#pragma once

#include <cstdint>
#include <string_view>

#include <zlib.h>

namespace vantoro {

/// The checksum of IEEE 802.3. Any thread.
class Crc32 {
public:
    static std::uint32_t GetCrc32(std::string_view text) {
        return crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size());
    }
};

}  // namespace vantoro
