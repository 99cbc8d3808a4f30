// Feeds arbitrary texts to the EPW reader. Besides crashes and sanitizer
// reports it stops on a broken promise of the reader: a rejected text must
// leave the loaded year exactly as it was and say why, and an accepted one
// must give ordered daily extremes and wind shares of at least 100 %.
//
// The first byte of an input picks its form. Even: the rest is the whole
// text. Odd: the rest is eight header lines and a few records, which are
// repeated until they fill a year, so that the fuzzer reaches the records
// and the derived tables with short inputs.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "data/epw/epw_reader.h"

namespace {

constexpr std::size_t kRecordsToFill = 8800;
constexpr std::size_t kMaxExpandedSize = 8U * 1024U * 1024U;

std::string RepeatRecords(std::string_view input) {
    std::size_t headerEnd = 0;
    for (int line = 0; line < 8 && headerEnd != std::string_view::npos; ++line) {
        headerEnd = input.find('\n', headerEnd);
        if (headerEnd != std::string_view::npos) ++headerEnd;
    }
    if (headerEnd == std::string_view::npos || headerEnd >= input.size()) return std::string(input);
    std::string records(input.substr(headerEnd));
    if (records.back() != '\n') records += '\n';
    const auto lines = static_cast<std::size_t>(std::count(records.begin(), records.end(), '\n'));
    std::string text(input.substr(0, headerEnd));
    for (std::size_t filled = 0; filled < kRecordsToFill && text.size() < kMaxExpandedSize; filled += lines) {
        text += records;
    }
    return text;
}

std::vector<unsigned char> NumericBytes(const klimora::ClimateYear& year) {
    const auto* first = reinterpret_cast<const unsigned char*>(&year.Latitude);
    const auto* last = reinterpret_cast<const unsigned char*>(&year) + sizeof(klimora::ClimateYear);
    return {first, last};
}

void CheckAcceptedYear(const klimora::ClimateYear& year) {
    for (int day = 1; day <= 365; ++day) {
        if (year.DayTmax[day] < year.DayTmin[day] || year.DayRHmax[day] < year.DayRHmin[day]) std::abort();
    }
    // The sectors and the calm make at least 100 % (a boundary hour counts
    // twice), or nothing when no hour had known wind.
    const auto& shares = year.WindFreqTab[13];
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0) + year.WindCalmTab[13];
    if (total != 0.0 && total < 100.0 - 1e-3) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string text = (data[0] % 2 == 1) ? RepeatRecords(input) : std::string(input);

    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::BuildCalendarTables(workspace->Tables);
    workspace->Year.StationTitle = "loaded before";
    workspace->Year.HourDBT[6][15][12] = 21.5F;
    workspace->Year.WindFreqTab[13][4] = 12.5F;
    const std::vector<unsigned char> before = NumericBytes(workspace->Year);

    if (klimora::ReadEpwText(*workspace, text, "fuzz.epw")) {
        CheckAcceptedYear(workspace->Year);
    } else if (workspace->State.MsgCount == 0 || workspace->Year.StationTitle != "loaded before" ||
               NumericBytes(workspace->Year) != before) {
        std::abort();
    }
    return 0;
}
