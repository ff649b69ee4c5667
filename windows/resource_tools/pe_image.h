// Just enough of the Portable Executable format to read what a built Windows program carries:
// its resources and the DLLs it imports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline constexpr unsigned resource_type_icon = 3;
inline constexpr unsigned resource_type_dialog = 5;
inline constexpr unsigned resource_type_icon_group = 14;
inline constexpr unsigned resource_type_manifest = 24;

class PeImage {
  public:
    // Throws std::runtime_error when the bytes are not a PE image or point outside themselves.
    explicit PeImage(Bytes bytes);

    // The resource of a type and numeric id in each language it is written in, by language id.
    std::map<unsigned, Bytes> resource(unsigned type, unsigned id) const;
    // The names of the imported DLLs as the image spells them.
    std::vector<std::string> imported_dlls() const;

  private:
    struct Section {
        std::uint32_t virtual_address, virtual_size, raw_offset, raw_size;
    };
    struct Directory {
        std::uint32_t address = 0, size = 0;
    };

    std::size_t offset_of(std::uint32_t address) const;
    // The numbered entries of the resource directory at `offset` from the resource root:
    // id -> the entry's offset word (high bit set for a subdirectory).
    std::map<unsigned, std::uint32_t> resource_entries(std::uint32_t offset) const;

    Bytes bytes_;
    std::vector<Section> sections_;
    Directory imports_, resources_;
};

// The whole file at `path`; std::runtime_error "cannot be read" when it cannot be opened.
Bytes read_file_bytes(const char* path);

// Little-endian reading with bounds checks (std::runtime_error past the end).
std::uint8_t read_u8(const Bytes& bytes, std::size_t offset);
std::uint16_t read_u16(const Bytes& bytes, std::size_t offset);
std::uint32_t read_u32(const Bytes& bytes, std::size_t offset);
