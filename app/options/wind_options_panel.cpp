/*
 * Panel for picture 3. It lets the user choose between the wind rose and irradiation on vertical
 * surfaces, and holds the list of ground albedos used by the second choice. Toggling the vertical
 * option emits SelectionChanged, and moving in the list emits AlbedoChanged. The albedo values
 * live in a vector that runs parallel to the list rows. SelectedAlbedo returns 0 until
 * FillAlbedoList has filled both.
 */
#include "app/options/wind_options_panel.h"

#include <cmath>

namespace klimora {
namespace {

// A one-based table row; the list row is this minus one.
constexpr int kSelectedAlbedoRow = 12;

}  // namespace

WindOptionsPanel::WindOptionsPanel(QWidget* parent)
    : OptionPanel(" Options for Picture 3", {225, 206}, parent) {
    wind_ = new QRadioButton("Wind speed and direction", this);
    wind_->setGeometry(10, kTitleHeight + 6, 205, 18);
    wind_->setChecked(true);
    vertical_ = new QRadioButton("Solar irradiation on vertical surfaces", this);
    vertical_->setGeometry(10, kTitleHeight + 26, 210, 18);
    albedoCaption_ = new QLabel("Albedo of surfaces around buildings", this);
    albedoCaption_->setGeometry(10, kTitleHeight + 48, 210, 16);
    albedo_ = new QListWidget(this);
    albedo_->setGeometry(10, kTitleHeight + 66, 205, 84);
    // The two buttons are exclusive, so checking the wind rose turns this one off and emits
    // WindRose; one connection covers both choices.
    connect(vertical_, &QRadioButton::toggled, this, [this](bool checked) {
        emit SelectionChanged(checked ? PanelTwoChart::WallIrradiation : PanelTwoChart::WindRose);
    });
    connect(albedo_, &QListWidget::currentRowChanged, this, [this] { emit AlbedoChanged(SelectedAlbedo()); });
}

PanelTwoChart WindOptionsPanel::Selected() const {
    return vertical_->isChecked() ? PanelTwoChart::WallIrradiation : PanelTwoChart::WindRose;
}

double WindOptionsPanel::SelectedAlbedo() const {
    const int row = albedo_->currentRow();
    // A row of -1 (no current item) or a row beyond the values gives 0.0.
    return row >= 0 && row < static_cast<int>(albedoValues_.size()) ? albedoValues_[row] : 0.0;
}

void WindOptionsPanel::SetWallIrradiationEnabled(bool enabled) {
    // The wind rose is checked before the option is disabled, so a disabled choice is never left
    // selected. Unchecking the vertical option emits SelectionChanged(WindRose).
    if (!enabled && vertical_->isChecked()) wind_->setChecked(true);
    vertical_->setEnabled(enabled);
    albedoCaption_->setEnabled(enabled);
    albedo_->setEnabled(enabled);
}

void WindOptionsPanel::FillAlbedoList(const ConstantTables& tables) {
    albedo_->clear();
    albedoValues_.clear();
    // The tables are read from row 1 to kAlbedoCount, so the vector index and the list row are
    // both row − 1. Each value is rounded to the shown text, for example 0.234 → 23.4 → 23 → 0.23.
    for (int row = 1; row <= kAlbedoCount; ++row) {
        // The value as the list shows it, two decimals.
        albedoValues_.push_back(std::round(tables.AlbedoValue[row] * 100.0) / 100.0);
        albedo_->addItem(QString("  %1  %2")
                             .arg(QString::fromStdString(tables.AlbedoName[row]))
                             .arg(static_cast<double>(tables.AlbedoValue[row]), 0, 'f', 2));
    }
    // Setting the current row emits AlbedoChanged with the twelfth value.
    albedo_->setCurrentRow(kSelectedAlbedoRow - 1);
    albedo_->scrollToItem(albedo_->item(kSelectedAlbedoRow - 1), QAbstractItemView::PositionAtTop);
}

WindMenuOptionsPanel::WindMenuOptionsPanel(QWidget* parent)
    : OptionPanel("Options for Picture 3", {289, 193}, parent) {
    auto* caption = new QLabel("Select yours choices:", this);
    caption->setGeometry(12, kTitleHeight + 10, 260, 16);
}

}  // namespace klimora
