/*
 * Turns the catalogue's tables into the station picker's list items and runs its typing search,
 * which maps keys to a position inside one country's station range.
 */
#include "app/dialogs/station_search.h"

namespace klimora {
namespace {

}  // namespace

QStringList CountryItems(const StationCatalogue& catalogue, int region) {
    QStringList items;
    // Countries run from 1 to the region's country count, so item 0 is country 1.
    for (int country = 1; country <= catalogue.RegionCountries[region]; ++country) {
        items << QString::fromStdString(catalogue.CountryCode[region][country] + ") " +
                                        catalogue.CountryName[region][country]) +
                     QStringLiteral(" (%1)").arg(CountryStations(catalogue, region, country).Count());
    }
    return items;
}

QStringList StationItems(const StationCatalogue& catalogue, int region, int country) {
    QStringList items;
    const StationRange range = CountryStations(catalogue, region, country);
    if (range.Empty()) return items;
    for (int station = range.First; station <= range.Last; ++station) {
        items << QStringLiteral(" ") + QString::fromStdString(catalogue.StationName[station]);
    }
    return items;
}

std::optional<int> StationTypingSearch::Press(QChar key, const StationCatalogue& catalogue,
                                              StationRange stations, int selected, bool continuesTyping) {
    if (!continuesTyping || prefix_.isEmpty()) prefix_.clear();
    // A first key that is not a letter starts nothing and leaves the prefix empty.
    if (prefix_.isEmpty() && !key.isLetter()) return std::nullopt;
    if (!key.isPrint()) return std::nullopt;
    prefix_ += key;
    if (stations.Empty()) return std::nullopt;
    // "aaa" looks for the next station starting with "a", as does a new
    // search; a longer prefix may match the selected station itself.
    const bool sameLetter = prefix_.count(prefix_.front(), Qt::CaseInsensitive) == prefix_.size();
    const QString wanted = sameLetter ? QString(prefix_.front()) : prefix_;
    const int count = stations.Count();
    const int start = sameLetter ? selected + 1 : std::max(selected, 0);
    for (int step = 0; step < count; ++step) {
        // Positions are offsets from range.First. With 5 stations and offset 4 selected, a
        // repeated letter tries 0, 1, 2, 3 and then 4.
        const int position = (start + step) % count;
        const QString name = QString::fromStdString(catalogue.StationName[stations.First + position]);
        if (name.startsWith(wanted, Qt::CaseInsensitive)) return position;
    }
    return std::nullopt;
}

}  // namespace klimora
