/*
 * Table tests for two builder helpers. StationDisplayName turns an EPW city, state and country
 * into the catalogue's display name. FindCatalogueCountry turns a country code and a longitude
 * into a catalogue region and country, or no value. Each row is checked on its own, and the city
 * or code is echoed on failure.
 */
#include <gtest/gtest.h>

#include "builder/station_naming.h"
#include "data/stations/station_regions.h"

namespace klimora {
namespace {

TEST(StationNaming, CityFieldsAreTidiedForDisplay) {
    // One row: the three EPW location fields and the full display name expected from them.
    struct Case {
        std::string_view city;
        std::string_view state;
        std::string_view country;
        std::string_view name;
    };
    // In these rows dots and underscores become spaces, runs of spaces collapse to one, a slash
    // becomes " - ", the ends are trimmed, and all-capital words are recased. Recasing touches
    // ASCII letters only, so ZÜRICH_KLOTEN keeps its Ü and gives ZÜrich. A " - STATE" suffix
    // appears only in the USA, CAN and AUS rows that give a state; no other row gets one, even
    // where a state is given (ZH, GU, DH).
    const Case cases[] = {
        {"Sable Island", "NS", "CAN", "Sable Island - NS"},
        {"Cruzeiro.do.Sul.Intl.AP", "AC", "BRA", "Cruzeiro do Sul Intl AP - AC"},
        {"Kake", "AK", "USA", "Kake - AK"},
        {"Rock Springs Arpt  Green River", "WY", "USA", "Rock Springs Arpt Green River - WY"},
        {"Sydney", "NSW", "AUS", "Sydney - NSW"},
        {"BAHIA_HONDA", "-", "CUB", "Bahia Honda"},
        {"ADDIS_ABABA/BOLE", "-", "ETH", "Addis Ababa - Bole"},
        {"AWASSA_(LAKE)", "-", "ETH", "Awassa (Lake)"},
        {"PUERTO_BARRIOS(MIL)", "GU", "GTM", "Puerto Barrios(Mil)"},
        {"O'HARE_INTL", "IL", "USA", "O'hare Intl - IL"},
        {"La Ceiba/Goloson", "-", "HND", "La Ceiba - Goloson"},
        {"Calgary Int'l", "AB", "CAN", "Calgary Int'l - AB"},
        {"Al Minya", "Al Minya", "EGY", "Al Minya"},
        {"Murcia", "-", "ESP", "Murcia"},
        {"Nowhere", "", "USA", "Nowhere"},
        {" _Trailing. ", "-", "ITA", "Trailing"},
        {"Zürich", "ZH", "CHE", "Zürich"},
        {"ZÜRICH_KLOTEN", "ZH", "CHE", "ZÜrich Kloten"},
        // City fields of the database sources: codes and words without a
        // vowel read in capitals, every other word keeps its spelling.
        {"Abilene Dyess Afb", "TX", "USA", "Abilene Dyess AFB - TX"},
        {"Aitkin Ndb Awos", "MN", "USA", "Aitkin NDB AWOS - MN"},
        {"Cotulla Faa Ap", "TX", "USA", "Cotulla FAA AP - TX"},
        {"Laconia Muni  Awos", "NH", "USA", "Laconia Muni AWOS - NH"},
        {"Glenwood  Asos", "MN", "USA", "Glenwood ASOS - MN"},
        {"Oceana Nas", "VA", "USA", "Oceana NAS - VA"},
        {"Camp Pendleton Mcas", "CA", "USA", "Camp Pendleton MCAS - CA"},
        {"Richmond RAAF", "NSW", "AUS", "Richmond RAAF - NSW"},
        {"Hunter Aaf", "GA", "USA", "Hunter AAF - GA"},
        {"Otis Angb", "MA", "USA", "Otis ANGB - MA"},
        {"Fayetteville Rgnl G", "NC", "USA", "Fayetteville RGNL G - NC"},
        {"Baltimore Blt Washngtn IntL", "MD", "USA", "Baltimore BLT Washngtn IntL - MD"},
        {"Minneapolis St Paul IntL Arp", "MN", "USA", "Minneapolis St Paul IntL Arp - MN"},
        {"St Louis Lambert IntL Arpt", "MO", "USA", "St Louis Lambert IntL Arpt - MO"},
        {"Mc Gregor  Awos", "TX", "USA", "Mc Gregor AWOS - TX"},
        {"Mt Lofty", "SA", "AUS", "Mt Lofty - SA"},
        {"Milwaukee Mitchell Intl Ap", "WI", "USA", "Milwaukee Mitchell Intl AP - WI"},
        {"Dhaka-Shahjalal.Intl.AP", "DH", "BGD", "Dhaka-Shahjalal Intl AP"},
        {"Gorzow Wlkp", "-", "POL", "Gorzow WLKP"},
        {"Nowra RAN Air Station", "NSW", "AUS", "Nowra RAN Air Station - NSW"},
        {"Houston William P Hobby Ap", "TX", "USA", "Houston William P Hobby AP - TX"},
    };
    // Mt, St and Mc stay as written although they have no vowel, as do IntL and Arpt, while Ap,
    // Afb and Nas, which do have vowels, become capitals; a vowel test alone would not give these
    // names.
    for (const Case& c : cases) EXPECT_EQ(StationDisplayName(c.city, c.state, c.country), c.name) << c.city;
}

TEST(StationNaming, CountryCodesMapToCatalogueRegionsAndCountries) {
    struct Case {
        std::string_view code;
        double longitude;
        int region;
        int country;
    };
    // RUS splits by longitude: 60.0 still gives region 7, country 24, while 60.1 gives region 2,
    // country 15. ROM is accepted beside ROU, and the full names New Zealand, Russia and Korea
    // resolve like codes.
    const Case cases[] = {
        {"DZA", 3.0, 1, 1},           {"ZWE", 31.0, 1, 12},     {"RUS", 37.6, 7, 24},   {"RUS", 60.0, 7, 24},
        {"RUS", 60.1, 2, 15},         {"RUS", 135.0, 2, 15},    {"ROU", 26.1, 7, 23},   {"ROM", 26.1, 7, 23},
        {"PRK", 125.7, 2, 8},         {"KOR", 127.0, 2, 7},     {"USA", -100, 4, 3},    {"VIR", -64.9, 4, 4},
        {"New Zealand", 170.5, 6, 7}, {"Russia", 131.9, 2, 15}, {"Korea", 127.0, 2, 7}, {"PRI", -66.0, 5, 8},
        {"GBR", -0.1, 7, 34},         {"VNM", 105.8, 2, 22},    {"URY", -56.2, 3, 9},
    };
    for (const Case& c : cases) {
        const auto found = FindCatalogueCountry(c.code, c.longitude);
        ASSERT_TRUE(found.has_value()) << c.code;
        EXPECT_EQ(found->Region, c.region) << c.code << " " << c.longitude;
        EXPECT_EQ(found->Country, c.country) << c.code << " " << c.longitude;
    }
    // Matching is case-sensitive, so usa and new zealand fail; empty, unknown and uncatalogued
    // codes such as MMR and UMI give no value.
    for (const std::string_view code : {"MMR", "UMI", "", "usa", "XXX", "new zealand"}) {
        EXPECT_FALSE(FindCatalogueCountry(code, 0.0).has_value()) << code;
    }
}

}  // namespace
}  // namespace klimora
