/*
 * Turns source files under a content folder into assets, keyed by their path relative to that
 * folder. BuildAssets walks the listed files and folders and has BuildAsset convert or check each
 * file: models, portraits and drawings are rendered to a new type, and plain data passes through
 * unchanged.
 */
#include "pack/assets.h"

#include <QBuffer>
#include <QImage>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "model/build_model.h"
#include "model/portrait.h"

namespace vantoro::pack {
namespace {

namespace fs = std::filesystem;

/// At the drawing's own width and height.
Bytes DrawAsPng(const fs::path& svg) {
    QImage image = QImage::fromData(QByteArray::fromStdString(ReadSource(svg)), "svg");
    image.setDotsPerMeterX(1);  // Qt would write this machine's screen resolution into the file
    image.setDotsPerMeterY(1);
    QBuffer png;
    // A drawing that cannot be parsed gives a null image, which fails to save, so this one check
    // covers both steps.
    if (!image.save(&png, "png")) throw AssetError(svg, "is not a drawing that can be read");
    return png.data().toStdString();
}

std::pair<std::string, Bytes> BuildAsset(const fs::path& content, const fs::path& file) {
    const std::string path = file.lexically_relative(content);
    const auto retyped = [&](std::string_view from, const char* to) {
        return path.substr(0, path.size() - from.size()) + to;
    };
    // These endings go before the plain data types, as the extension of "tao.model.json" is just
    // ".json". It becomes "tao.glb".
    if (path.ends_with(".model.json")) return {retyped(".model.json", ".glb"), BuildModel(file)};
    if (path.ends_with(".portrait.json")) return {retyped(".portrait.json", ".png"), EncodePng(DrawPortrait(file))};
    if (path.ends_with(".svg")) return {retyped(".svg", ".png"), DrawAsPng(file)};

    static const std::set<fs::path> DATA{".glb", ".gltf", ".json", ".png", ".wav"};
    if (!DATA.contains(file.extension())) throw AssetError(file, "is not a kind of file that a bundle may hold");
    auto bytes = ReadSource(file);
    // Only checked, not rewritten; comments are refused here, unlike in the sources that ReadJson
    // reads.
    if (path.ends_with(".json") && !nlohmann::json::accept(bytes)) throw AssetError(file, "is not JSON");
    return {path, std::move(bytes)};
}

}  // namespace

Bytes ReadSource(const fs::path& file) {
    if (auto bytes = files::Read(file)) return std::move(*bytes);
    throw AssetError(file, "cannot be read");
}

std::map<std::string, Bytes> BuildAssets(const fs::path& content, const std::vector<std::string>& sources) {
    std::map<std::string, Bytes> assets;
    const auto add = [&](const fs::path& file) {
        // Two sources can lead to one path, such as "a.svg" beside "a.png", or a file listed along
        // with its folder.
        if (!assets.insert(BuildAsset(content, file)).second)
            throw AssetError(file, "gives an asset that exists already");
    };
    for (const auto& source : sources) {
        if (!fs::is_directory(content / source)) {
            add(content / source);
            continue;
        }
        // Folders are walked in no set order, but the map sorts the assets by path.
        for (const auto& entry : fs::recursive_directory_iterator(content / source)) {
            if (!entry.is_directory()) add(entry.path());
        }
    }
    return assets;
}

}  // namespace vantoro::pack
