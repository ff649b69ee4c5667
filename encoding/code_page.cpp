/*
 * Converts between GBK and UTF-8 through iconv. Both functions run the same loop over a descriptor
 * that each thread opens on its first call and then reuses. They differ in the replacement text
 * and in how much input a failure consumes.
 */
#include "code_page.h"

#include "unicode.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " +
                                     to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; an unconvertible or invalid sequence of `skip(bytes)` bytes
    // is replaced by `replacement`.
    template <typename Skip>
    std::string convert(std::string_view input, std::string_view replacement, Skip skip) {
        // Returns the reused descriptor to its initial state, so nothing left by an earlier call
        // affects this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output;
        char buffer[4096];
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        while (in_left > 0) {
            char* out = buffer;
            std::size_t out_left = sizeof buffer;
            const std::size_t status = iconv(handle_, &in, &in_left, &out, &out_left);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            // E2BIG only means the 4096-byte buffer filled up; the next round goes on with an
            // empty one.
            if (status == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // `skip` must give at least 1, or the loop would never end; the minimum keeps
                // `in_left` from wrapping below zero.
                const std::size_t n = std::min(in_left, skip(in, in_left));
                output += replacement;
                in += n;
                in_left -= n;
            }
        }
        return output;
    }

  private:
    iconv_t handle_;
};

} // namespace

std::string gbk_to_utf8(std::string_view gbk) {
    thread_local Converter converter("UTF-8", "GBK");
    // Skipping one byte keeps what follows: 0x81 0x30 becomes U+FFFD and "0".
    return converter.convert(gbk, "\xEF\xBF\xBD",
                             [](const char*, std::size_t) -> std::size_t { return 1; });
}

std::string utf8_to_gbk(std::string_view utf8) {
    thread_local Converter converter("GBK", "UTF-8");
    return converter.convert(utf8, "?", [](const char* at, std::size_t left) {
        return utf8_sequence_length(std::string_view(at, left));
    });
}
