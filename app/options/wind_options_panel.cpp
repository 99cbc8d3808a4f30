#include "app/options/wind_options_panel.h"

namespace klimora {
namespace {

constexpr int kSelectedAlbedoRow = 12;

}  // namespace

WindOptionsPanel::WindOptionsPanel(QWidget* parent)
    : OptionPanel(" Options for Picture 3", {225, 206}, parent) {
    wind_ = new QRadioButton("Wind speed and direction", this);
    wind_->setGeometry(10, kTitleHeight + 6, 205, 18);
    wind_->setChecked(true);
    vertical_ = new QRadioButton("Solar irradiation on vertical surfaces", this);
    vertical_->setGeometry(10, kTitleHeight + 26, 210, 18);
    vertical_->setEnabled(false);
    auto* caption = new QLabel("Albedo of surfaces around buildings", this);
    caption->setGeometry(10, kTitleHeight + 48, 210, 16);
    caption->setEnabled(false);
    albedo_ = new QListWidget(this);
    albedo_->setGeometry(10, kTitleHeight + 66, 205, 84);
    albedo_->setEnabled(false);
}

void WindOptionsPanel::FillAlbedoList(const ConstantTables& tables) {
    albedo_->clear();
    for (int row = 1; row <= kAlbedoCount; ++row) {
        albedo_->addItem(QString("  %1  %2")
                             .arg(QString::fromStdString(tables.AlbedoName[row]))
                             .arg(static_cast<double>(tables.AlbedoValue[row]), 0, 'f', 2));
    }
    albedo_->setCurrentRow(kSelectedAlbedoRow - 1);
    albedo_->scrollToItem(albedo_->item(kSelectedAlbedoRow - 1), QAbstractItemView::PositionAtTop);
}

WindMenuOptionsPanel::WindMenuOptionsPanel(QWidget* parent)
    : OptionPanel("Options for Picture 3", {289, 193}, parent) {
    auto* caption = new QLabel("Select yours choices:", this);
    caption->setGeometry(12, kTitleHeight + 10, 260, 16);
}

}  // namespace klimora
