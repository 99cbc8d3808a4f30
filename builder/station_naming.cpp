#include "builder/station_naming.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace klimora {
namespace {

constexpr std::array<std::string_view, 4> kCountriesWithStates{"AUS", "BRA", "CAN", "USA"};

// Bytes of multi-byte UTF-8 characters count as letters, so that a word
// never restarts inside one.
bool IsLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || u >= 0x80;
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}

std::string SpacedWords(std::string_view city) {
    std::string spaced;
    for (const char c : city) {
        if (c == '/') {
            spaced += " - ";
        } else {
            spaced += (c == '_' || c == '.') ? ' ' : c;
        }
    }
    std::string words;
    for (const char c : spaced) {
        if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
        words += c;
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// Capital letter at the start of every word (after anything but a letter
// or an apostrophe), small letters elsewhere.
std::string TitleCase(std::string text) {
    char previous = ' ';
    for (char& c : text) {
        const bool wordStart = !IsLetter(previous) && previous != '\'';
        previous = c;
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
    }
    return text;
}

bool HasStateCode(std::string_view state) {
    return !state.empty() && state != "-";
}

}  // namespace

std::string StationDisplayName(std::string_view city, std::string_view state, std::string_view countryCode) {
    std::string name = SpacedWords(city);
    if (std::none_of(name.begin(), name.end(), IsLower)) name = TitleCase(name);
    const bool carriesState = std::find(kCountriesWithStates.begin(), kCountriesWithStates.end(),
                                        countryCode) != kCountriesWithStates.end();
    if (carriesState && HasStateCode(state)) {
        name += " - ";
        name += state;
    }
    return name;
}

}  // namespace klimora
