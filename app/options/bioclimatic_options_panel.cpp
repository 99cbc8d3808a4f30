/*
 * Holds the bioclimatic chart's options: a check box for each period, a chart-only switch and an
 * elevation slider. RestoreSavedChecks puts back the boxes and the mode that SaveChecks last
 * recorded. Entering chart-only mode clears every box, and leaving it restores the saved boxes.
 * Slider moves are reported at once, while ShowElevation sets the slider without reporting.
 */
#include "app/options/bioclimatic_options_panel.h"

#include <QPixmap>
#include <QSignalBlocker>

#include "core/climate_year.h"

namespace klimora {
namespace {

// Index 0 is empty because periods are numbered 1 to kSeasonCount, the numbers the boxes use.
constexpr std::array<const char*, kSeasonCount + 1> kPeriodCaptions = {"",
                                                                       "January to March",
                                                                       "April to June",
                                                                       "July to September",
                                                                       "October to December",
                                                                       "Whole yerar (8760 hours)"};
constexpr int kElevationStep = 250;

QPixmap ChartOnlyPicture(bool on) {
    return QPixmap(on ? ":/shell/chart_only_on.png" : ":/shell/chart_only_off.png");
}

}  // namespace

BioclimaticOptionsPanel::BioclimaticOptionsPanel(QWidget* parent)
    // Tall enough for the elevation slider to stay clear of Apply and Cancel.
    : OptionPanel("Options for Bioclimatic Chart", {289, 180}, parent) {
    for (int period = 1; period <= kSeasonCount; ++period) {
        auto* box = new QCheckBox(kPeriodCaptions[period], this);
        box->setChecked(true);
        // Boxes stack 17 pixels apart, so period 5 sits at 18 + 4 + 4 * 17 = 90.
        box->setGeometry(12, kTitleHeight + 4 + (period - 1) * 17, 260, 17);
        boxes_[period] = box;
        // Every box starts checked and is saved as checked, so leaving chart-only mode before any
        // save checks them all.
        saved_[period] = true;
    }
    // With five periods the row is at 18 + 4 + 85 + 2 = 109, and the slider below it ends at 141,
    // above the buttons at 149.
    const int row = kTitleHeight + 4 + kSeasonCount * 17 + 2;
    chartOnlyIcon_ = new ClickableLabel(this);
    chartOnlyIcon_->setGeometry(12, row, 16, 16);
    chartOnlyLabel_ = new ClickableLabel("Only the Chart. Elevation (m) =", this);
    chartOnlyLabel_->setGeometry(32, row, 180, 16);
    elevationBox_ = new QLabel("0", this);
    elevationBox_->setGeometry(214, row, 60, 16);
    elevation_ = new QScrollBar(Qt::Horizontal, this);
    elevation_->setRange(kMinElevation, kMaxElevation);
    elevation_->setSingleStep(kElevationStep);
    elevation_->setPageStep(kElevationStep);
    elevation_->setGeometry(12, row + 18, 262, 14);
    ShowChartOnlyIcon();
    // The icon and the caption both switch the mode, and each reports the resulting count of
    // checked boxes.
    connect(chartOnlyIcon_, &ClickableLabel::Clicked, this,
            [this] { emit ChartOnlyToggled(ToggleChartOnly()); });
    connect(chartOnlyLabel_, &ClickableLabel::Clicked, this,
            [this] { emit ChartOnlyToggled(ToggleChartOnly()); });
    connect(elevation_, &QScrollBar::valueChanged, this, [this](int value) {
        elevationBox_->setText(QString::number(value));
        emit ElevationChanged(value);
    });
}

PeriodChecks BioclimaticOptionsPanel::Checks() const {
    PeriodChecks checks{};
    for (int period = 1; period <= kSeasonCount; ++period) checks[period] = boxes_[period]->isChecked();
    return checks;
}

int BioclimaticOptionsPanel::CheckedCount() const {
    int count = 0;
    for (int period = 1; period <= kSeasonCount; ++period) count += boxes_[period]->isChecked() ? 1 : 0;
    return count;
}

void BioclimaticOptionsPanel::SetChecks(const PeriodChecks& checks) {
    for (int period = 1; period <= kSeasonCount; ++period) boxes_[period]->setChecked(checks[period]);
}

int BioclimaticOptionsPanel::SaveChecks() {
    saved_ = Checks();
    savedChartOnlyMode_ = chartOnlyMode_;
    return CheckedCount();
}

int BioclimaticOptionsPanel::RestoreSavedChecks() {
    SetChecks(saved_);
    chartOnlyMode_ = savedChartOnlyMode_;
    ShowChartOnlyIcon();
    return CheckedCount();
}

int BioclimaticOptionsPanel::ToggleChartOnly() {
    // The mode is a sign, -1 for off and 1 for on, so negating it switches the mode.
    chartOnlyMode_ = static_cast<std::int16_t>(-chartOnlyMode_);
    ShowChartOnlyIcon();
    if (ChartOnly()) {
        SetChecks(PeriodChecks{});
        return 0;
    }
    SetChecks(saved_);
    // Saved while the chart was shown alone, the boxes would all be empty:
    // leaving chart-only mode then plots every period instead of none.
    if (CheckedCount() == 0) {
        PeriodChecks all{};
        // Index 0 is set too, but no box reads it.
        all.fill(true);
        SetChecks(all);
    }
    return CheckedCount();
}

void BioclimaticOptionsPanel::ShowElevation(int elevation) {
    // Blocking the slider's signals keeps this change from being reported through
    // ElevationChanged.
    const QSignalBlocker blocker(elevation_);
    elevation_->setValue(elevation);
    elevationBox_->setText(QString::number(elevation));
}

void BioclimaticOptionsPanel::ShowChartOnlyIcon() {
    chartOnlyIcon_->setPixmap(ChartOnlyPicture(ChartOnly()));
}

}  // namespace klimora
