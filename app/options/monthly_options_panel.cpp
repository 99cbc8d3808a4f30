/*
 * Offers six radio options for panel one's chart, each with a clickable caption, plus a seventh
 * caption with no button and a world-map check box. Each option's index is both its button-group
 * id and its PanelOneChart value.
 */
#include "app/options/monthly_options_panel.h"

namespace klimora {
namespace {

constexpr std::array<const char*, MonthlyOptionsPanel::kLabelCount> kCaptions = {
    "Monthly Mean Max-Min DBT and RH",
    "365 Daily Dry Bulb Temperature Range",
    "365 Daily Relative Humidity Range",
    "365 Daily Maximum Global and Direct Irradiation",
    "World Map with Locations",
    "Monthly Typical Day",
    "Weekly Typical Day"};
constexpr int kRowHeight = 25;

}  // namespace

MonthlyOptionsPanel::MonthlyOptionsPanel(QWidget* parent)
    : OptionPanel(" Options for Picture 2", {313, 249 + kRowHeight}, parent),
      group_(new QButtonGroup(this)),
      mapByTemperature_(new QCheckBox("World map: stations by annual mean DBT", this)) {
    for (int index = 0; index < kLabelCount; ++index) {
        const int top = kTitleHeight + 8 + index * kRowHeight;
        labels_[index] = new ClickableLabel(kCaptions[index], this);
        labels_[index]->setGeometry(34, top, 270, 20);
        // The seventh caption gets no button and no click handler.
        if (index >= kOptionCount) continue;
        options_[index] = new QRadioButton(this);
        options_[index]->setGeometry(12, top, 20, 20);
        group_->addButton(options_[index], index);
        connect(labels_[index], &ClickableLabel::Clicked, this, [this, index] { Select(index); });
    }
    mapByTemperature_->setGeometry(12, kTitleHeight + 8 + kLabelCount * kRowHeight, 290, 20);
    // The first option is checked before the signals are connected, so the starting selection is
    // not reported.
    options_[0]->setChecked(true);
    // Only a click on a button records the last choice here; a click on a caption records it in
    // Select.
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) { lastChosen_ = index; });
    connect(group_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // The group unchecks the old button and checks the new one, and only the newly checked one
        // is reported.
        if (checked) emit SelectionChanged(static_cast<PanelOneChart>(index));
    });
}

PanelOneChart MonthlyOptionsPanel::Selected() const {
    // With no button checked the id is -1, which is read as option 0.
    return static_cast<PanelOneChart>(std::max(group_->checkedId(), 0));
}

void MonthlyOptionsPanel::Select(int option) {
    // A label selects its option even when the option itself is disabled.
    options_[option]->setChecked(true);
    lastChosen_ = option;
}

void MonthlyOptionsPanel::SetDailyChartsEnabled(bool enabled) {
    for (int index = 1; index <= 3; ++index) {
        options_[index]->setEnabled(enabled);
        labels_[index]->setEnabled(enabled);
    }
}

}  // namespace klimora
