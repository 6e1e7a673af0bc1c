/*
 * Serves files from Qt's resource system and shares their decoded form. A load first looks for a
 * living copy in a table of weak pointers; on a miss it reads the file, picks a decoder by
 * extension and records the result without owning it.
 */
#include "engine/io/built_in.h"

#include <QFile>
#include <unordered_map>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/ui/internal/picture.h"
#include "engine/ui/internal/qml_template.h"

namespace vantoro::builtin {
namespace {

/// An asset that somebody still holds is not decoded again.
struct InUse final : Service {
    std::unordered_map<std::string, std::weak_ptr<const Asset>> assets;
};

AssetPtr Decode(const std::string& path) {
    auto bytes = Read(path);
    if (!bytes) return nullptr;
    try {
        if (path.ends_with(".qml")) return ui::LoadQmlTemplate(path);
        if (path.ends_with(".svg")) return ui::DecodeTexture(path, *bytes);
        return DecodeAsset(path, std::move(*bytes));
    } catch (const AssetError& failure) {
        console::Error(failure.what());
        return nullptr;
    }
}

}  // namespace

std::optional<Bytes> Read(const std::string& path) {
    QFile file(QString::fromStdString(":/" + path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

AssetPtr LoadAsset(const std::string& path) {
    // The reference survives entries added during decoding, since an unordered_map never moves its
    // elements. A null result leaves the entry expired, so the next call tries again.
    auto& held = Engine::Use<InUse>().assets[path];
    auto asset = held.lock();
    if (!asset) held = asset = Decode(path);
    return asset;
}

}  // namespace vantoro::builtin
