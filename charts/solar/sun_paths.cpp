#include "charts/solar/sun_paths.h"

#include <cmath>
#include <cstddef>

#include "core/angles.h"
#include "core/rounding.h"
#include "models/batch_trigonometry.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

// The times of a morning path: from sunrise every 0.01 hours to just past
// noon, summed in float as the steps always were.
std::vector<float> MorningTimes(float sunrise) {
    std::vector<float> times;
    for (float t = sunrise; t <= 12.01F; t += 0.01F) times.push_back(t);
    return times;
}

// The angle of an azimuth on the chart, counter-clockwise from east.
double ChartAngle(float azimuth) {
    double alpha = kPi / 2.0 - azimuth;
    if (alpha < 0.0) alpha += 2.0 * kPi;
    return alpha;
}

// The stereographic distance of an altitude from the chart's centre.
double HalfZenithAngle(float altitude) {
    return (kPi / 2.0 - altitude) / 2.0;
}

// Whether the step lies more than 2 pixels outside the horizon.
bool BeyondHorizon(double r, const PolarGeometry& g) {
    return r > g.PolarR + 2;
}

// A plotted step computed with the scalar functions: the reference that the
// batch below reproduces.
bool ProjectScalar(const PolarGeometry& g, SkyPosition position, SunPathPoint& point) {
    const double r = g.PolarR * std::tan(HalfZenithAngle(position.Altitude));
    if (BeyondHorizon(r, g)) return false;
    const double alpha = ChartAngle(position.Azimuth);
    const double eastX = r * std::cos(alpha);
    point.MorningX = static_cast<float>(g.PolarCX + eastX);
    point.AfternoonX = static_cast<float>(g.PolarCX - eastX);
    point.Y = static_cast<float>(g.PolarCY - r * std::sin(alpha));
    return true;
}

// The plotted steps of many positions, with the batch functions. A step is
// kept only where their error bound can change neither the horizon test nor
// a float coordinate; the others are computed with the scalar functions.
class ProjectionBatch {
public:
    ProjectionBatch(const PolarGeometry& g, std::span<const SkyPosition> positions)
        : G(g), Positions(positions), Size(positions.size()), TanHalfZenith(Size), CosAlpha(Size),
          SinAlpha(Size) {
        for (std::size_t i = 0; i < Size; ++i) TanHalfZenith[i] = HalfZenithAngle(positions[i].Altitude);
        BatchTan(TanHalfZenith, TanHalfZenith);
        for (std::size_t i = 0; i < Size; ++i) SinAlpha[i] = ChartAngle(positions[i].Azimuth);
        BatchCos(SinAlpha, CosAlpha);
        BatchSin(SinAlpha, SinAlpha);
    }

    // Whether step i is plotted; if so, its coordinates.
    bool Project(std::size_t i, SunPathPoint& point) const {
        const double r = G.PolarR * TanHalfZenith[i];
        const double rBound = G.PolarR * BatchErrorBound(TanHalfZenith[i]) + RoundingBound(std::fabs(r));
        const double horizon = G.PolarR + 2;
        if (r - rBound > horizon) return false;
        if (r + rBound > horizon) return ProjectScalar(G, Positions[i], point);
        const double eastX = r * CosAlpha[i];
        const double y = G.PolarCY - r * SinAlpha[i];
        const double xBound = Bound(r, rBound, CosAlpha[i], G.PolarCX);
        const double yBound = Bound(r, rBound, SinAlpha[i], G.PolarCY);
        const double morningX = G.PolarCX + eastX;
        const double afternoonX = G.PolarCX - eastX;
        if (!RoundsToSameFloat(morningX, xBound) || !RoundsToSameFloat(afternoonX, xBound) ||
            !RoundsToSameFloat(y, yBound)) {
            return ProjectScalar(G, Positions[i], point);
        }
        point.MorningX = static_cast<float>(morningX);
        point.AfternoonX = static_cast<float>(afternoonX);
        point.Y = static_cast<float>(y);
        return true;
    }

private:
    // The bound on centre +- r * trig, with r and trig known within their bounds.
    static double Bound(double r, double rBound, double trig, int centre) {
        return std::fabs(r) * BatchErrorBound(trig) + rBound * (std::fabs(trig) + BatchErrorBound(trig)) +
               RoundingBound(std::fabs(centre) + std::fabs(r));
    }

    const PolarGeometry& G;
    std::span<const SkyPosition> Positions;
    std::size_t Size;
    std::vector<double> TanHalfZenith, CosAlpha, SinAlpha;
};

}  // namespace

DaySunPath MorningSunPath(Workspace& workspace, const PolarGeometry& g, int day) {
    SolarState& sun = workspace.State.Sun;
    sun.DayOfYear = static_cast<std::int16_t>(day);
    const double declination = workspace.Tables.Declination[day] * kPi / 180.0;
    const double latitude = workspace.Year.LatitudeRad;
    ComputeDaySun(sun, workspace.Tables.Declination, latitude);
    const float sunrise = sun.Day.Sunrise;
    const std::vector<float> times = MorningTimes(sunrise);
    std::vector<SkyPosition> positions(times.size());
    SunPositions(times, SunDayTerms(declination, latitude), sunrise, positions);
    const ProjectionBatch projection(g, positions);
    DaySunPath path{day, {}};
    path.Points.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        SunPathPoint point;
        if (!projection.Project(i, point)) continue;
        point.Step = RoundHalfEvenTo<int>(times[i] * 6.0F);
        path.Points.push_back(point);
    }
    return path;
}

}  // namespace klimora
