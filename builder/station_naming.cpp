#include "builder/station_naming.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace klimora {
namespace {

constexpr std::array<std::string_view, 4> kCountriesWithStates{"AUS", "BRA", "CAN", "USA"};

// Airfield, military and agency codes that weather stations carry in their
// names and that read as codes only in capitals.
constexpr std::array<std::string_view, 20> kCodeWords{"AAF",  "AFB",  "ANGB", "AP",   "ARB", "ASOS", "AWOS",
                                                      "FAA",  "MCAF", "MCAS", "NAAS", "NAF", "NAS",  "NDB",
                                                      "NREL", "RAAF", "RAF",  "USAF", "WFO", "WSFO"};

// Short forms of ordinary words (Saint, Mount, Fort, Mac) that have no vowel
// but are written with one capital.
constexpr std::array<std::string_view, 5> kWordAbbreviations{"ST", "STE", "MT", "FT", "MC"};

// Bytes of multi-byte UTF-8 characters count as letters, so that a word
// never restarts inside one.
bool IsLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || u >= 0x80;
}
bool IsLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
// A letter of a word: apostrophes stay inside words ("O'Hare", "Int'l").
bool IsWordCharacter(char c) {
    return IsLetter(c) || c == '\'';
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

std::string UpperCase(std::string_view word) {
    std::string upper(word);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// A word is a code when it is one of the known codes, or when it has no
// vowel (Y counts as one) and is not the short form of an ordinary word.
// A word with a character outside ASCII is a name, never a code.
bool IsCode(std::string_view word) {
    const std::string upper = UpperCase(word);
    const auto listed = [&](const auto& list) {
        return std::find(list.begin(), list.end(), upper) != list.end();
    };
    if (listed(kCodeWords)) return true;
    if (listed(kWordAbbreviations)) return false;
    return std::all_of(upper.begin(), upper.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0 &&
               std::string_view("AEIOUY").find(c) == std::string_view::npos;
    });
}

// Puts every code word of the name in capitals and leaves the other words
// as they are written.
std::string CodesInCapitals(std::string name) {
    for (std::size_t start = 0; start < name.size();) {
        if (!IsLetter(name[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < name.size() && IsWordCharacter(name[end])) ++end;
        const std::string_view word = std::string_view(name).substr(start, end - start);
        if (IsCode(word)) name.replace(start, end - start, UpperCase(word));
        start = end;
    }
    return name;
}

bool HasStateCode(std::string_view state) {
    return !state.empty() && state != "-";
}

}  // namespace

std::string StationDisplayName(std::string_view city, std::string_view state, std::string_view countryCode) {
    std::string name = SpacedWords(city);
    if (std::none_of(name.begin(), name.end(), IsLower)) name = TitleCase(name);
    name = CodesInCapitals(std::move(name));
    const bool carriesState = std::find(kCountriesWithStates.begin(), kCountriesWithStates.end(),
                                        countryCode) != kCountriesWithStates.end();
    if (carriesState && HasStateCode(state)) {
        name += " - ";
        name += state;
    }
    return name;
}

}  // namespace klimora
