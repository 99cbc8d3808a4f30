/*
 * Fills a StationCatalogue from the station names and image 0. The region tables come first. Next
 * come 1-based per-station arrays one slot longer than the station count, holding each station's
 * group, latitude, longitude and elevation read from its column of the catalogue block. Last come
 * the first and last station of every region and country. Group codes carry the region in their
 * hundreds digit and the country in their last two digits.
 */
#include "data/stations/station_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rounding.h"
#include "data/stations/station_layout.h"
#include "data/stations/station_regions.h"

namespace klimora {
namespace {

std::int16_t RoundedHundredths(std::int32_t p) {
    // Stored in hundredths: 12350 gives 123.5, which rounds to 124, and 12250 gives 122.5, which
    // rounds to 122. Only the top is clamped to the int16 range.
    const double rounded = RoundHalfEven(p / 100.0);  // ties to even
    return static_cast<std::int16_t>(std::min(rounded, double{std::numeric_limits<std::int16_t>::max()}));
}

float Degrees(std::int32_t p, double offset) {
    // Thousandths of a degree shifted up by the offset, so 138500 with offset 90 gives a latitude
    // of 48.5.
    return static_cast<float>(p / 1000.0 - offset);
}

void ReadCatalogueNumbers(StationCatalogue& catalogue, const StationDataImage& image0, int station) {
    const int x = StationColumn(station);
    const auto p = [&](int row) { return image0.P(x, BlockRow(kCatalogueBlock, station, row)); };
    catalogue.StationGroup[station] = RoundedHundredths(p(kGroupRow));
    catalogue.StationLat[station] = Degrees(p(kLatitudeRow), 90.0);
    catalogue.StationLon[station] = Degrees(p(kLongitudeRow), 180.0);
    catalogue.StationElev[station] = RoundedHundredths(p(kElevationRow));
}

// Each country's range starts at the first station of its group and ends at
// the last. A new range starts whenever the whole group changes, so that two
// neighbouring regions whose boundary countries share a number still get
// separate ranges.
void FillCountryRanges(StationCatalogue& catalogue) {
    // Every range starts empty, First 0 and Last -1, the shape StationRange treats as no stations.
    for (auto& region : catalogue.FirstStation) region.fill(0);
    for (auto& region : catalogue.LastStation) region.fill(-1);
    int previousGroup = -1;
    for (int i = 1; i <= StationCount(catalogue); ++i) {
        const int group = catalogue.StationGroup[i];
        if (!IsValidGroup(group)) continue;
        const int r = RegionOfGroup(group);
        const int c = CountryOfGroup(group);
        if (group != previousGroup) catalogue.FirstStation[r][c] = static_cast<std::int16_t>(i);
        catalogue.LastStation[r][c] = static_cast<std::int16_t>(i);
        previousGroup = group;
    }
}

}  // namespace

int StationCount(const StationCatalogue& catalogue) {
    return catalogue.StationName.empty() ? 0 : static_cast<int>(catalogue.StationName.size()) - 1;
}

StationRange CountryStations(const StationCatalogue& catalogue, int region, int country) {
    if (region < 1 || region > kRegionCount || country < 1 || country > kMaxCountriesPerRegion) return {};
    return {catalogue.FirstStation[region][country], catalogue.LastStation[region][country]};
}

int RegionOfGroup(int group) {
    // Group 312 is region 3, country 12; a group of 1312 would also give region 3, which
    // IsValidGroup rejects by its range check.
    return group / 100 % 10;
}
int CountryOfGroup(int group) {
    return group % 100;
}

bool IsValidGroup(int group) {
    const int r = RegionOfGroup(group);
    if (group < 100 || group > 999 || r < 1 || r > kRegionCount) return false;
    const int c = CountryOfGroup(group);
    return c >= 1 && c <= static_cast<int>(Regions()[r - 1].Countries.size());
}

void BuildStationCatalogue(StationCatalogue& catalogue, const std::vector<std::string>& names,
                           const StationDataImage& image0) {
    FillRegionTables(catalogue);
    // The image layout has room for kStationCount stations; any further name
    // has no column and is left out.
    const std::size_t count = std::min(names.size(), std::size_t{kStationCount});
    // Slot 0 stays empty so that station i sits at index i.
    const std::size_t slots = count + 1;
    catalogue.StationName.assign(slots, std::string());
    std::copy_n(names.begin(), count, catalogue.StationName.begin() + 1);
    catalogue.StationGroup.assign(slots, 0);
    catalogue.StationLat.assign(slots, 0.0F);
    catalogue.StationLon.assign(slots, 0.0F);
    catalogue.StationElev.assign(slots, 0);
    for (int i = 1; i <= StationCount(catalogue); ++i) ReadCatalogueNumbers(catalogue, image0, i);
    FillCountryRanges(catalogue);
}

}  // namespace klimora
