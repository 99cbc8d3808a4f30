// Feeds arbitrary texts to the EPW reader and nothing else. Besides crashes
// and sanitizer reports it stops on a broken promise of the reader: a
// rejected text leaves the loaded year exactly as it was and says why.
//
// Inputs are short: a year needs 8760 records, so nearly every input is
// refused, and the refusals (header lines, column counts, numbers, binary
// content, line ends) are where the reader's own checks are. The workspace
// is built once and reused; only an accepted text (a whole year) changes it,
// and the year loaded before is then put back.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "data/epw/epw_reader.h"

namespace {

// The numbers of a year: everything from Latitude to the end of the record
// (the station title is compared on its own).
const unsigned char* NumbersOf(const klimora::ClimateYear& year) {
    return reinterpret_cast<const unsigned char*>(&year.Latitude);
}
std::size_t NumbersSize(const klimora::ClimateYear& year) {
    return sizeof(klimora::ClimateYear) -
           static_cast<std::size_t>(NumbersOf(year) - reinterpret_cast<const unsigned char*>(&year));
}

struct Fixture {
    klimora::Workspace Space;
    klimora::ClimateYear Before;

    Fixture() {
        klimora::BuildCalendarTables(Space.Tables);
        Space.Year.StationTitle = "loaded before";
        Space.Year.HourDBT[6][15][12] = 21.5F;
        Space.Year.WindFreqTab[13][4] = 12.5F;
        Before = Space.Year;
    }
};

Fixture& Shared() {
    static const auto fixture = std::make_unique<Fixture>();
    return *fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fixture& fixture = Shared();
    klimora::Workspace& workspace = fixture.Space;
    workspace.State.MsgCount = 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (klimora::ReadEpwText(workspace, text, "fuzz.epw")) {
        workspace.Year = fixture.Before;
        return 0;
    }
    if (workspace.State.MsgCount == 0 || workspace.Year.StationTitle != fixture.Before.StationTitle ||
        std::memcmp(NumbersOf(workspace.Year), NumbersOf(fixture.Before), NumbersSize(fixture.Before)) != 0) {
        std::abort();
    }
    return 0;
}
