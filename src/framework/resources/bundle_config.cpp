#include "framework/resources/bundle_config.h"

namespace vantoro {
namespace {

constexpr std::string_view SIGNATURE = "VBC1";

struct Writer {
    void operator()(std::uint32_t number) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
    }
    void operator()(const std::string& text) {
        (*this)(static_cast<std::uint32_t>(text.size()));
        bytes += text;
    }
    void operator()(const ABBase& entry) {
        All(entry.Path, entry.Crc, entry.ABName, entry.AssetName, entry.ABDependce);
    }
    template <class T>
    void operator()(const std::vector<T>& list) {
        (*this)(static_cast<std::uint32_t>(list.size()));
        for (const auto& element : list) (*this)(element);
    }
    void All(const auto&... fields) { ((*this)(fields), ...); }

    Bytes bytes{SIGNATURE};
};

struct Reader {
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("the record is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    std::uint32_t Number() {
        std::uint32_t number = 0;
        for (int shift = 0; const unsigned char byte : Take(4))
            number |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
        return number;
    }
    void operator()(std::uint32_t& number) { number = Number(); }
    void operator()(std::string& text) { text = Take(Number()); }
    void operator()(ABBase& entry) { All(entry.Path, entry.Crc, entry.ABName, entry.AssetName, entry.ABDependce); }
    /// Grows as elements are read, so a false length costs no memory.
    template <class T>
    void operator()(std::vector<T>& list) {
        for (auto count = Number(); count > 0; --count) (*this)(list.emplace_back());
    }
    void All(auto&... fields) { ((*this)(fields), ...); }

    std::string_view rest;
};

}  // namespace

Bytes BundleConfig::ToBytes() const {
    Writer writer;
    writer.All(DynamicABList, BaseABList);
    return writer.bytes;
}

BundleConfig BundleConfig::FromBytes(std::string_view bytes) {
    Reader reader{bytes};
    if (reader.Take(SIGNATURE.size()) != SIGNATURE) throw std::runtime_error("not a bundle configuration");
    BundleConfig config;
    reader.All(config.DynamicABList, config.BaseABList);
    if (!reader.rest.empty()) throw std::runtime_error("bytes follow the record");
    return config;
}

}  // namespace vantoro
