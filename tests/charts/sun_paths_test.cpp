#include "charts/solar/sun_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/angles.h"
#include "data/startup_without_database.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

// The plotted steps of a morning, one SunPosition at a time: r is the
// stereographic distance R tan((90 degrees - altitude) / 2), the azimuth
// turns counter-clockwise from east, the afternoon mirrors across the
// meridian, and steps beyond 2 pixels outside the horizon are left out.
std::vector<SunPathPoint> StepByStep(const Workspace& workspace, const PolarGeometry& g, int day) {
    SolarState sun;
    sun.DayOfYear = static_cast<std::int16_t>(day);
    const double latitude = workspace.Year.LatitudeRad;
    ComputeDaySun(sun, workspace.Tables.Declination, latitude);
    const SunDayTerms terms(workspace.Tables.Declination[day] * kPi / 180.0, latitude);
    std::vector<SunPathPoint> points;
    for (float t = sun.Day.Sunrise; t <= 12.01F; t += 0.01F) {
        const SkyPosition position = SunPosition(t, terms, sun.Day.Sunrise);
        const double r = g.PolarR * std::tan((kPi / 2.0 - position.Altitude) / 2.0);
        if (r > g.PolarR + 2) continue;
        double alpha = kPi / 2.0 - position.Azimuth;
        if (alpha < 0.0) alpha += 2.0 * kPi;
        const double eastX = r * std::cos(alpha);
        points.push_back({static_cast<float>(g.PolarCX + eastX), static_cast<float>(g.PolarCX - eastX),
                          static_cast<float>(g.PolarCY - r * std::sin(alpha)), static_cast<int>(std::nearbyint(t * 6.0F))});
    }
    return points;
}

// The paths computed several steps at a time land on exactly the
// coordinates of the step-by-step computation, and the workspace keeps the
// day's sun data as before.
TEST(MorningSunPath, EqualsTheStepByStepComputationExactly) {
    auto workspace = std::make_unique<Workspace>();
    StartUpWithoutDatabase(*workspace);
    const PolarGeometry g{180, 210, 220};
    for (const float latitude : {0.0F, 23.44F, -33.9F, 48.16F, 66.0F, -78.5F, 85.0F}) {
        SetLatitude(workspace->Year, latitude);
        for (const int day : {1, 80, 120, 172, 200, 266, 300, 356, 365}) {
            const DaySunPath path = MorningSunPath(*workspace, g, day);
            const std::vector<SunPathPoint> expected = StepByStep(*workspace, g, day);
            ASSERT_EQ(path.Points.size(), expected.size()) << latitude << " day " << day;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const SunPathPoint& point = path.Points[i];
                ASSERT_EQ(point.MorningX, expected[i].MorningX) << latitude << " day " << day << " point " << i;
                ASSERT_EQ(point.AfternoonX, expected[i].AfternoonX) << latitude << " day " << day << " point " << i;
                ASSERT_EQ(point.Y, expected[i].Y) << latitude << " day " << day << " point " << i;
                ASSERT_EQ(point.Step, expected[i].Step) << latitude << " day " << day << " point " << i;
            }
            EXPECT_EQ(workspace->State.Sun.DayOfYear, day);
            EXPECT_EQ(workspace->State.Sun.SunriseDay[day], workspace->State.Sun.Day.Sunrise);
        }
    }
}

}  // namespace
}  // namespace klimora
