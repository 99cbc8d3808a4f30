#pragma once

#include <QCheckBox>
#include <QScrollBar>
#include <array>

#include "app/options/option_panel.h"
#include "core/constant_tables.h"

namespace klimora {

// The five period boxes, index 1..5 (index 0 unused); the fifth is the
// whole year.
using PeriodChecks = std::array<bool, kSeasonCount + 1>;

// "Options for Bioclimatic Chart": the period boxes, the chart-only toggle
// and the elevation slider.
class BioclimaticOptionsPanel : public OptionPanel {
    Q_OBJECT

public:
    explicit BioclimaticOptionsPanel(QWidget* parent);

    PeriodChecks Checks() const;
    int CheckedCount() const;
    // Remembers the boxes and the chart-only mode as they are when the panel
    // opens and returns how many boxes are checked.
    int SaveChecks();
    // Puts back the boxes and the chart-only mode saved when the panel
    // opened; returns how many boxes are checked.
    int RestoreSavedChecks();
    // Switches the chart-only mode; returns the new count of checked boxes.
    // Leaving it puts back the saved boxes, or every box when none was saved.
    int ToggleChartOnly();
    bool ChartOnly() const { return chartOnlyMode_ > 0; }
    // Shows the elevation the chart uses (a loaded year's own), without
    // reporting a change.
    void ShowElevation(int elevation);

    QCheckBox* PeriodBox(int index) const { return boxes_[index]; }
    QScrollBar* ElevationSlider() const { return elevation_; }
    QLabel* ElevationBox() const { return elevationBox_; }
    ClickableLabel* ChartOnlyLabel() const { return chartOnlyLabel_; }
    ClickableLabel* ChartOnlyIcon() const { return chartOnlyIcon_; }

signals:
    void ElevationChanged(int elevation);
    // The chart-only mode was switched; the count of checked boxes after it.
    void ChartOnlyToggled(int checkedCount);

private:
    void SetChecks(const PeriodChecks& checks);
    void ShowChartOnlyIcon();

    std::array<QCheckBox*, kSeasonCount + 1> boxes_{};
    PeriodChecks saved_{};
    std::int16_t chartOnlyMode_ = -1;
    std::int16_t savedChartOnlyMode_ = -1;
    ClickableLabel* chartOnlyIcon_;
    ClickableLabel* chartOnlyLabel_;
    QLabel* elevationBox_;
    QScrollBar* elevation_;
};

}  // namespace klimora
