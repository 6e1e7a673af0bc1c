#include "engine/io/built_in.h"

#include <QFile>

#include "engine/core/console.h"

namespace vantoro::builtin {

std::optional<Bytes> Read(const std::string& path) {
    QFile file(QString::fromStdString(":/" + path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

AssetPtr LoadAsset(const std::string& path) {
    auto bytes = Read(path);
    if (!bytes) return nullptr;
    try {
        return DecodeAsset(path, std::move(*bytes));
    } catch (const AssetError& failure) {
        console::Error(failure.what());
        return nullptr;
    }
}

}  // namespace vantoro::builtin
