/*
 * Builds the solar chart's option panel and keeps its controls in step with a SolarOptions record
 * that it holds by reference and does not own. Range bars, limit boxes, the keep box and the
 * half-year buttons write user changes straight into that record. ShowOptions copies the whole
 * record back into the controls with the bars' and box's signals blocked, so that showing values
 * never counts as a user change. SaveOptions takes a copy that RestoreSavedOptions writes back
 * over the record. The constructor builds every control before it connects or shows any of them.
 */
#include "app/options/solar_options_panel.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace klimora {
namespace {

// The bar is a child of the panel, so the panel owns it. Its range and page step come from
// SolarOptions, the same limits the record's bar values use.
QScrollBar* RangeBar(QRect geometry, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(SolarOptions::kBarMinimum, SolarOptions::kBarMaximum);
    bar->setPageStep(SolarOptions::kBarLargeStep);
    bar->setGeometry(geometry);
    return bar;
}

// The box has no validator, so any typed text reaches the record unchanged.
QLineEdit* RangeBox(QRect geometry, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(geometry);
    return box;
}

}  // namespace

SolarOptionsPanel::SolarOptionsPanel(SolarOptions& options, QWidget* parent)
    : OptionPanel(" Options for  Picture 4", {241, 305}, parent), options_(options) {
    // The widget pointers are null until the Build steps run, so connecting and showing must come
    // after them.
    BuildVariableChoice();
    BuildHalfChoice();
    BuildRangeControls();
    ConnectRangeControls();
    ShowOptions();
}

void SolarOptionsPanel::ConnectRangeControls() {
    // The bar value goes in through the record's setter, and then the whole record is shown again,
    // so every control matches whatever the setter stored.
    connect(upperBar_, &QScrollBar::valueChanged, this, [this](int value) {
        options_.SetUpperBar(value);
        ShowOptions();
    });
    connect(lowerBar_, &QScrollBar::valueChanged, this, [this](int value) {
        options_.SetLowerBar(value);
        ShowOptions();
    });
    // A user click on the box writes the flag directly; nothing else depends on it here, so no
    // redisplay follows.
    connect(handSet_, &QCheckBox::toggled, this, [this](bool checked) { options_.KeepRange = checked; });
    // textEdited fires only for typing, never for setText, so ShowOptions filling the boxes cannot
    // loop back into this handler.
    connect(upperBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        options_.UpperText = text;
        KeepEditedLimits();
    });
    connect(lowerBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        options_.LowerText = text;
        KeepEditedLimits();
    });
}

// The signal blocker keeps the programmatic tick from re-entering the toggled handler; the flag is
// already set one line above.
void SolarOptionsPanel::KeepEditedLimits() {
    options_.KeepRange = true;
    const QSignalBlocker handSetBlocker(handSet_);
    handSet_->setChecked(true);
}

void SolarOptionsPanel::SaveOptions() {
    saved_ = options_;
}

// Assignment writes through the reference, so the chart's own record gets the saved values; it is
// not rebound.
void SolarOptionsPanel::RestoreSavedOptions() {
    options_ = saved_;
    ShowOptions();
}

// Without the blockers, setValue on a bar would run its valueChanged handler, which writes the
// record and calls ShowOptions again from inside this call. The blockers lift when the function
// returns. For the half-year, HalfYear 2 selects the second button and any other value selects the
// first.
void SolarOptionsPanel::ShowOptions() {
    const QSignalBlocker upperBlocker(upperBar_);
    const QSignalBlocker lowerBlocker(lowerBar_);
    const QSignalBlocker handSetBlocker(handSet_);
    upperBar_->setValue(options_.UpperBar);
    lowerBar_->setValue(options_.LowerBar);
    handSet_->setChecked(options_.KeepRange);
    upperBox_->setText(options_.UpperText);
    lowerBox_->setText(options_.LowerText);
    (options_.HalfYear == 2 ? secondHalf_ : firstHalf_)->setChecked(true);
}

// The button group makes the two choices exclusive. Only dry bulb temperature can be picked,
// because the irradiation option is disabled, and nothing here reads which one is checked.
void SolarOptionsPanel::BuildVariableChoice() {
    auto* heading = new QLabel("A) Climatic variable plotted in Solar Chart:", this);
    heading->setGeometry(8, kTitleHeight + 6, 228, 16);
    auto* group = new QButtonGroup(this);
    auto* dryBulb = new QRadioButton("Dry Bulb Temperature", this);
    dryBulb->setGeometry(16, kTitleHeight + 24, 215, 18);
    dryBulb->setChecked(true);
    auto* irradiation = new QRadioButton("Solar Irradiation on horizontal surface", this);
    irradiation->setGeometry(16, kTitleHeight + 42, 220, 18);
    irradiation->setEnabled(false);
    irradiation->setToolTip("Indisponível");
    group->addButton(dryBulb);
    group->addButton(irradiation);
}

void SolarOptionsPanel::BuildHalfChoice() {
    auto* heading = new QLabel("B) Period of the year:", this);
    heading->setGeometry(8, kTitleHeight + 68, 228, 16);
    auto* group = new QButtonGroup(this);
    firstHalf_ = new QRadioButton("December to June", this);
    firstHalf_->setGeometry(16, kTitleHeight + 86, 215, 18);
    firstHalf_->setChecked(true);
    secondHalf_ = new QRadioButton("June to December", this);
    secondHalf_->setGeometry(16, kTitleHeight + 104, 215, 18);
    group->addButton(firstHalf_, 0);
    group->addButton(secondHalf_, 1);
    // idToggled fires for the button that goes off as well as the one that comes on, so only the
    // checked one is used. Clicking "June to December" (id 1) stores HalfYear 2.
    connect(group, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked) options_.HalfYear = index + 1;
    });
}

// Rows are 24 px apart. Each box starts 2 px higher and is 4 px taller than its bar, so both are
// centred on the same line, for example top + 28 on the upper row.
void SolarOptionsPanel::BuildRangeControls() {
    const int top = kTitleHeight + 130;
    auto* heading = new QLabel("Legend limits (DBT):", this);
    heading->setGeometry(8, top, 228, 16);
    auto* upperCaption = new QLabel("Upper", this);
    upperCaption->setGeometry(16, top + 20, 44, 16);
    upperBar_ = RangeBar({60, top + 20, 120, 16}, this);
    upperBox_ = RangeBox({186, top + 18, 44, 20}, this);
    auto* lowerCaption = new QLabel("Lower", this);
    lowerCaption->setGeometry(16, top + 44, 44, 16);
    lowerBar_ = RangeBar({60, top + 44, 120, 16}, this);
    lowerBox_ = RangeBox({186, top + 42, 44, 20}, this);
    handSet_ = new QCheckBox("Keep these limits", this);
    handSet_->setGeometry(16, top + 68, 215, 18);
}

}  // namespace klimora
