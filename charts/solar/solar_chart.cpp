#include "charts/solar/solar_chart.h"

#include <cmath>

#include "charts/canvas/chart_text.h"
#include "core/angles.h"
#include "core/rounding.h"
#include "models/solar_geometry.h"

namespace klimora {
namespace {

constexpr Colour kHourLineColour = RGB(0, 0, 200);
// Arc steps of 20 twips, about 1.33 pixels.
constexpr double kArcStepPixels = 20.0 / 15.0;
constexpr int kDateCurves = 7;

// Declinations of the seven date curves, and the label dates of each curve:
// entries 1..7 for December to June, 8..14 for June to December.
constexpr std::array<double, kDateCurves + 1> kDateCurveDeclinations{0.0, -23.45, -20.0, -10.0,
                                                                     0.0, 10.0,   20.0,  23.45};
constexpr std::array<int, 2 * kDateCurves + 1> kDateCurveDays{0,  22, 21, 23, 21, 16, 21, 22,
                                                              22, 22, 20, 23, 28, 24, 22};
constexpr std::array<int, 2 * kDateCurves + 1> kDateCurveMonths{0,  12, 1,  2, 3, 4, 5, 6,
                                                                12, 11, 10, 9, 8, 7, 6};

void Dot(ChartCanvas& canvas, double x, double y) {
    canvas.PSet(static_cast<float>(x), static_cast<float>(y));
}

// A solstice path as the hour lines need it: a circle around (cx, CentreY)
// or a straight line at height CentreY.
struct SolsticePath {
    bool IsArc = true;
    double CentreY = 0.0;
    double Radius = 0.0;
};

// Where a date curve meets the horizon, for its label; no label when the
// curve is a full circle or not drawn.
struct LabelEnds {
    bool Labelled = false;
    double LeftX = 0.0;
    double RightX = 0.0;
    double Y = 0.0;
};

class FrameDrawer {
public:
    FrameDrawer(ChartCanvas& canvas, const Workspace& workspace)
        : canvas_(canvas),
          workspace_(workspace),
          geometry_(SolarChartGeometry(canvas)),
          r_(geometry_.PolarR),
          cx_(geometry_.PolarCX),
          cy_(geometry_.PolarCY),
          latitude_(workspace.Year.Latitude),
          phi_(static_cast<double>(workspace.Year.Latitude) * kDegToRad) {}

    void Draw() {
        DrawHorizonAndDiameters();
        DrawAzimuthTicks();
        DrawAltitudeCircles();
        DrawNorthArrow();
        for (int curve = 1; curve <= kDateCurves; ++curve) {
            const LabelEnds ends = DrawDateCurve(curve);
            if (ends.Labelled) DrawDateLabel(curve, ends);
        }
        DrawHourLines();
    }

private:
    void DrawHorizonAndDiameters() {
        canvas_.DrawWidth = 2;
        canvas_.Circle(cx_, cy_, r_);
        canvas_.DrawWidth = 1;
        canvas_.Line(cx_ - r_, cy_, cx_ + r_, cy_);
        canvas_.Line(cx_, cy_ - r_, cx_, cy_ + r_);
    }

    // One tick every 10 degrees of azimuth, pointing outwards from the horizon.
    void DrawAzimuthTicks() {
        const double outer = r_ + 80.0 / 15.0;
        for (int step = 0; step <= 36; ++step) {
            const double t = step * kPi / 18.0;
            canvas_.Line(
                static_cast<float>(cx_ + r_ * std::sin(t)), static_cast<float>(cy_ + r_ * std::cos(t)),
                static_cast<float>(cx_ + outer * std::sin(t)), static_cast<float>(cy_ + outer * std::cos(t)));
        }
    }

    // Altitudes 80 down to 10 degrees, as 36 dots each.
    void DrawAltitudeCircles() {
        for (int zenith = 10; zenith <= 80; zenith += 10) {
            const double radius = r_ * std::tan(zenith / 2.0 * kDegToRad);
            canvas_.DrawWidth = 2;
            for (int step = 0; step <= 36; ++step) {
                const double t = step * kPi / 18.0;
                Dot(canvas_, cx_ + radius * std::sin(t), cy_ + radius * std::cos(t));
            }
            canvas_.DrawWidth = 1;
        }
    }

    void DrawNorthArrow() {
        canvas_.FontBold = true;
        canvas_.DrawWidth = 3;
        const double xN = cx_ - 1.1 * r_;
        const double w = canvas_.TextWidth("N"), h = canvas_.TextHeight("N");
        PrintAt(canvas_, xN - w / 2.0, cy_ - r_, "N");
        const auto x = static_cast<float>(xN);
        const auto y1 = static_cast<float>(cy_ - r_ + 1.2 * h);
        canvas_.Line(x, y1 + 35.0F, x, y1);
        canvas_.Line(x - 5.0F, y1 + 12.0F, x, y1);
        canvas_.LineTo(x + 5.0F, y1 + 12.0F);
        canvas_.FontBold = false;
        canvas_.DrawWidth = 1;
    }

    // Dots along the circle (cx, centreY, radius) from angle 'from' to 'to'.
    void TraceArc(double centreY, double radius, double from, double to) {
        const double step = kArcStepPixels / radius;
        for (double t = from; t <= to; t += step) {
            Dot(canvas_, cx_ + radius * std::cos(t), centreY - radius * std::sin(t));
        }
    }

    LabelEnds DrawDateCurve(int curve) {
        const double delta = kDateCurveDeclinations[curve] * kDegToRad;
        const double s = std::sin(phi_) + std::sin(delta);
        if (std::abs(s) <= 1e-6) return DrawStraightDateCurve(curve, delta);
        return DrawArcDateCurve(curve, delta, s);
    }

    LabelEnds DrawArcDateCurve(int curve, double delta, double s) {
        const double radius = std::abs(std::cos(delta) / s) * r_;
        const double yc = cy_ - r_ * std::cos(phi_) / s;
        float cosTheta = 0.0F;
        if (std::abs(cy_ - yc) > 0.001) {
            cosTheta = static_cast<float>((r_ * r_ - (yc - cy_) * (yc - cy_) - radius * radius) /
                                          (-2.0 * radius * std::abs(cy_ - yc)));
        }
        const double theta = ArcCos(cosTheta);
        const double middle = (yc < cy_ ? 270.0 : 90.0) * kDegToRad;
        double a1 = middle - theta, a2 = middle + theta;
        if (a1 < 0.0) a1 += 2.0 * kPi;
        if (a2 > 2.0 * kPi) a2 -= 2.0 * kPi;
        RecordSolstice(curve, {true, yc, radius});
        if (std::abs(a2 - a1) < 0.0001) a1 = a2 = (a1 + a2) / 2.0;
        if (a1 == a2) {
            // The path never crosses the horizon: a full circle when it never
            // sets, nothing when it never rises.
            if (yc + radius < cy_ + r_) {
                TraceArc(yc, radius, 0.0, 1.5 * kPi);
                TraceArc(yc, radius, 1.5 * kPi, 2.0 * kPi);
            }
            return {};
        }
        if (a1 < a2) {
            TraceArc(yc, radius, a1, a2);
        } else {
            TraceArc(yc, radius, a1, 2.0 * kPi);
            TraceArc(yc, radius, 0.0, a2);
        }
        LabelEnds ends{true, cx_ + radius * std::cos(a1), cx_ + radius * std::cos(a2),
                       yc - radius * std::sin(a1)};
        if (yc > cy_) std::swap(ends.LeftX, ends.RightX);
        return ends;
    }

    // A path whose plane passes through the projection's pole is a straight
    // chord of the horizon.
    LabelEnds DrawStraightDateCurve(int curve, double delta) {
        const double d = r_ * std::tan((phi_ - delta) / 2.0);
        const bool signsDiffer = (phi_ < 0.0) != (delta < 0.0);
        const double y = signsDiffer ? cy_ + d : cy_ - d;
        float sinOffset = static_cast<float>(std::abs(y - cy_) / r_);
        const double halfWidth = r_ * std::cos(ArcSen(sinOffset));
        RecordSolstice(curve, {false, y, 0.0});
        for (double x = cx_ - halfWidth; x <= cx_ + halfWidth; x += 1.0) Dot(canvas_, x, y);
        return {true, cx_ - halfWidth, cx_ + halfWidth, y};
    }

    void RecordSolstice(int curve, const SolsticePath& path) {
        if (curve == 1) firstSolstice_ = path;
        if (curve == kDateCurves) lastSolstice_ = path;
    }

    // "22 Dec" left of the curve's western end and right of its eastern
    // end, nudged apart vertically so that neighbouring labels do not meet.
    void DrawDateLabel(int curve, const LabelEnds& ends) {
        canvas_.ForeColor = kBlack;
        const int entry = workspace_.State.SolarHalf == 1 ? curve : curve + kDateCurves;
        const QString text = QString::number(kDateCurveDays[entry]) + " " +
                             QString::fromStdString(workspace_.Tables.MonthName[kDateCurveMonths[entry]]);
        const double tw = canvas_.TextWidth(text), th = canvas_.TextHeight(text);
        const double y = ends.Y + (4 - curve) * 2.5 - th / 2.0;
        PrintAt(canvas_, ends.LeftX - 1.3 * tw, y, text);
        PrintAt(canvas_, ends.RightX + 8.0, y, text);
    }

    // The earliest sunrise of the year: on the 22nd of the summer solstice
    // month, with the longest day's declination from a Fourier series.
    double EarliestSunrise() const {
        if (latitude_ == 0.0F) return 6.0;
        const int month = latitude_ > 0.0F ? 6 : 12;
        const int day = workspace_.Tables.MonthStart[month] + 22;
        const double b = 2.0 * kPi * day / 366.0;
        const double declination = 0.33281 - 22.984 * std::cos(b) + 3.7872 * std::sin(b) -
                                   0.3499 * std::cos(2.0 * b) + 0.03205 * std::sin(2.0 * b) -
                                   0.1398 * std::cos(3.0 * b) + 0.07187 * std::sin(3.0 * b);
        float cosSunset = static_cast<float>(-std::tan(phi_) * std::tan(declination * kDegToRad));
        return 12.0 - ArcCos(cosSunset) / (15.0 * kDegToRad);
    }

    void DrawHourLines() {
        for (int hour = static_cast<int>(std::floor(EarliestSunrise())); hour <= 11; ++hour) {
            const double h = 15.0 * (hour - 12) * kDegToRad;
            // The midnight hour circle is a straight line through the zenith
            // (the meridian, already drawn): its circle has no finite centre.
            if (std::abs(std::cos(phi_) * std::sin(h)) < 1e-6) continue;
            DrawHourLine(h);
        }
    }

    // The hour circle of hour angle h between the two solstice paths, with
    // its mirror image for the afternoon hour, clipped to the horizon.
    void DrawHourLine(double h) {
        const double xH = cx_ + r_ / (std::cos(phi_) * std::tan(h));
        const double yH = cy_ + r_ * std::tan(phi_);
        const double rH = std::abs(r_ / (std::cos(phi_) * std::sin(h)));
        double a1 = 0.0, a2 = 2.0 * kPi;
        if (firstSolstice_.IsArc) {
            const double v = MeetingAngle(firstSolstice_, xH, yH, rH);
            a1 = firstSolstice_.CentreY < cy_ ? v : 2.0 * kPi - v;
        }
        if (lastSolstice_.IsArc) {
            const double v = MeetingAngle(lastSolstice_, xH, yH, rH);
            a2 = lastSolstice_.CentreY > cy_ ? 2.0 * kPi - v : v;
            if (a2 > 2.0 * kPi) a2 -= 2.0 * kPi;
        }
        if (a1 < a2) {
            TraceHourArc(xH, yH, rH, a1, a2);
        } else if (a1 > a2) {
            TraceHourArc(xH, yH, rH, a1, 2.0 * kPi);
            TraceHourArc(xH, yH, rH, 0.0, a2);
        }
    }

    // The angle on the hour circle at which it meets a solstice path.
    // pi/2 - beta is the direction from the hour circle's centre to the
    // path's centre, measured upwards on the chart for a path centred north
    // of the zenith and top-to-bottom mirrored for one centred south of it
    // (the callers turn that case back with 2 pi - v); gamma is the angle
    // between that direction and the meeting point. Measuring beta from the
    // other side of the path's centre puts the meeting points off the
    // solstice paths.
    double MeetingAngle(const SolsticePath& path, double xH, double yH, double rH) const {
        const double beta = path.CentreY < cy_ ? std::atan((cx_ - xH) / (yH - path.CentreY))
                                               : std::atan((cx_ - xH) / (path.CentreY - yH));
        const double d = std::sqrt((path.CentreY - yH) * (path.CentreY - yH) + (cx_ - xH) * (cx_ - xH));
        float cosGamma = static_cast<float>((path.Radius * path.Radius - rH * rH - d * d) / (-2.0 * rH * d));
        const double gamma = ArcCos(cosGamma);
        return kPi / 2.0 - (beta + gamma);
    }

    void TraceHourArc(double xH, double yH, double rH, double from, double to) {
        const double step = kArcStepPixels / rH;
        for (double t = from; t <= to; t += step) {
            const double x = xH + rH * std::cos(t), y = yH - rH * std::sin(t);
            if (std::hypot(x - cx_, y - cy_) > r_) continue;
            canvas_.PSet(static_cast<float>(x), static_cast<float>(y), kHourLineColour);
            canvas_.PSet(static_cast<float>(2.0 * cx_ - x), static_cast<float>(y), kHourLineColour);
        }
    }

    ChartCanvas& canvas_;
    const Workspace& workspace_;
    PolarGeometry geometry_;
    double r_, cx_, cy_;
    float latitude_;
    double phi_;
    SolsticePath firstSolstice_;
    SolsticePath lastSolstice_;
};

}  // namespace

PolarGeometry SolarChartGeometry(const ChartCanvas& canvas) {
    const double height = canvas.Height();
    PolarGeometry geometry;
    geometry.PolarR = RoundHalfEvenTo<int>(height * 0.85 / 2.0);
    geometry.PolarCX = geometry.PolarR + 80;
    geometry.PolarCY = RoundHalfEvenTo<int>(height / 2.0 + 8.0);
    return geometry;
}

void DrawSolarChartFrame(const Workspace& workspace, ChartCanvas& canvas) {
    FrameDrawer(canvas, workspace).Draw();
}

}  // namespace klimora
