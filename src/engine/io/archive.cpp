#include "engine/io/archive.h"

#include <zip.h>

namespace vantoro {
namespace {

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Noon of 15 January 2000 as zip stores it. libzip passes it through local time, and no zone skips that hour.
constexpr zip_uint16_t ENTRY_TIME = 12 << 11;
constexpr zip_uint16_t ENTRY_DATE = (2000 - 1980) << 9 | 1 << 5 | 15;

/// The bytes are not copied.
ZipSource SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// Null when the source holds no sound archive.
Zip Open(const ZipSource& source, int flags) {
    Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (zip) zip_source_keep(source.get());  // the archive has taken a reference for itself
    return zip;
}

void Add(zip_t* zip, const std::string& name, const Bytes& bytes) {
    auto source = SourceOver(bytes);
    const auto index = zip_file_add(zip, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw AssetError(name, zip_strerror(zip));
    std::ignore = source.release();
    zip_file_set_dostime(zip, index, ENTRY_TIME, ENTRY_DATE, 0);
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t facts;
    if (zip_source_stat(source, &facts) < 0 || zip_source_open(source) < 0) {
        throw std::runtime_error("cannot read a packed archive back");
    }
    Bytes bytes(facts.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

struct Archive::Contents {
    Bytes bytes;
    Zip zip{nullptr, zip_discard};
    std::map<std::string, zip_stat_t> entries;
};

Bytes Archive::Pack(const std::map<std::string, Bytes>& entries) {
    // libzip writes nothing for no entries. An empty archive is an end record alone.
    if (entries.empty()) return "PK\5\6" + Bytes(18, '\0');
    const auto packed = SourceOver({});
    auto zip = Open(packed, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) Add(zip.get(), name, bytes);
    if (zip_close(zip.get()) < 0) throw std::runtime_error(zip_strerror(zip.get()));
    std::ignore = zip.release();
    return ReadAll(packed.get());
}

Archive::Archive(std::string name, Bytes bytes) : _name(std::move(name)), _contents(std::make_unique<Contents>()) {
    if (bytes.empty()) throw AssetError(_name, "the file is empty");  // libzip would see an archive without entries
    _contents->bytes = std::move(bytes);
    _contents->zip = Open(SourceOver(_contents->bytes), ZIP_RDONLY | ZIP_CHECKCONS);
    if (!_contents->zip) throw AssetError(_name, "not an archive, or a damaged one");
    ListEntries();
}

Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

void Archive::ListEntries() {
    zip_t* zip = _contents->zip.get();
    std::size_t room = MOST_UNPACKED_BYTES;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) < 0) throw AssetError(_name, zip_strerror(zip));
        if (entry.size > room) throw AssetError(_name, "too large when unpacked");
        room -= entry.size;
        _contents->entries.emplace(entry.name, entry);
    }
}

std::vector<std::string> Archive::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _contents->entries) names.push_back(name);
    return names;
}

bool Archive::Has(const std::string& entry) const {
    return _contents->entries.contains(entry);
}

Bytes Archive::Read(const std::string& entry) const {
    if (!Has(entry)) throw AssetError(_name, "holds no " + entry);
    const auto& facts = _contents->entries.at(entry);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_contents->zip.get(), facts.index, 0),
                                                                  zip_fclose);
    Bytes bytes(facts.size, '\0');
    char extra = 0;
    // The checksum is compared only by a read that meets the end. That read also finds an entry that is longer than
    // it claims, without unpacking the rest.
    const bool sound = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                       zip_fread(file.get(), &extra, 1) == 0;
    if (!sound) throw AssetError(_name, entry + " is damaged");
    return bytes;
}

}  // namespace vantoro
