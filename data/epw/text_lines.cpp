#include "data/epw/text_lines.h"

#include <bit>
#include <cstring>

namespace klimora {
namespace {

bool IsControl(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

}  // namespace

std::size_t FindControlCharacter(std::string_view line) {
    const auto found = std::find_if(line.begin(), line.end(),
                                    [](char c) { return IsControl(static_cast<unsigned char>(c)); });
    return found == line.end() ? std::string_view::npos : static_cast<std::size_t>(found - line.begin());
}

namespace {

constexpr std::uint64_t kEveryByte(unsigned char value) {
    return 0x0101010101010101ULL * value;
}

// One bit (the high bit) per byte of the word that is zero, without the
// false hits of the shorter borrow trick.
std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = kEveryByte(0x7F);
    return ~(((word & kLow7) + kLow7) | word | kLow7);
}

// Nonzero when one of eight bytes may be a control character (below 0x20 or
// 0x7F); the few false hits (a tab, a byte after a hit) go to an exact scan.
std::uint64_t MayHoldControl(std::uint64_t word) {
    constexpr std::uint64_t kHighBits = kEveryByte(0x80);
    const std::uint64_t below0x20 = (word - kEveryByte(0x20)) & ~word & kHighBits;
    const std::uint64_t deletes = word ^ kEveryByte(0x7F);
    return below0x20 | ((deletes - kEveryByte(0x01)) & ~deletes & kHighBits);
}

}  // namespace

// Reads the line eight bytes at a time; the last partial word is padded
// with blanks, which are neither commas nor control characters.
void RecordFields::Split(std::string_view line) {
    static_assert(std::endian::native == std::endian::little, "byte positions assume little-endian words");
    line_ = line;
    count_ = 1;
    starts_[0] = 0;
    std::uint64_t mayHoldControl = 0;
    const std::size_t size = line.size();
    std::size_t base = 0;
    std::uint64_t word = 0;
    for (; base + 8 <= size; base += 8) {
        std::memcpy(&word, line.data() + base, 8);
        mayHoldControl |= MayHoldControl(word);
        MarkCommas(word, base);
    }
    if (base < size) {
        word = kEveryByte(' ');
        std::memcpy(&word, line.data() + base, size - base);
        mayHoldControl |= MayHoldControl(word);
        MarkCommas(word, base);
    }
    if (count_ <= kTrackedColumns) starts_[count_] = static_cast<std::uint32_t>(size + 1);
    controlAt_ = mayHoldControl == 0 ? std::string_view::npos : FindControlCharacter(line);
}

void RecordFields::MarkCommas(std::uint64_t word, std::size_t base) {
    std::uint64_t commas = ZeroBytes(word ^ kEveryByte(','));
    for (; commas != 0 && count_ <= kTrackedColumns; commas &= commas - 1) {
        starts_[count_++] = static_cast<std::uint32_t>(base + std::countr_zero(commas) / 8 + 1);
    }
    // One bit per byte at bit 7: gather the byte flags into the top byte.
    count_ += static_cast<int>(((commas >> 7) * kEveryByte(1)) >> 56);
}

int SplitLocationLine(std::string_view line, std::array<std::string_view, 11>& fields) {
    int count = 0;
    std::size_t position = 0;
    while (count < 10) {
        std::size_t comma = line.find(',', position);
        const std::string_view rest = TrimBlanks(line.substr(position));
        if (rest.starts_with('"')) {
            const std::size_t open = static_cast<std::size_t>(rest.data() - line.data());
            const std::size_t close = line.find('"', open + 1);
            fields[++count] = line.substr(open + 1, std::min(close, line.size()) - open - 1);
            comma = close == std::string_view::npos ? close : line.find(',', close);
        } else {
            fields[++count] = line.substr(position, std::min(comma, line.size()) - position);
        }
        if (comma == std::string_view::npos) break;
        position = comma + 1;
    }
    return count;
}

std::string TitleText(std::string_view field) {
    const std::string_view trimmed = TrimBlanks(field);
    return IsUtf8(trimmed) ? std::string(trimmed) : Latin1ToUtf8(trimmed);
}

}  // namespace klimora
