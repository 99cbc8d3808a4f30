#pragma once

#include <QString>
#include <vector>

#include "charts/canvas/chart_canvas.h"
#include "core/workspace.h"

namespace klimora {

// The options of the solar chart as its options panel shows them: the
// half-year chosen by the option buttons, the two range scroll bars, the
// range check box and the two range text boxes. The overlay reads the range
// from the text boxes; the shell binds its controls to these fields.
struct SolarOptions {
    static constexpr int kBarMinimum = -50;
    static constexpr int kBarMaximum = 50;
    static constexpr int kBarLargeStep = 5;
    // The range spans at least one degree per colour class.
    static constexpr int kMinimumSpan = 18;

    int HalfYear = 1;        // 1 = December to June, 2 = June to December
    int UpperBar = 0;        // upper range scroll bar, kBarMinimum..kBarMaximum
    int LowerBar = 0;        // lower range scroll bar
    // Range check box ("Keep these limits"): ticked keeps the text boxes'
    // range for every drawing and load; clear, every drawing sets the range
    // of the loaded year.
    bool KeepRange = false;
    QString UpperText;       // upper range text box, degrees C
    QString LowerText;       // lower range text box

    // Set a scroll bar (clamped to its range) and run the change rule: tick
    // the check box, keep the span at least kMinimumSpan by moving the other
    // bar, and write both values into the text boxes.
    void SetUpperBar(int value);
    void SetLowerBar(int value);
    // The range computed for a year: both bars set by the change rule, upper
    // first, with the check box left clear so that the next year gets its
    // own range too.
    void SetAutomaticRange(int upper, int lower);

    // The range as the text boxes read: the number a text starts with, 0
    // when it starts with none.
    double Upper() const;
    double Lower() const;

private:
    void WriteRangeTexts();
};

// The number a text starts with (after leading blanks: sign, digits,
// decimals, exponent), or 0 when it starts with none.
double LeadingNumber(const QString& text);

// The days whose sun paths a half-year shows, in drawing order: 1 runs from
// 22 December through the year's end to 22 June, 2 from 22 June to
// 22 December.
std::vector<int> SolarHalfYearDays(const ConstantTables& tables, int half);

// Draws the overlay of the solar chart: the title lines, the 18-class
// temperature legend (setting the automatic range from the weekly typical
// day unless the options keep theirs) and, for every day of the half-year in
// the AppState, the morning and afternoon sun paths coloured by the typical
// day's temperature at each time. Leaves the font at size 8, not bold.
void DrawSolarOverlay(Workspace& workspace, SolarOptions& options, ChartCanvas& canvas);

// A whole redraw of the solar chart: clear, overlay, frame.
void RedrawSolarChart(Workspace& workspace, SolarOptions& options, ChartCanvas& canvas);

}  // namespace klimora
