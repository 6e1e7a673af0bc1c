#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include <pugixml.hpp>

#include "engine/core/type_name.h"
#include "engine/io/asset.h"
#include "framework/core/singleton.h"

namespace vantoro {

/// Writes records to files, atomically, and reads them back. Failures are logged on the console.
///
/// A record for XML has `void ToXml(pugi::xml_node) const` and `static T FromXml(pugi::xml_node)`, and its root element
/// is named after its class. A binary one has `ToBytes` and `FromBytes`. Reading refuses a record by throwing.
class BinarySerializeOpt : public Singleton<BinarySerializeOpt> {
public:
    template <class T>
    static Bytes ToXmlText(const T& obj) {
        return WriteXml(TypeName<T>(), [&](pugi::xml_node root) { obj.ToXml(root); });
    }

    /// Throws.
    template <class T>
    static T FromXmlText(std::string_view xml) {
        pugi::xml_document document;
        return T::FromXml(ReadXml(document, xml, TypeName<T>()));
    }

    template <class T>
    bool Xmlserialize(const std::filesystem::path& path, const T& obj) const {
        return Attempt("此类无法转换成xml ", TypeName<T>(), [&] { WriteFile(path, ToXmlText(obj)); });
    }

    template <class T>
    std::optional<T> XmlDeserialize(const std::filesystem::path& path) const {
        std::optional<T> record;
        Attempt("此xml无法转成XML文件: ", path.string(), [&] { record = FromXmlText<T>(ReadFile(path)); });
        return record;
    }

    template <class T>
    bool BinarySerilize(const std::filesystem::path& path, const T& obj) const {
        return Attempt("此类无法转换成二进制 ", TypeName<T>(), [&] { WriteFile(path, obj.ToBytes()); });
    }

    /// A failure is also thrown, as an `AssetError`.
    template <class T>
    T BinaryDeserilize(const TextAsset& asset) const {
        T record;
        if (Attempt("cannot read ", asset.name, [&] { record = T::FromBytes(asset.bytes); })) return record;
        throw AssetError(asset.name, "is damaged");
    }

private:
    static bool Attempt(std::string_view complaint, std::string_view subject, const std::function<void()>& work);
    static Bytes WriteXml(std::string_view rootName, const std::function<void(pugi::xml_node)>& fill);
    static pugi::xml_node ReadXml(pugi::xml_document& document, std::string_view xml, std::string_view rootName);
    static Bytes ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
};

}  // namespace vantoro
