/*
 * Locates resources and imported DLL names inside a PE file held in memory. The constructor walks
 * the headers once and keeps the section table and two directory entries, on which the later
 * lookups depend. Addresses in the image are those of the loaded program, so `offset_of` turns
 * them into positions in the file before anything is read there. Malformed input ends in a
 * std::runtime_error, while an absent resource or import table gives an empty result.
 */
#include "pe_image.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

constexpr std::uint16_t pe32_magic = 0x10B;
constexpr std::uint16_t pe32_plus_magic = 0x20B;
constexpr unsigned import_directory = 1;
constexpr unsigned resource_directory = 2;
constexpr std::uint32_t high_bit = 0x80000000;

// `what` completes the common prefix, so pass a short phrase and not a whole sentence.
void require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string("not a readable PE image: ") + what);
}

} // namespace

std::uint8_t read_u8(const Bytes& bytes, std::size_t offset) {
    require(offset < bytes.size(), "read past the end");
    return bytes[offset];
}

std::uint16_t read_u16(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(read_u8(bytes, offset) | read_u8(bytes, offset + 1) << 8);
}

std::uint32_t read_u32(const Bytes& bytes, std::size_t offset) {
    // The upper half is widened before the shift; as a promoted int, a value of 0x8000 or more
    // would not fit after moving 16 bits. Bytes 50 45 00 00 read as 0x00004550.
    return read_u16(bytes, offset) | static_cast<std::uint32_t>(read_u16(bytes, offset + 2)) << 16;
}

PeImage::PeImage(Bytes bytes) : bytes_(std::move(bytes)) {
    require(read_u16(bytes_, 0) == 0x5A4D, "no MZ header");
    const std::size_t pe = read_u32(bytes_, 0x3C);
    require(read_u32(bytes_, pe) == 0x00004550, "no PE signature");
    const std::size_t file_header = pe + 4;
    const unsigned section_count = read_u16(bytes_, file_header + 2);
    const std::size_t optional_header = file_header + 20;
    const std::size_t optional_size = read_u16(bytes_, file_header + 16);

    const std::uint16_t magic = read_u16(bytes_, optional_header);
    require(magic == pe32_magic || magic == pe32_plus_magic, "unknown optional header");
    // The directory table follows fixed fields whose length depends on the magic; the word just
    // before the table holds its number of entries.
    const std::size_t directories = optional_header + (magic == pe32_plus_magic ? 112 : 96);
    const unsigned directory_count = read_u32(bytes_, directories - 4);
    auto directory = [&](unsigned index) {
        // A directory beyond the count comes back with address 0, which the lookups take to mean
        // absent.
        if (index >= directory_count)
            return Directory{};
        return Directory{read_u32(bytes_, directories + 8 * index),
                         read_u32(bytes_, directories + 8 * index + 4)};
    };
    imports_ = directory(import_directory);
    resources_ = directory(resource_directory);

    // Uses the size stated in the file header, since the optional header can vary in length.
    const std::size_t section_table = optional_header + optional_size;
    for (unsigned i = 0; i < section_count; ++i) {
        const std::size_t entry = section_table + 40 * i;
        // The reads follow the order of the fields in `Section`, not their order in the file.
        sections_.push_back({read_u32(bytes_, entry + 12), read_u32(bytes_, entry + 8),
                             read_u32(bytes_, entry + 20), read_u32(bytes_, entry + 16)});
    }
}

std::size_t PeImage::offset_of(std::uint32_t address) const {
    for (const Section& s : sections_) {
        const std::uint32_t extent = std::max(s.virtual_size, s.raw_size);
        // The first comparison keeps the subtraction from wrapping. With a section at 0x2000
        // stored at 0x600, address 0x2010 maps to offset 0x610.
        if (address >= s.virtual_address && address - s.virtual_address < extent) {
            const std::size_t offset = s.raw_offset + (address - s.virtual_address);
            require(offset < bytes_.size(), "section past the end of the file");
            return offset;
        }
    }
    throw std::runtime_error("not a readable PE image: address outside every section");
}

std::map<unsigned, std::uint32_t> PeImage::resource_entries(std::uint32_t offset) const {
    const std::size_t directory = offset_of(resources_.address) + offset;
    const unsigned named = read_u16(bytes_, directory + 12);
    const unsigned numbered = read_u16(bytes_, directory + 14);
    std::map<unsigned, std::uint32_t> entries;
    // Named entries come first and are skipped. With 1 named and 2 numbered, `i` takes 1 and 2,
    // reading at 24 and 32 bytes from the directory's start.
    for (unsigned i = named; i < named + numbered; ++i) {
        const std::size_t entry = directory + 16 + 8 * i;
        entries[read_u32(bytes_, entry)] = read_u32(bytes_, entry + 4);
    }
    return entries;
}

// Descends three levels: type, id, language. A missing type or id yields an empty map.
std::map<unsigned, Bytes> PeImage::resource(unsigned type, unsigned id) const {
    std::map<unsigned, Bytes> by_language;
    if (resources_.address == 0)
        return by_language;
    // Yields the offset with its marker bit removed, or nothing when the key is missing or leads
    // to data instead of a directory.
    auto subdirectory = [&](const std::map<unsigned, std::uint32_t>& entries, unsigned key) {
        const auto found = entries.find(key);
        return found != entries.end() && (found->second & high_bit) != 0
                   ? std::optional<std::uint32_t>(found->second & ~high_bit)
                   : std::nullopt;
    };
    const auto types = resource_entries(0);
    const auto ids = subdirectory(types, type);
    if (!ids)
        return by_language;
    const auto languages = subdirectory(resource_entries(*ids), id);
    if (!languages)
        return by_language;
    for (const auto& [language, entry] : resource_entries(*languages)) {
        require((entry & high_bit) == 0, "a language entry that is a directory");
        const std::size_t data = offset_of(resources_.address) + entry;
        // `entry` counts from the resource root, but the word stored there is an image address and
        // needs its own mapping.
        const std::size_t start = offset_of(read_u32(bytes_, data));
        const std::size_t size = read_u32(bytes_, data + 4);
        require(start + size <= bytes_.size(), "resource past the end of the file");
        by_language[language] = Bytes(bytes_.begin() + static_cast<std::ptrdiff_t>(start),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(start + size));
    }
    return by_language;
}

std::vector<std::string> PeImage::imported_dlls() const {
    std::vector<std::string> names;
    if (imports_.address == 0)
        return names;
    // Has no count to go by: it ends at a descriptor whose name and word at 16 are both zero, or
    // by the exception of a read past the end.
    for (std::size_t descriptor = offset_of(imports_.address);; descriptor += 20) {
        const std::uint32_t name_address = read_u32(bytes_, descriptor + 12);
        if (name_address == 0 && read_u32(bytes_, descriptor + 16) == 0)
            return names;
        std::string name;
        // The checked read in the condition also covers the plain indexing in the body.
        for (std::size_t at = offset_of(name_address); read_u8(bytes_, at) != 0; ++at)
            name += static_cast<char>(bytes_[at]);
        names.push_back(name);
    }
}

Bytes read_file_bytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot be read");
    // Stream buffer iterators copy every byte, whitespace included. An empty file gives an empty
    // vector, which `PeImage` rejects at its first read.
    return Bytes(std::istreambuf_iterator<char>(file), {});
}
