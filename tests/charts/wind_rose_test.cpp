#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/canvas/number_format.h"
#include "charts/wind/wind_rose.h"
#include "core/angles.h"
#include "tests/charts/chart_test_support.h"
#include "tests/charts/text_probe.h"

namespace klimora {
namespace {

using test::Pictures;

constexpr double kCentreX = 330.0;
constexpr double kCentreY = 218.0;  // round(415 / 2 + 10)

// The panel pixel at a radius and a mathematical angle (degrees,
// counter-clockwise from east) around the large rose's centre.
Colour AtPolar(const ChartCanvas& panel, double radius, double degrees) {
    return panel.Point(static_cast<float>(kCentreX + radius * std::cos(degrees * kDegToRad)),
                       static_cast<float>(kCentreY - radius * std::sin(degrees * kDegToRad)));
}

Colour LegendColour(int row) {
    return PicturePoint(Pictures().WindLegendImage, 30, row);
}

// Draws a canvas holding only a text at a place, to compare a chart's text
// region against.
ChartCanvas TextAt(float left, float top, const QString& text) {
    ChartCanvas canvas;
    canvas.CurrentX = left;
    canvas.CurrentY = top;
    canvas.PrintText(text);
    return canvas;
}

class WindRoseDrawn : public ::testing::Test {
protected:
    void SetUp() override {
        workspace_ = test::StartedWorkspace();
        workspace_->Year.StationTitle = "Testville";
    }
    void Draw(int month = 13) {
        state_.MonthSelector = static_cast<std::int16_t>(month);
        DrawWindRose(*workspace_, state_, panel_, Pictures());
    }
    WindTable& Frequency() { return workspace_->Year.WindFreqTab; }
    WindTable& Speed() { return workspace_->Year.WindSpeedTab; }

    std::unique_ptr<Workspace> workspace_;
    WindRoseState state_;
    ChartCanvas panel_;
};

TEST_F(WindRoseDrawn, ScalesAreTheRoundedLargestValuesRaisedByOneHundredth) {
    struct Case {
        float Frequency, Speed;
        double MaxFrequency, MaxSpeed;
    };
    for (const Case& c :
         std::vector<Case>{{12.3F, 5.67F, 12.31, 5.68}, {7.999F, 3.004F, 8.01, 3.01}, {0, 0, 0.01, 0.01}}) {
        workspace_->Year = ClimateYear{};
        Frequency()[7][3] = c.Frequency;
        Speed()[13][11] = c.Speed;
        const WindScales scales = WindScalesOf(workspace_->Year);
        EXPECT_DOUBLE_EQ(scales.MaxFrequency, c.MaxFrequency) << c.Frequency;
        EXPECT_NEAR(scales.MaxSpeed, c.MaxSpeed, 1e-12) << c.Speed;
    }
}

TEST_F(WindRoseDrawn, ScaleLabelsAreTenthsOfTheScales) {
    Frequency()[7][3] = 12.3F;
    Speed()[13][11] = 5.67F;
    Draw();
    const float h = panel_.TextHeight("8");
    struct Label {
        QString Text;
        float Left, CentreY;
    };
    // Frequency labels at x 563 every 16 pixels up from the centre; speed
    // labels at x 585 every 14 pixels up from y 378.
    for (const Label& label : std::vector<Label>{{"0.00", 563, 218},
                                                 {"1.23", 563, 202},
                                                 {"2.46", 563, 186},
                                                 {"12.31", 563, 58},
                                                 {"0.57", 585, 378},
                                                 {"1.14", 585, 364},
                                                 {"5.11", 585, 266}}) {
        const ChartCanvas expected = TextAt(label.Left, label.CentreY - h / 2, label.Text);
        const int y = static_cast<int>(label.CentreY);
        EXPECT_TRUE(test::SameRegion(expected, panel_, static_cast<int>(label.Left), y - 6, 615, y + 6))
            << label.Text.toStdString();
    }
}

// One sector at a time carries all the wind; its petal covers 10 degrees
// either side of its direction and nothing beyond 15 degrees. East's petal
// straddles 0 degrees and is drawn in two parts.
TEST_F(WindRoseDrawn, EachSectorsPetalPointsAtItsDirectionInTheSpeedColour) {
    // A 6 m/s wind in May makes the speed scale 6.01; 3 m/s then maps to row
    // 143 - 140 / 6.01 * 3 = 73.1 of the legend.
    for (int sector = 0; sector < 16; ++sector) {
        workspace_->Year = ClimateYear{};
        Speed()[5][0] = 6.0F;
        Frequency()[13][sector] = 10.0F;
        Speed()[13][sector] = 3.0F;
        Draw();
        const double direction = 90.0 - 22.5 * sector;
        const Colour petal = LegendColour(73);
        for (const double offset : {0.0, -7.0, 7.0}) {
            EXPECT_EQ(AtPolar(panel_, 60, direction + offset), petal)
                << "sector " << sector << " at " << offset;
        }
        for (const double offset : {-15.0, 15.0}) {
            EXPECT_NE(AtPolar(panel_, 60, direction + offset), petal)
                << "sector " << sector << " at " << offset;
        }
    }
}

// With the frequency scale at 16.00 a frequency of 3.76 gives a petal of
// 37.6 pixels: filled out to radius 37 and closed by a chord at radius 38
// (row 218 - 38 sin 80 = 180.6, drawn on row 181).
TEST_F(WindRoseDrawn, PetalIsFilledToItsWholeRadiusAndOutlinedOneBeyond) {
    Frequency()[5][8] = 15.99F;
    Frequency()[13][0] = 3.76F;
    Speed()[13][0] = 2.0F;
    Draw();
    const Colour petal = panel_.Point(330, 200);
    EXPECT_NE(petal, kWhite);
    EXPECT_EQ(panel_.Point(330, 218 - 36), petal);
    EXPECT_EQ(panel_.Point(330, 218 - 37), kBlack);
    EXPECT_NE(panel_.Point(330, 218 - 38), petal);
    EXPECT_EQ(panel_.Point(337, 181), kBlack) << "the side at 80 degrees ends at radius 38";
    EXPECT_EQ(panel_.Point(323, 181), kBlack) << "the side at 100 degrees ends at radius 38";
}

TEST_F(WindRoseDrawn, SelectorChoosesTheLargeRoseAndTheMonthBoxButNotTheThumbnails) {
    Frequency()[3][0] = 8.0F;   // March: wind from the north
    Frequency()[13][8] = 4.0F;  // the year: wind from the south
    Speed()[3][0] = Speed()[13][8] = 2.0F;
    const float h = panel_.TextHeight("Year");
    struct Case {
        int Month;
        QString Name;
        bool NorthPetal, SouthPetal;
    };
    for (const Case& c : std::vector<Case>{{13, "Year", false, true}, {3, "Mar", true, false}}) {
        Draw(c.Month);
        EXPECT_EQ(workspace_->State.WindMonth, c.Month);
        EXPECT_TRUE(state_.MonthSelectorVisible);
        ChartCanvas expected = TextAt(210 - panel_.TextWidth(c.Name) / 2, 388 - h / 2, c.Name);
        EXPECT_TRUE(test::SameRegion(expected, panel_, 195, 382, 225, 394)) << c.Name.toStdString();
        EXPECT_EQ(AtPolar(panel_, 60, 95) != kWhite, c.NorthPetal) << c.Month;
        EXPECT_EQ(AtPolar(panel_, 50, 265) != kWhite, c.SouthPetal) << c.Month;
        // March's thumbnail (x 46, y 127) shows its north wind either way,
        // between the dots of its north spoke.
        EXPECT_NE(panel_.Point(46, 127 - 13), kWhite) << c.Month;
        EXPECT_EQ(panel_.Point(106, 127 - 13), kWhite) << "April's thumbnail is calm";
    }
}

// The horizontal extent of the ink of a speed label, beyond the outer
// circle, around its place.
int LabelInkWidth(const ChartCanvas& panel, int sector) {
    const double bearing = sector * 22.5 * kDegToRad;
    const double distance = sector == 0 || sector == 8                                  ? 171
                            : sector == 1 || sector == 7 || sector == 9 || sector == 15 ? 173
                                                                                        : 176;
    const int x = static_cast<int>(std::lround(kCentreX + distance * std::sin(bearing)));
    const int y = static_cast<int>(std::lround(kCentreY - distance * std::cos(bearing)));
    int left = 10000, right = -1;
    for (int py = y - 3; py <= y + 3; ++py) {
        for (int px = x - 25; px <= x + 25; ++px) {
            if (std::hypot(px - kCentreX, py - kCentreY) < 163 || panel.Point(px, py) == kWhite) continue;
            left = std::min(left, px);
            right = std::max(right, px);
        }
    }
    return right < 0 ? 0 : right - left + 1;
}

TEST_F(WindRoseDrawn, SpeedLabelsCarryTheUnitOnlyNorthAndSouthAndOnlyAboveOneTenth) {
    for (int sector = 0; sector < 16; ++sector) {
        Frequency()[13][sector] = 1.0F;
        Speed()[13][sector] = 3.0F;
    }
    Speed()[13][6] = 0.1F;
    Speed()[13][10] = 0.104F;
    Speed()[13][14] = 0.11F;
    Draw();
    for (int sector = 0; sector < 16; ++sector) {
        const int width = LabelInkWidth(panel_, sector);
        if (sector == 0 || sector == 8) {
            EXPECT_GT(width, 30) << "sector " << sector << " reads '3.00 m/s'";
        } else if (sector == 6 || sector == 10) {
            EXPECT_EQ(width, 0) << "sector " << sector << " is too slow for a label";
        } else {
            EXPECT_GT(width, 10) << "sector " << sector;
            EXPECT_LT(width, 26) << "sector " << sector << " reads a bare number";
        }
    }
}

TEST_F(WindRoseDrawn, CalmYearDrawsWithTheSmallestScalesAndNoSpeedLabels) {
    panel_.FontSize = 11.0F;
    panel_.FontBold = true;
    panel_.DrawWidth = 2;
    panel_.DrawStyle = PenStyle::Dotted;
    Draw();
    const WindScales scales = WindScalesOf(workspace_->Year);
    EXPECT_DOUBLE_EQ(scales.MaxFrequency, 0.01);
    EXPECT_DOUBLE_EQ(scales.MaxSpeed, 0.01);
    for (int sector = 0; sector < 16; ++sector) EXPECT_EQ(LabelInkWidth(panel_, sector), 0) << sector;
    EXPECT_EQ(AtPolar(panel_, 30, 95), kWhite) << "no petal";
    EXPECT_EQ(panel_.FontSize, 8.0F);
    EXPECT_FALSE(panel_.FontBold);
    EXPECT_EQ(panel_.DrawWidth, 1);
    EXPECT_EQ(panel_.DrawStyle, PenStyle::Solid);
}

// A region of the panel holds exactly the text drawn alone on a blank
// canvas: the text is there and nothing else overlaps it.
bool TextAloneIn(const ChartCanvas& panel, float left, float top, const QString& text,
                 float fontSize = 8.0F) {
    ChartCanvas expected;
    expected.FontSize = fontSize;
    expected.CurrentX = left;
    expected.CurrentY = top;
    expected.PrintText(text);
    const int right = static_cast<int>(left + expected.TextWidth(text));
    const int bottom = static_cast<int>(top + expected.TextHeight(text)) - 1;
    return test::SameRegion(expected, panel, static_cast<int>(left), static_cast<int>(top), right, bottom);
}

// Every sector of every month at the largest share and a labelled speed,
// so that the rose and the thumbnails are as full as they get.
void FillWindTables(ClimateYear& year) {
    for (int month = 1; month <= 13; ++month) {
        year.WindFreqTab[month].fill(6.0F);
        year.WindSpeedTab[month].fill(3.0F);
    }
}

TEST_F(WindRoseDrawn, CalmShareOfTheMonthShownStandsClearAboveTheSource) {
    FillWindTables(workspace_->Year);
    workspace_->Year.WindCalmTab[13] = 32.6F;
    workspace_->Year.WindCalmTab[3] = 4.04F;
    const float sourceTop = 388 - panel_.TextHeight("Source: 0") / 2;
    for (const auto& [month, text] :
         std::vector<std::pair<int, QString>>{{13, "Calm 32.6 %"}, {3, "Calm 4.0 %"}}) {
        Draw(month);
        EXPECT_TRUE(TextAloneIn(panel_, 460, sourceTop - 16, text)) << text.toStdString();
    }
}

TEST_F(WindRoseDrawn, ThumbnailsShowTheirCalmShareInSmallTypeWhereItFits) {
    FillWindTables(workspace_->Year);
    for (int month = 1; month <= 12; ++month) workspace_->Year.WindCalmTab[month] = 7.4F * month;
    workspace_->Year.WindCalmTab[6] = 100.0F;  // "100%" is wider than the room between two thumbnails
    Draw();
    ChartCanvas small;
    small.FontSize = 6.0F;
    const float h = small.TextHeight("0");
    // The circle (radius 24) and its diagonal spokes (28) reach this far
    // sideways in the text's rows.
    const float clearance =
        std::max(std::sqrt(24.0F * 24.0F - (24.0F - h) * (24.0F - h)), 28.0F / std::sqrt(2.0F)) + 1;
    for (int month = 1; month <= 12; ++month) {
        const QString text = FormatFixed(workspace_->Year.WindCalmTab[month], 0) + "%";
        const float x = month % 2 == 1 ? 46.0F : 106.0F;
        const float top = 68.0F + 59.0F * static_cast<float>((month - 1) / 2) + 24.0F - h;
        const float left = x - clearance - small.TextWidth(text);
        if (month == 6) {
            // Nothing is printed between the two thumbnails of that row.
            EXPECT_EQ(
                test::InkIn(panel_, 46 + 21, static_cast<int>(top), 106 - 21, static_cast<int>(top + h) - 1),
                0);
            continue;
        }
        EXPECT_TRUE(TextAloneIn(panel_, left, top, text, 6.0F))
            << "month " << month << " " << text.toStdString();
    }
    EXPECT_EQ(panel_.FontSize, 8.0F);
}

TEST_F(WindRoseDrawn, TitleShowsAShortNameWholeAndCutsALongOneWithAnEllipsis) {
    const QString lead = "Wind Rose for ", tail = "  Klimora 1.0";
    const QString longName = "Aeropuerto Internacional Presidente General de Division Oscar Ramirez (XYZ)";
    for (const QString& name : {QString("Testville"), longName}) {
        workspace_->Year.StationTitle = name.toStdString();
        Draw();
        const int kept = test::FittedTitleKeeps(panel_, 12, lead, name, tail);
        if (name == longName) {
            EXPECT_GT(kept, 10) << "as much of the name as fits";
            EXPECT_LT(kept, name.size());
        } else {
            EXPECT_EQ(kept, name.size());
        }
    }
}

}  // namespace
}  // namespace klimora
