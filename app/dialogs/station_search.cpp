#include "app/dialogs/station_search.h"

namespace klimora {
namespace {

bool StartsWithLetter(const std::string& name, QChar key) {
    const QString text = QString::fromStdString(name);
    return !text.isEmpty() && text.at(0).toUpper() == key.toUpper();
}

}  // namespace

QStringList CountryItems(const StationCatalogue& catalogue, int region) {
    QStringList items;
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
                                              StationRange stations, int selected) {
    const QChar upper = key.toUpper();
    if (upper.unicode() <= 64 || upper.unicode() > 122 || stations.Empty()) return std::nullopt;
    if (lastMatch_ == 0) return FirstMatch(upper, catalogue, stations);
    return NextMatch(upper, catalogue, stations, selected);
}

std::optional<int> StationTypingSearch::FirstMatch(QChar key, const StationCatalogue& catalogue,
                                                   StationRange stations) {
    for (int station = stations.First; station <= stations.Last; ++station) {
        if (StartsWithLetter(catalogue.StationName[station], key)) {
            lastMatch_ = station;
            firstMatchPosition_ = station - stations.First;
            run_ = 1;
            return firstMatchPosition_;
        }
    }
    return std::nullopt;
}

std::optional<int> StationTypingSearch::NextMatch(QChar key, const StationCatalogue& catalogue,
                                                  StationRange stations, int selected) {
    // The candidate is the station after the current run; past the end of
    // the country's list the search starts again from the first match.
    const int candidate = lastMatch_ + run_;
    if (candidate <= stations.Last && StartsWithLetter(catalogue.StationName[candidate], key) &&
        selected + 1 < stations.Count()) {
        ++run_;
        return selected + 1;
    }
    run_ = 1;
    return firstMatchPosition_;
}

}  // namespace klimora
