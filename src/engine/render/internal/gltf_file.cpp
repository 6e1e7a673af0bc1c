/*
 * Parses glTF from memory, as JSON text or as binary GLB, and reads numbers from its accessors
 * with checks on indices and ranges. The constructor checks the file's size and its JSON before
 * tinygltf gets the bytes, and afterwards turns away required extensions that it does not know.
 * `Vectors` and `Indices` both read through `Elements`, which counts against one limit for the
 * whole life of the object.
 */
#include "engine/render/internal/gltf_file.h"

#include <cstring>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace vantoro {
namespace {

using gltf::At;
using gltf::Require;

constexpr int DEEPEST_JSON = 64;
// 256 MiB, which leaves the size well within the `unsigned` that tinygltf takes.
constexpr std::size_t LARGEST_FILE = 256 << 20;
/// Accessors can be read many times over, so a small file could ask for any amount of memory.
constexpr std::size_t MOST_ELEMENTS = 8'000'000;
/// Far beyond any real model, and small enough for an `int`.
constexpr double LARGEST_NUMBER = std::numeric_limits<int>::max();

// Copies the bytes because they may lie at any address, while reading through a cast pointer would
// need them aligned for `T`.
template <class T>
T Load(const void* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A GLB starts with a header of 12 bytes and the JSON chunk's own header of 8, so the text begins
// at 20. `substr` cuts a chunk length that is too great down to what is there.
std::string_view JsonOfGlb(std::string_view glb) {
    constexpr std::size_t TOTAL_LENGTH_AT = 8, JSON_LENGTH_AT = 12, JSON_AT = 20;
    Require(glb.size() >= JSON_AT && Load<std::uint32_t>(&glb[TOTAL_LENGTH_AT]) <= glb.size(), "it is cut short");
    return glb.substr(JSON_AT, Load<std::uint32_t>(&glb[JSON_LENGTH_AT]));
}

/// tinygltf recurses as deep as the text nests.
void CheckJson(const nlohmann::json& value, int depth = 0) {
    // The root has depth 0, so 64 levels pass and the 65th throws, which also bounds this
    // function's own recursion.
    Require(depth < DEEPEST_JSON, "its JSON nests too deeply");
    if (value.is_number_float()) Require(std::abs(value.get<double>()) <= LARGEST_NUMBER, "a number is too large");
    if (!value.is_structured()) return;
    for (const auto& element : value) CheckJson(element, depth + 1);
}

// Signed types reach one step further down than up: as a normalized byte, -128 / 127 is about
// -1.008 and is raised to -1, while 127 gives exactly 1.
template <class T>
double Scaled(const unsigned char* bytes, bool normalized) {
    const double value = Load<T>(bytes);
    return normalized ? std::max(-1.0, value / std::numeric_limits<T>::max()) : value;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Scaled<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Scaled<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Scaled<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Scaled<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(bytes);
    }
    throw std::runtime_error("an accessor of an unknown type");
}

}  // namespace

GltfFile::GltfFile(Bytes bytes) {
    Require(bytes.size() <= LARGEST_FILE, "it is too large");
    // Taken before the padding is added, so that the parser is told the true length.
    const auto size = static_cast<unsigned>(bytes.size());
    const bool binary = bytes.starts_with("glTF");
    CheckJson(nlohmann::json::parse(binary ? JsonOfGlb(bytes) : bytes));
    // tinygltf forgets the binary chunk's header when it checks the chunk's length, and may read that far too much.
    bytes.append(8, '\0');

    tinygltf::TinyGLTF parser;
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    // Without file callbacks the parser cannot open what a URI in the file points to.
    parser.SetFsCallbacks({});
    parser.SetImageLoader([](auto...) { return true; }, nullptr);  // textures are not drawn
    std::string error, warning;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = binary ? parser.LoadBinaryFromMemory(&_gltf, &error, &warning, start, size)
                               : parser.LoadASCIIFromString(&_gltf, &error, &warning, bytes.data(), size, "");
    if (!parsed || !error.empty()) throw std::runtime_error("not a self-contained glTF file: " + text::Trim(error));
    // Only extensions that the file requires stop it; those that it merely uses are let through.
    for (const auto& extension : _gltf.extensionsRequired) {
        if (extension != "KHR_materials_unlit") throw std::runtime_error("it needs the extension " + extension);
    }
}

std::vector<glm::vec4> GltfFile::Vectors(int accessor) {
    const auto elements = Elements(accessor);
    return {elements.begin(), elements.end()};
}

std::vector<std::uint32_t> GltfFile::Indices(int accessor) {
    std::vector<std::uint32_t> indices;
    // Read as doubles, because a `float` cannot hold every large index: 16,777,217 would turn into
    // 16,777,216.
    for (const auto& element : Elements(accessor)) {
        Require(element.x >= 0, "a negative index");
        // `Elements` has capped the value at the largest `int`, so the cast cannot overflow.
        indices.push_back(static_cast<std::uint32_t>(element.x));
    }
    return indices;
}

std::vector<glm::dvec4> GltfFile::Elements(int index) {
    const auto& accessor = At(_gltf.accessors, index, "accessor");
    const auto& view = At(_gltf.bufferViews, accessor.bufferView, "buffer view");
    const auto& buffer = At(_gltf.buffers, view.buffer, "buffer").data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // tinygltf gives -1 for a type that it does not know, and more than four components would not
    // fit a `dvec4`.
    Require(width >= 1 && width <= 4 && componentSize > 0 && !accessor.sparse.isSparse, "an unsupported accessor");
    // With a count of zero, `accessor.count - 1` below would wrap round to a huge number.
    Require(accessor.count > 0, "an empty accessor");
    // The total never passes the limit, so the subtraction cannot wrap. After 7,999,000 elements
    // another 1,000 are accepted and 1,001 are not; reading the same accessor again counts again.
    Require(accessor.count <= MOST_ELEMENTS - _elementsRead, "it has too many vertices or keys");
    _elementsRead += accessor.count;

    const std::size_t elementSize = width * componentSize;
    // A stride of zero means that elements lie end to end, such as 12 bytes apart for three
    // floats.
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    // Compares without adding offset and length, since their sum could overflow and seem to fit.
    const auto fits = [](std::size_t offset, std::size_t length, std::size_t room) {
        return offset <= room && length <= room - offset;
    };
    // The last element needs only its own size, not a whole stride: three elements of 12 bytes at
    // a stride of 32 take 2 * 32 + 12 = 76 bytes. The view must lie within the buffer as well, or
    // fitting the view would prove nothing.
    Require(fits(view.byteOffset, view.byteLength, buffer.size()) &&
                fits(accessor.byteOffset, (accessor.count - 1) * stride + elementSize, view.byteLength),
            "an accessor reaches beyond its buffer");

    std::vector<glm::dvec4> elements(accessor.count, {0, 0, 0, 1});
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto* bytes = &buffer[view.byteOffset + accessor.byteOffset + i * stride];
        for (int component = 0; component < width; ++component) {
            elements[i][component] = ReadComponent(bytes + component * componentSize, accessor);
            // NaN fails this comparison too, so what is returned is finite.
            Require(std::abs(elements[i][component]) <= LARGEST_NUMBER, "a number is too large or not finite");
        }
    }
    return elements;
}

}  // namespace vantoro
