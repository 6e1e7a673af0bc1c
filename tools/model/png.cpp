/*
 * Packs a Picture into PNG bytes in memory. EncodePng puts a filter byte before each row,
 * compresses the rows together with zlib and sets the result between a header and an end chunk.
 * AddChunk frames each of the three, with AddWord for its numbers.
 */
#include <stdexcept>

#include <zlib.h>

#include "model/portrait.h"

namespace vantoro {
namespace {

// PNG numbers go highest byte first.
void AddWord(std::string& out, std::uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>((word >> shift) & 0xFF));
}

void AddChunk(std::string& out, const char* type, const std::string& data) {
    AddWord(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data, but the length above counts the data alone.
    const std::string typed = type + data;
    out += typed;
    AddWord(out, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

}  // namespace

std::string EncodePng(const Picture& picture) {
    std::string rows;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);  // no filter
        rows.append(reinterpret_cast<const char*>(picture.rgba.data()) + y * stride, stride);
    }
    // Room for the worst case; compress2 then sets packedSize to the bytes used, and resize cuts
    // off the rest.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  rows.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("the picture cannot be compressed");
    }
    packed.resize(packedSize);

    std::string header;
    AddWord(header, static_cast<std::uint32_t>(picture.width));
    AddWord(header, static_cast<std::uint32_t>(picture.height));
    // A list of bytes, because a zero would end a string literal read as text.
    header += std::string{8, 6, 0, 0, 0};  // eight bits, RGBA, deflate, no filter, not interlaced
    std::string out = "\x89PNG\r\n\x1A\n";
    AddChunk(out, "IHDR", header);
    AddChunk(out, "IDAT", packed);
    AddChunk(out, "IEND", "");
    return out;
}

}  // namespace vantoro
