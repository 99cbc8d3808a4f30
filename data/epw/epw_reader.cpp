#include "data/epw/epw_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "data/epw/epw_tables.h"
#include "data/epw/text_lines.h"
#include "data/epw/weather_text.h"

namespace klimora {
namespace {

constexpr int kHeaderLineCount = 8;
constexpr int kHoursInYear = 8760;
constexpr int kLocationFieldCount = 10;
// Every number kept in the year must round into a 16-bit integer (relative
// humidity does) and keep the monthly sums far inside 32 bits; the missing
// value marks of EPW (99.9, 999, 9999) stay well inside.
constexpr double kKeptNumberLimit = 32767.0;

// The lines of a rejection message; the second one may be empty.
struct Rejection {
    std::string First;
    std::string Second;
};

// The values of one hourly record that the year keeps.
struct HourRecord {
    float DryBulb = 0.0F;
    float Humidity = 0.0F;
    float Global = 0.0F;
    float Diffuse = 0.0F;
    float DirectNormal = 0.0F;
    float WindDirection = 0.0F;
    float WindSpeed = 0.0F;
};

// One line of a message: its parts in order, with the blank at each end
// that every message line of the application has.
template <typename... Parts>
std::string MessageLine(const Parts&... parts) {
    std::string line(" ");
    (line.append(std::string_view(parts)), ...);
    line.append(" ");
    return line;
}

std::string Quoted(std::string_view text) {
    std::string quoted("\"");
    quoted.append(text).append("\"");
    return quoted;
}

// "1 column", "9 columns".
std::string ColumnCount(int count) {
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

// A field's text as it may be shown in a message: short and printable.
std::string Shown(std::string_view field) {
    constexpr std::size_t kShownLength = 24;
    std::string shown(field.substr(0, kShownLength));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    if (field.size() > kShownLength) shown += "...";
    return Quoted(shown);
}

// Reads the location line, the column count and the hourly records of an
// EPW text into a year, stopping at the first fault with its message.
class EpwParser {
public:
    EpwParser(std::string_view text, std::string_view fileName)
        : lines_(WithoutByteOrderMark(text)), fileName_(fileName) {}

    bool Read(ClimateYear& year, const ConstantTables& tables) {
        EpwLocation location;
        if (!ReadLocation(location)) return false;
        if (std::fabs(location.Latitude) > 85.0F) return Reject({kLatitudeMessage, ""});
        if (!SkipHeaderLines() || !ReadColumnCount()) return false;
        SetLatitude(year, location.Latitude);
        year.Longitude = location.Longitude;
        year.TimeZone = location.TimeZone;
        SetElevation(year, location.Elevation);
        if (!ReadHours(year, tables)) return false;
        year.StationTitle = std::move(location.City);
        year.Country = std::move(location.CountryCode);
        year.HasHourlyIrradiance = true;
        year.HoursRead = recordsRead_;
        return true;
    }

    // The location line, the first of the text.
    bool ReadLocation(EpwLocation& location) {
        std::string_view line;
        if (!NextHeaderLine(line)) return false;
        std::array<std::string_view, kLocationFieldCount + 1> fields{};
        const int count = SplitLocationLine(line, fields);
        if (count < kLocationFieldCount) {
            return RejectField(LineName(), " has ", ColumnCount(count),
                               "; the location line needs 10, the elevation being the 10th.");
        }
        location.City = TitleText(fields[2]);
        location.State = TitleText(fields[3]);
        location.CountryCode = TitleText(fields[4]);
        constexpr double kLongitudeLimit = 180.0;
        constexpr double kTimeZoneLimit = 14.0;
        return ReadNumber(fields[7], 7, "latitude", location.Latitude) &&
               ReadNumber(fields[8], 8, "longitude", location.Longitude, kLongitudeLimit) &&
               ReadNumber(fields[9], 9, "time zone", location.TimeZone, kTimeZoneLimit) &&
               ReadNumber(fields[10], 10, "elevation", location.Elevation);
    }

    const Rejection& Failure() const { return failure_; }

private:
    static std::string_view WithoutByteOrderMark(std::string_view text) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        return text;
    }

    bool Reject(Rejection rejection) {
        failure_ = std::move(rejection);
        return false;
    }

    template <typename... Parts>
    bool RejectField(const Parts&... problem) {
        return Reject(
            {MessageLine("The file ", Quoted(fileName_), " cannot be read."), MessageLine(problem...)});
    }

    std::string LineName() const { return std::string("Line ").append(std::to_string(lines_.LineNumber())); }

    std::string FieldName(int column, std::string_view meaning) const {
        return LineName()
            .append(", column ")
            .append(std::to_string(column))
            .append(" (")
            .append(meaning)
            .append(")");
    }

    // Fetches the next line; at the end of the text it reports how many
    // hourly records were read.
    bool NextLine(std::string_view& line) {
        if (!lines_.Next(line)) {
            return Reject(
                {MessageLine("The file ", Quoted(fileName_), " ends too early."),
                 MessageLine("It ends after line ", std::to_string(lines_.LineNumber()), " with ",
                             std::to_string(recordsRead_), " hourly records; ", std::to_string(kHoursInYear),
                             " are needed (29 February not counted).")});
        }
        return true;
    }

    // An hourly record line: NextLine, refusing one far longer than any
    // record. Header lines (comments among them) may be of any length.
    bool NextRecordLine(std::string_view& line) {
        if (!NextLine(line)) return false;
        if (line.size() <= kEpwMaxRecordLength) return true;
        return Reject({MessageLine("The file ", Quoted(fileName_), " is not an EPW file."),
                       MessageLine(LineName(), " is an hourly record longer than ",
                                   std::to_string(kEpwMaxRecordLength), " characters.")});
    }

    bool RejectBinary(std::string_view line, std::size_t position) {
        return Reject({MessageLine("The file ", Quoted(fileName_), " is not a text file."),
                       MessageLine(LineName(), " holds binary content (byte code ",
                                   std::to_string(static_cast<unsigned char>(line[position])),
                                   " at character ", std::to_string(position + 1), ").")});
    }

    // A header line: NextLine, and no control characters in it.
    bool NextHeaderLine(std::string_view& line) {
        if (!NextLine(line)) return false;
        const std::size_t control = FindControlCharacter(line);
        return control == std::string_view::npos || RejectBinary(line, control);
    }

    // Reads a field as a number, whole when Number is an integer type and
    // within -limit..limit; otherwise rejects the file naming the field.
    template <typename Number>
    bool ReadNumber(std::string_view field, int column, std::string_view meaning, Number& value,
                    double limit = HUGE_VAL) {
        if (ParseNumber(field, value) && std::fabs(static_cast<double>(value)) <= limit) return true;
        std::string expected = std::is_integral_v<Number> ? "a whole number" : "a number";
        if (limit < HUGE_VAL) {
            const std::string bound = std::to_string(static_cast<int>(limit));
            expected.append(" between -").append(bound).append(" and ").append(bound);
        }
        return RejectField(FieldName(column, meaning), ": ", expected, " was expected, found ", Shown(field),
                           ".");
    }

    template <typename Number>
    bool ReadColumn(int column, std::string_view meaning, Number& value, double limit = HUGE_VAL) {
        return ReadNumber(fields_.Field(column), column, meaning, value, limit);
    }

    bool SkipHeaderLines() {
        std::string_view line;
        for (int skipped = 1; skipped < kHeaderLineCount; ++skipped) {
            if (!NextHeaderLine(line)) return false;
        }
        return true;
    }

    // The first hourly record decides the number of columns: its commas
    // plus one, 32 or 35.
    bool ReadColumnCount() {
        const TextLines firstRecord = lines_;
        std::string_view line;
        if (!NextRecordLine(line)) return false;
        lines_ = firstRecord;
        columns_ = static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1;
        if (columns_ == 32 || columns_ == 35) return true;
        return Reject({kColumnFormatMessage, kColumnCountMessage});
    }

    bool ReadHours(ClimateYear& year, const ConstantTables& tables) {
        HourRecord record;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= tables.MonthDays[month]; ++day) {
                for (int hour = 1; hour <= 24; ++hour) {
                    if (!NextRecord(record)) return false;
                    StoreHour(year, month, day, hour, record);
                }
            }
        }
        return true;
    }

    static void StoreHour(ClimateYear& year, int month, int day, int hour, const HourRecord& record) {
        year.HourDBT[month][day][hour] = record.DryBulb;
        year.HourRH[month][day][hour] = record.Humidity;
        year.HourGlobal[month][day][hour] = record.Global;
        // Diffuse radiation is part of the global radiation, never more.
        year.HourDiffuse[month][day][hour] = record.Diffuse > record.Global ? record.Global : record.Diffuse;
        year.HourDirectNormal[month][day][hour] = record.DirectNormal;
        year.HourWindDir[month][day][hour] = record.WindDirection;
        year.HourWindSpeed[month][day][hour] = record.WindSpeed;
    }

    // Reads the next hourly record, passing over those dated 29 February so
    // that a leap year keeps its 365 days in step with the calendar.
    bool NextRecord(HourRecord& record) {
        while (true) {
            std::string_view line;
            if (!NextRecordLine(line)) return false;
            fields_.Split(line);
            if (fields_.ControlAt() != std::string_view::npos) return RejectBinary(line, fields_.ControlAt());
            if (fields_.Count() != columns_) {
                return RejectField(LineName(), " has ", ColumnCount(fields_.Count()),
                                   "; every hourly record should have ", std::to_string(columns_),
                                   " like the first one.");
            }
            int month = 0;
            int day = 0;
            if (!ReadColumn(2, "month", month) || !ReadColumn(3, "day", day)) return false;
            if (month == 2 && day == 29) continue;
            if (!ReadRecordNumbers(record)) return false;
            ++recordsRead_;
            return true;
        }
    }

    bool ReadRecordNumbers(HourRecord& record) {
        float unused = 0.0F;
        return ReadColumn(7, "dry-bulb temperature", record.DryBulb, kKeptNumberLimit) &&
               ReadColumn(9, "relative humidity", record.Humidity, kKeptNumberLimit) &&
               ReadColumn(14, "global horizontal radiation", record.Global, kKeptNumberLimit) &&
               ReadColumn(15, "direct normal radiation", record.DirectNormal, kKeptNumberLimit) &&
               ReadColumn(16, "diffuse horizontal radiation", record.Diffuse, kKeptNumberLimit) &&
               ReadColumn(17, "global horizontal illuminance", unused) &&
               ReadColumn(18, "direct normal illuminance", unused) &&
               ReadColumn(21, "wind direction", record.WindDirection, kKeptNumberLimit) &&
               ReadColumn(22, "wind speed", record.WindSpeed, kKeptNumberLimit);
    }

    TextLines lines_;
    RecordFields fields_;
    std::string_view fileName_;
    int columns_ = 0;
    int recordsRead_ = 0;
    Rejection failure_;
};

// UTF-16 text: a byte order mark of either order, or a zero byte beside the
// first character as ASCII text saved in UTF-16 has.
bool IsUtf16(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
           (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0'));
}

Rejection Utf16Rejection(std::string_view fileName) {
    return {MessageLine("The file ", Quoted(fileName), " is UTF-16 text."),
            MessageLine("Save it as UTF-8 or ASCII text and open it again.")};
}

void ShowRejection(AppState& state, const Rejection& rejection) {
    if (rejection.Second.empty()) {
        state.SetMessage({rejection.First});
    } else {
        state.SetMessage({rejection.First, rejection.Second});
    }
}

// The lines of a rejection as one line of text, without the blanks around it.
std::string OneLine(const Rejection& rejection) {
    std::string line(TrimBlanks(rejection.First));
    const std::string_view second = TrimBlanks(rejection.Second);
    if (!second.empty()) line.append(" ").append(second);
    return line;
}

}  // namespace

std::optional<EpwLocation> ReadEpwLocation(std::string_view text, std::string_view fileName,
                                           std::string& problem) {
    if (IsUtf16(text)) {
        problem = OneLine(Utf16Rejection(fileName));
        return std::nullopt;
    }
    EpwParser parser(text, fileName);
    EpwLocation location;
    if (parser.ReadLocation(location)) return location;
    problem = OneLine(parser.Failure());
    return std::nullopt;
}

bool ReadEpwText(Workspace& workspace, std::string_view text, std::string_view fileName) {
    // The year is built on a copy so that series the file does not fill
    // keep their values and a rejected file changes nothing.
    if (IsUtf16(text)) {
        ShowRejection(workspace.State, Utf16Rejection(fileName));
        return false;
    }
    const auto year = std::make_unique<ClimateYear>(workspace.Year);
    EpwParser parser(text, fileName);
    if (!parser.Read(*year, workspace.Tables)) {
        ShowRejection(workspace.State, parser.Failure());
        return false;
    }
    DeriveDailyAndMonthlyTables(*year, workspace.Tables);
    DeriveWindTables(*year, workspace.Tables);
    workspace.Year = std::move(*year);
    return true;
}

bool ReadEpwFile(Workspace& workspace, const std::filesystem::path& file) {
    workspace.State.FilePath = file.string();
    std::string text;
    std::string error;
    if (!ReadWeatherText(file, text, error)) {
        ShowRejection(workspace.State, {MessageLine("Cannot open the file ", Quoted(file.string()), "."),
                                        MessageLine("It ", error, ".")});
        return false;
    }
    return ReadEpwText(workspace, text, file.filename().string());
}

}  // namespace klimora
