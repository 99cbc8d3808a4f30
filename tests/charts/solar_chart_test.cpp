/*
 * Tests the solar chart's geometry and frame by comparing canvas pixels with positions worked out
 * independently from the sun's altitude and azimuth and a stereographic projection. Each test
 * builds its workspace with StartedAt, draws with DrawSolarChartFrame, and then asks
 * SolarChartGeometry for the diagram's centre and radius. This lets the expected pixels follow the
 * horizon wherever it is placed. HasColourNear allows a few pixels of rounding around each
 * computed point. Hour lines are recognised by their exact blue, and the date paths are probed as
 * black.
 */
#include "charts/solar/solar_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/angles.h"
#include "data/startup.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

// Only pixels of exactly this colour are counted as hour lines, so their tests do not mix them up
// with the black date paths.
constexpr Colour kHourLineBlue = RGB(0, 0, 200);

// half is 1 or 2, as the cases below use it; SolarHalf is a 16-bit field, so the int is narrowed.
std::unique_ptr<Workspace> StartedAt(float latitude, int half) {
    auto workspace = std::make_unique<Workspace>();
    StartUp(*workspace);
    SetLatitude(workspace->Year, latitude);
    workspace->State.SolarHalf = static_cast<std::int16_t>(half);
    return workspace;
}

struct Pixel {
    double x;
    double y;
};

// Where the sun stands on the diagram at an hour angle on a day of a
// declination, from the textbook formulas and the stereographic projection.
Pixel SkyPixel(const PolarGeometry& g, double latitude, double declination, double hourAngle,
               double* altitude) {
    // Altitude comes from sin a = sin φ sin δ + cos φ cos δ cos h and is written through the
    // out-parameter for the caller's horizon test.
    const double phi = latitude * kDegToRad, delta = declination * kDegToRad, h = hourAngle * kDegToRad;
    *altitude = std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h));
    // Azimuth is measured from north and is positive towards the east, so a morning hour angle
    // (negative) gives a positive azimuth.
    const double azimuth =
        std::atan2(-std::sin(h) * std::cos(delta),
                   std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(h));
    // In the stereographic projection the zenith lands on the centre and altitude 0 lands at tan
    // 45° = 1, i.e. exactly PolarR; points below the horizon fall outside it.
    const double r = g.PolarR * std::tan((kPi / 2 - *altitude) / 2);
    // North is up and east is to the right, so the sun due east on the horizon maps to (PolarCX +
    // PolarR, PolarCY).
    return {g.PolarCX + r * std::sin(azimuth), g.PolarCY - r * std::cos(azimuth)};
}

// Searches the square of side 2·reach+1 around the rounded point (reach 2 covers 25 pixels) and
// stops at the first pixel of the colour.
bool HasColourNear(const ChartCanvas& canvas, Pixel p, Colour colour, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (canvas.Point(static_cast<float>(std::lround(p.x) + dx),
                             static_cast<float>(std::lround(p.y) + dy)) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(SolarChartGeometry, CentresTheHorizonLeftOfTheLegend) {
    const ChartCanvas canvas;
    const PolarGeometry g = SolarChartGeometry(canvas);
    EXPECT_EQ(g.PolarR, 176);  // 415 x 0.85 / 2 = 176.375
    EXPECT_EQ(g.PolarCX, 256);
    EXPECT_EQ(g.PolarCY, 216);  // 215.5 rounds to even
}

// Every blue pixel must lie within one pixel of the horizon and must have a blue mirror across the
// vertical through the centre, so the afternoon lines are the morning ones reflected.
TEST(SolarChartFrame, HourLinesRunBetweenTheSolsticePathsInsideTheHorizonWithAfternoonMirrors) {
    for (const float latitude : {0.0F, 23.45F, 48.14F, -33.9F, 60.0F, 66.5F, 70.0F, -70.0F, 85.0F, -85.0F}) {
        auto workspace = StartedAt(latitude, 1);
        ChartCanvas canvas;
        DrawSolarChartFrame(*workspace, canvas);  // ends at polar latitudes too
        const PolarGeometry g = SolarChartGeometry(canvas);
        int blue = 0;
        for (int y = 0; y < kChartPanelHeight - 4; ++y) {
            for (int x = 0; x < kChartPanelWidth - 4; ++x) {
                if (canvas.Point(x, y) != kHourLineBlue) continue;
                ++blue;
                EXPECT_LE(std::hypot(x - g.PolarCX, y - g.PolarCY), g.PolarR + 1.0) << latitude;
                EXPECT_EQ(canvas.Point(2 * g.PolarCX - x, y), kHourLineBlue)
                    << latitude << " at " << x << "," << y;
            }
        }
        // Requiring more than 100 blue pixels keeps the checks above from passing on a chart with
        // no hour lines.
        EXPECT_GT(blue, 100) << latitude;
        for (int hour = 6; hour <= 11; ++hour) {
            // 15° per hour from noon: hour 6 gives −90° and hour 11 gives −15°.
            const double hourAngle = 15.0 * (hour - 12);
            // On the solstice and equinox paths the hour line passes through
            // the sun's place; well beyond the solstices it does not go.
            for (const double declination : {-23.45, 0.0, 23.45, -36.0, 36.0}) {
                double altitude = 0.0;
                const Pixel morning = SkyPixel(g, latitude, declination, hourAngle, &altitude);
                // Places lower than 3° are skipped because they lie at the very edge of the
                // horizon.
                if (altitude < 3.0 * kDegToRad) continue;
                const Pixel afternoon{2.0 * g.PolarCX - morning.x, morning.y};
                // The paths at ±23.45° and 0° must carry the line within 2 px; at ±36°, beyond the
                // solstices, no blue may be that close.
                const bool inBand = std::abs(declination) < 24.0;
                EXPECT_EQ(HasColourNear(canvas, morning, kHourLineBlue, 2), inBand)
                    << latitude << " hour " << hour << " declination " << declination;
                EXPECT_EQ(HasColourNear(canvas, afternoon, kHourLineBlue, 2), inBand)
                    << latitude << " hour " << 24 - hour << " declination " << declination;
            }
        }
    }
    // At the equator the six o'clock line is the eastern horizon itself.
    auto equator = StartedAt(0.0F, 1);
    ChartCanvas canvas;
    DrawSolarChartFrame(*equator, canvas);
    const PolarGeometry g = SolarChartGeometry(canvas);
    // This probe is a point on the horizon due east, 10 px below the centre.
    EXPECT_TRUE(HasColourNear(canvas, {g.PolarCX + g.PolarR + 0.0, g.PolarCY + 10.0}, kHourLineBlue, 1));
}

TEST(SolarChartFrame, StraightDatePathsAreChordsLabelledAtBothEndsForEitherHalfYear) {
    struct Case {
        float latitude;
        int curve;           // 1..7
        double declination;  // of that curve
        int half;
        const char* label;
    };
    // The labels of curves 4 and 6 change with the half-year, while those of the solstice curves 1
    // and 7 do not.
    const Case cases[] = {{0.0F, 4, 0.0, 1, "21 Mar"},      {0.0F, 4, 0.0, 2, "23 Sep"},
                          {23.45F, 1, -23.45, 1, "22 Dec"}, {23.45F, 1, -23.45, 2, "22 Dec"},
                          {-20.0F, 6, 20.0, 1, "21 May"},   {-20.0F, 6, 20.0, 2, "24 Jul"},
                          {-23.45F, 7, 23.45, 2, "22 Jun"}};
    for (const Case& c : cases) {
        auto workspace = StartedAt(c.latitude, c.half);
        ChartCanvas canvas;
        DrawSolarChartFrame(*workspace, canvas);
        const PolarGeometry g = SolarChartGeometry(canvas);
        const double phi = static_cast<double>(c.latitude) * kDegToRad;
        // A path whose declination is minus the latitude passes through the nadir, so it projects
        // as a straight chord at CY + R·tan φ; at the equator this is the centre row.
        const double y = g.PolarCY + g.PolarR * std::tan(phi);
        const double halfWidth = g.PolarR * std::cos(std::asin(std::abs(y - g.PolarCY) / g.PolarR));
        // Apart from 2 px at each end, every chord pixel is black, or blue where an hour line
        // crosses it.
        for (int x = static_cast<int>(g.PolarCX - halfWidth) + 2; x < g.PolarCX + halfWidth - 2; ++x) {
            const Colour pixel = canvas.Point(static_cast<float>(x), static_cast<float>(std::lround(y)));
            EXPECT_TRUE(pixel == kBlack || pixel == kHourLineBlue) << c.latitude << " chord at x " << x;
        }
        const QString label = c.label;
        // Labels shift by (4 − curve)·2.5 px: curve 1 sits 7.5 px lower and curve 7 sits 7.5 px
        // higher, centred on the text height.
        const double textY = y + (4 - c.curve) * 2.5 - canvas.TextHeight(label) / 2.0;
        const double rightX = g.PolarCX + halfWidth + 8.0;
        const double leftX = g.PolarCX - halfWidth - 1.3 * canvas.TextWidth(label);
        EXPECT_TRUE(
            test::ShowsTextAt(canvas, static_cast<float>(rightX), static_cast<float>(textY), label, 8, false))
            << c.latitude;
        EXPECT_TRUE(
            test::ShowsTextAt(canvas, static_cast<float>(leftX), static_cast<float>(textY), label, 8, false))
            << c.latitude;
    }
}

// At 70° the +23.45° path never sets, so its whole projected circle must be drawn; the −23.45°
// path never rises and must be absent outside the horizon.
TEST(SolarChartFrame, BeyondThePolarCircleTheMidsummerPathIsAFullCircleAndMidwinterIsNotDrawn) {
    auto workspace = StartedAt(70.0F, 1);
    ChartCanvas canvas;
    DrawSolarChartFrame(*workspace, canvas);
    const PolarGeometry g = SolarChartGeometry(canvas);
    const double phi = 70.0 * kDegToRad;
    for (const double declination : {23.45, -23.45}) {
        // For φ = 70° and δ = 23.45°, s ≈ 1.338; with R = 176 the circle's centre sits about 45 px
        // above the diagram centre and its radius is about 121 px, so it lies wholly inside the
        // horizon.
        const double s = std::sin(phi) + std::sin(declination * kDegToRad);
        const double centreY = g.PolarCY - g.PolarR * std::cos(phi) / s;
        const double radius = std::abs(std::cos(declination * kDegToRad) / s) * g.PolarR;
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const Pixel p{g.PolarCX + radius * std::cos(degrees * kDegToRad),
                          centreY - radius * std::sin(degrees * kDegToRad)};
            if (declination > 0) {
                EXPECT_TRUE(HasColourNear(canvas, p, kBlack, 1) || HasColourNear(canvas, p, kHourLineBlue, 1))
                    << "never-setting path at " << degrees;
            } else if (std::hypot(p.x - g.PolarCX, p.y - g.PolarCY) > g.PolarR + 8) {
                EXPECT_FALSE(HasColourNear(canvas, p, kBlack, 1)) << "never-rising path at " << degrees;
            }
        }
    }
}

}  // namespace
}  // namespace klimora
