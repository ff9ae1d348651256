/*
 * Turns the whole map into one checksummed string and back. Encode ends the text with a CRC of
 * everything before it; Decode cuts that fixed-size trailer off, checks it, and then walks the
 * entries with a moving position. Lengths come before the bytes they measure, so keys and values
 * may hold newlines or zero bytes unescaped. A change of layout has to be made in both functions
 * together.
 */
#include "engine/store/PreferenceStoreFormat.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace {

// Decode compares this line exactly, so altering it makes texts already stored unreadable.
constexpr std::string_view kHeader = "hearthside preferences 1\n";
constexpr std::string_view kCrcLabel = "crc32 ";

std::uint32_t Crc32(std::string_view data) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // The polynomial is in bit-reversed form, hence the test of the low bit and the shift
            // to the right.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : data) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Hex8(std::uint32_t v) {
    static const char* digits = "0123456789abcdef";
    std::string s(8, '0');
    // Filled from the last digit backwards, keeping leading zeros: 0x1F gives 0000001f. Decode
    // relies on the width being fixed.
    for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = digits[v & 0xF];
    return s;
}

// Reads decimal digits up to `end` (exclusive) from text at pos, with no sign and no leading
// zeros, as the writer writes them.
bool ReadNumber(std::string_view text, std::size_t& pos, char end, std::size_t& out) {
    std::size_t stop = text.find(end, pos);
    if (stop == std::string_view::npos || stop == pos || stop - pos > 12) return false;
    std::string_view digits = text.substr(pos, stop - pos);
    if (digits.size() > 1 && digits[0] == '0') return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    std::from_chars(digits.data(), digits.data() + digits.size(), out);
    pos = stop + 1;
    return true;
}

}  // namespace

std::string PreferenceStoreFormat::Encode(const std::map<std::string, std::string>& values) {
    std::string body(kHeader);
    body += std::to_string(values.size()) + "\n";
    for (const auto& [key, value] : values) {
        // Lengths are in bytes: key "vol" with value "10" gives the line "3 2", then vol and 10,
        // each ended by a newline.
        body += std::to_string(key.size()) + " " + std::to_string(value.size()) + "\n";
        body += key;
        body += '\n';
        body += value;
        body += '\n';
    }
    // Computed before the label is appended, so the checksum covers the header, count and entries
    // but not itself.
    std::string crc = Hex8(Crc32(body));
    body += kCrcLabel;
    body += crc;
    body += '\n';
    return body;
}

bool PreferenceStoreFormat::Decode(std::string_view text,
                                   std::map<std::string, std::string>& values,
                                   std::string& reason) {
    values.clear();
    auto refuse = [&](std::string why) {
        reason = std::move(why);
        values.clear();
        return false;
    };
    constexpr std::size_t kTrailer = kCrcLabel.size() + 8 + 1;  // 8 hex digits and "\n"
    if (text.empty()) return refuse("the file is empty");
    // The length is tested first because the subtractions below would wrap round on a shorter
    // text.
    if (text.size() < kHeader.size() + kTrailer || text.substr(0, kHeader.size()) != kHeader)
        return refuse("not a preference store");
    std::string_view body = text.substr(0, text.size() - kTrailer);
    std::string_view trailer = text.substr(text.size() - kTrailer);
    if (trailer.substr(0, kCrcLabel.size()) != kCrcLabel || trailer.back() != '\n' ||
        trailer.substr(kCrcLabel.size(), 8) != Hex8(Crc32(body)))
        return refuse("the checksum does not match (the file is torn or damaged)");
    // The checksum matched, so what follows is what the writer wrote; it is checked all the same.
    std::size_t pos = kHeader.size(), count = 0;
    if (!ReadNumber(body, pos, '\n', count)) return refuse("bad entry count");
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t keyLength = 0, valueLength = 0;
        // The 2 counts the newlines after key and value. With lengths 3 and 2 the entry takes 7
        // bytes, its newlines at pos + 3 and pos + 6. The size test must stay ahead of the two
        // indexed reads, which depend on it.
        if (!ReadNumber(body, pos, ' ', keyLength) || !ReadNumber(body, pos, '\n', valueLength) ||
            keyLength + valueLength + 2 > body.size() - pos || body[pos + keyLength] != '\n' ||
            body[pos + keyLength + 1 + valueLength] != '\n')
            return refuse("entry " + std::to_string(i + 1) + " is malformed");
        std::string key(body.substr(pos, keyLength));
        std::string value(body.substr(pos + keyLength + 1, valueLength));
        pos += keyLength + valueLength + 2;
        // The writer goes through the keys in order, so each key comes after the one before.
        if (!values.empty()) {
            const std::string& last = values.rbegin()->first;
            if (key == last) return refuse("a key appears twice");
            if (key < last) return refuse("the keys are out of order");
        }
        // Keys arrive in ascending order, so the end is the right hint and no search is needed.
        values.emplace_hint(values.end(), std::move(key), std::move(value));
    }
    // Without this, a count lower than the number of entries present would silently drop the rest.
    if (pos != body.size()) return refuse("unexpected bytes after the last entry");
    return true;
}
