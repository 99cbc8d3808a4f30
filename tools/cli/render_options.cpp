/*
 * Turns the render subcommand's arguments into RenderOptions. Each option that takes a value has
 * an entry in kValueOptions, whose store function parses the value and may refuse it. Named
 * choices are looked up in small tables through SetNamedValue, and numbers are read with
 * from_chars. ParseRenderArguments reads the arguments once, taking the first bare one as the
 * weather file. It then checks what only the whole set can show. Any mistake writes one message to
 * the given stream and returns no options.
 */
#include "tools/cli/render_options.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/climate_year.h"
#include "tools/cli/surfaces_command.h"

namespace klimora::cli {
namespace {

// The chart-1 options that --panel1 names.
constexpr std::array<std::pair<std::string_view, PanelOneChart>, 6> kPanelOneNames{{
    {"monthly", PanelOneChart::MonthlyMeans},
    {"dbt-range", PanelOneChart::DailyTemperatureRange},
    {"rh-range", PanelOneChart::DailyHumidityRange},
    {"irradiation", PanelOneChart::DailyIrradiation},
    {"monthly-typical-day", PanelOneChart::MonthlyTypicalDay},
    {"world-map", PanelOneChart::WorldMap},
}};

// The chart-2 options that --panel2 names.
constexpr std::array<std::pair<std::string_view, PanelTwoChart>, 2> kPanelTwoNames{{
    {"wind-rose", PanelTwoChart::WindRose},
    {"surfaces", PanelTwoChart::WallIrradiation},
}};

// The colourings of the world map's stations that --map-colour names.
constexpr std::array<std::pair<std::string_view, StationColouring>, 2> kMapColouringNames{{
    {"strategy", StationColouring::LeadingStrategy},
    {"temperature", StationColouring::AnnualMeanTemperature},
}};

// The solar chart's half-years that --half names.
constexpr std::array<std::pair<std::string_view, int>, 2> kSolarHalfNames{{{"1", 1}, {"2", 2}}};

// Sets the option to the value the text names in the table; false, and the
// option unchanged, when the text names none of them.
template <typename Value, std::size_t Count>
bool SetNamedValue(const std::string& text,
                   const std::array<std::pair<std::string_view, Value>, Count>& names, Value& option) {
    // The comparison is exact and case-sensitive, and the first matching name wins.
    for (const auto& [name, value] : names) {
        if (text == name) {
            option = value;
            return true;
        }
    }
    return false;
}

std::optional<int> ParseMonth(const std::string& text) {
    int month = 0;
    // from_chars takes no leading blank or '+', and it stops at the first character that is not a
    // digit. With the check on end, "3x" and "" are refused, while "07" gives 7.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), month);
    if (error != std::errc() || end != text.data() + text.size() || month < 1 || month > 13)
        return std::nullopt;
    return month;
}

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite then refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "none", or period numbers 1..5 separated by commas.
std::optional<std::array<bool, kSeasonCount + 1>> ParsePeriods(const std::string& text) {
    // Index 0 is unused; the periods are 1..kSeasonCount. "none" gives every box unchecked.
    std::array<bool, kSeasonCount + 1> checked{};
    if (text == "none") return checked;
    std::size_t start = 0;
    // The loop runs while start <= size so that an empty item is seen and refused. With "1,3", the
    // items are "1" and "3", then start becomes 4 and the loop ends. With "1," or "", an empty
    // item is reached and refused. A repeated number, as in "1,1", is accepted.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        // Only a single digit from '1' to '0' + kSeasonCount passes, so "10" is refused.
        if (item.size() != 1 || item[0] < '1' || item[0] > '0' + kSeasonCount) return std::nullopt;
        checked[item[0] - '0'] = true;
        start = comma + 1;
    }
    return checked;
}

// An option that takes a value: its name, what it accepts (for the message
// on a mistake) and how it stores a value, false when the value is refused.
struct ValueOption {
    std::string_view name;
    std::string_view accepts;
    // A refused value may leave the field already changed, as an out-of-range elevation does;
    // ParseRenderArguments then throws the whole options away.
    bool (*store)(RenderOptions& options, const std::string& value);
};

// Each store overwrites its field, so a repeated option keeps its last value.
const std::array<ValueOption, 10> kValueOptions{{
    {"--out", "a folder",
     [](RenderOptions& options, const std::string& value) {
         options.OutDir = value;
         return true;
     }},
    {"--station", "a station name or index",
     [](RenderOptions& options, const std::string& value) {
         options.Station = value;
         return true;
     }},
    {"--elevation", "metres from 0 to 5000",
     [](RenderOptions& options, const std::string& value) {
         options.Elevation = ParseNumber(value);
         // The bounds are the chart's own kMinElevation and kMaxElevation; the message text states
         // them as 0 to 5000.
         return options.Elevation && *options.Elevation >= kMinElevation &&
                *options.Elevation <= kMaxElevation;
     }},
    {"--periods", "'none' or numbers 1..5 separated by commas (1..4 the quarters, 5 the whole year)",
     [](RenderOptions& options, const std::string& value) {
         options.Periods = ParsePeriods(value);
         return options.Periods.has_value();
     }},
    {"--panel1", "monthly, dbt-range, rh-range, irradiation, monthly-typical-day or world-map",
     [](RenderOptions& options, const std::string& value) {
         return SetNamedValue(value, kPanelOneNames, options.PanelOne);
     }},
    {"--panel2", "wind-rose or surfaces",
     [](RenderOptions& options, const std::string& value) {
         return SetNamedValue(value, kPanelTwoNames, options.PanelTwo);
     }},
    {"--albedo", "a ground albedo from 0 to 1",
     [](RenderOptions& options, const std::string& value) {
         // Uses the surfaces command's ParseAlbedo, so both subcommands accept the same albedo
         // text.
         options.Albedo = ParseAlbedo(value);
         return options.Albedo.has_value();
     }},
    {"--map-colour", "strategy or temperature",
     [](RenderOptions& options, const std::string& value) {
         return SetNamedValue(value, kMapColouringNames, options.MapColouring);
     }},
    {"--month", "1..12, or 13 for the year",
     [](RenderOptions& options, const std::string& value) {
         const std::optional<int> month = ParseMonth(value);
         // A refused month leaves WindMonth as it was.
         if (month) options.WindMonth = *month;
         return month.has_value();
     }},
    {"--half", "1 (December to June) or 2 (June to December)",
     [](RenderOptions& options, const std::string& value) {
         return SetNamedValue(value, kSolarHalfNames, options.SolarHalf);
     }},
}};

const ValueOption* FindValueOption(const std::string& argument) {
    for (const ValueOption& option : kValueOptions) {
        // Only the exact name matches. "--out=DIR" finds no option and is reported as an
        // unexpected argument.
        if (argument == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

std::optional<RenderOptions> ParseRenderArguments(std::span<const std::string> arguments,
                                                  std::ostream& errors) {
    RenderOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const ValueOption* option = FindValueOption(argument);
        // A value option given last has no value to take. It falls through and, since it starts
        // with "--", it is reported as unexpected.
        if (option && i + 1 < arguments.size()) {
            const std::string& value = arguments[++i];
            if (!option->store(options, value)) {
                errors << "klimora-cli render: " << option->name << " takes " << option->accepts << ", not '"
                       << value << "'\n";
                return std::nullopt;
            }
        } else if (options.File.empty() && !argument.starts_with("--")) {
            options.File = argument;
        } else {
            errors << "klimora-cli render: unexpected argument '" << argument << "'\n";
            return std::nullopt;
        }
    }
    // The equality fails both when neither a file nor --station is given and when both are.
    if (options.File.empty() == options.Station.empty() || options.OutDir.empty()) {
        errors << "klimora-cli render: needs a weather file or --station NAME_OR_INDEX, and --out DIR\n";
        return std::nullopt;
    }
    // This is checked after the loop, so the order of --panel2 and --station makes no difference.
    if (options.PanelTwo == PanelTwoChart::WallIrradiation && !options.Station.empty()) {
        errors << "klimora-cli render: --panel2 surfaces needs a weather file: a database station has no "
                  "hourly irradiance\n";
        return std::nullopt;
    }
    return options;
}

}  // namespace klimora::cli
