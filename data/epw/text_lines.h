#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace klimora {

// Walks a text line by line without copying it. Lines end with LF, CRLF or
// a CR alone (as old Mac files have); a last line without a line end still
// counts, an empty rest does not.
class TextLines {
public:
    explicit TextLines(std::string_view text) : text_(text) {}

    // The next line without its line end; false when the text is used up.
    bool Next(std::string_view& line) {
        if (position_ >= text_.size()) return false;
        const std::size_t end = LineEnd();
        line = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') {
            ++position_;
        }
        ++lineNumber_;
        return true;
    }

    // 1-based number of the line Next returned last.
    int LineNumber() const { return lineNumber_; }

private:
    // Where the line at position_ ends: its first '\r' or '\n', or the end of
    // the text. Two memchr scans; find_first_of would call memchr once for
    // every character of the text.
    std::size_t LineEnd() const {
        const std::string_view rest = text_.substr(position_);
        const std::size_t newline = std::min(rest.find('\n'), rest.size());
        const std::size_t carriageReturn = rest.substr(0, newline).find('\r');
        return position_ + std::min(carriageReturn, newline);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
};

// Position of the first control character of a line (tab allowed), or npos.
std::size_t FindControlCharacter(std::string_view line);

// The comma-separated fields of one record line, found in a single pass
// that also counts every column and notes the first control character.
// Only the first kTrackedColumns fields can be fetched: the reader needs
// no field after the wind speed.
class RecordFields {
public:
    static constexpr int kTrackedColumns = 22;

    void Split(std::string_view line);

    int Count() const { return count_; }
    std::size_t ControlAt() const { return controlAt_; }
    // Field 1..min(Count, kTrackedColumns), without its commas.
    std::string_view Field(int column) const {
        return line_.substr(starts_[column - 1], starts_[column] - starts_[column - 1] - 1);
    }

private:
    void MarkCommas(std::uint64_t word, std::size_t base);

    std::string_view line_;
    // starts_[i] is where field i + 1 begins; the entry after the last
    // field is one past the end of the line.
    std::array<std::uint32_t, kTrackedColumns + 1> starts_{};
    int count_ = 0;
    std::size_t controlAt_ = std::string_view::npos;
};

// Splits the location line into its first ten fields (fields[1..10]).
// Double quotes around a field are removed and commas inside them kept.
// Returns how many of the ten fields the line has.
int SplitLocationLine(std::string_view line, std::array<std::string_view, 11>& fields);

// A text field as a title: blanks around it removed, and Latin-1 text (as
// older weather files carry) turned into UTF-8.
std::string TitleText(std::string_view field);

// A field without the blanks (spaces and tabs) around it.
inline std::string_view TrimBlanks(std::string_view field) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
    return field;
}

// Reads a plain decimal ("-12.5", "96234") of at most seven digits into the
// float nearest to it: both the digits as an integer and the power of ten
// are exact floats, so one division rounds correctly. False when the text
// is of another form, which then goes to the general conversion.
inline bool ParseShortDecimal(std::string_view text, float& value) {
    constexpr int kMaxDigits = 7;  // below 2^24, so exact as a float
    constexpr std::array<float, kMaxDigits + 1> kPowersOfTen{1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F};
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    std::int32_t digits = 0;
    int digitCount = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    for (const char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9' && digitCount < kMaxDigits) {
            digits = digits * 10 + (c - '0');
            ++digitCount;
            fractionDigits += seenPoint ? 1 : 0;
        } else {
            return false;
        }
    }
    if (digitCount == 0) return false;
    const float magnitude = static_cast<float>(digits) / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Reads a whole field as a finite number: blanks around it and one leading
// plus sign are allowed, anything else makes it fail.
template <typename Number>
bool ParseNumber(std::string_view field, Number& value) {
    field = TrimBlanks(field);
    if (field.starts_with('+') && !field.substr(1).starts_with('-')) field.remove_prefix(1);
    if (field.empty()) return false;
    if constexpr (std::is_same_v<Number, float>) {
        if (ParseShortDecimal(field, value)) return true;
    }
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (error != std::errc{} || end != last) return false;
    if constexpr (std::is_floating_point_v<Number>) return std::isfinite(value);
    return true;
}

}  // namespace klimora
