/*
 * Lets the user pick a database station in three steps. The region bar fills the country list
 * through ShowRegion, and a country fills the station list through ChooseCountry. OK, a
 * double-click or Enter then ask for the station to be loaded. Each step writes its 1-based number
 * into the workspace state, and PressStationKey reads those numbers to find the station range
 * behind the list.
 */
#include "app/dialogs/station_picker.h"

#include <QApplication>
#include <QKeyEvent>

namespace klimora {
namespace {

// Builds a caption in the parent's font made bold at the given geometry; the parent owns the
// label.
QLabel* BoldCaption(const QString& text, QRect geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

StationPicker::StationPicker(Workspace& workspace, QWidget* parent)
    : OptionPanel("EPW Database", {536, 225}, parent, "OK"), workspace_(workspace) {
    BuildControls();
    connect(ApplyButton(), &QPushButton::clicked, this, &StationPicker::LoadRequested);
    connect(CancelButton(), &QPushButton::clicked, this, &QWidget::hide);
    connect(regionBar_, &QScrollBar::valueChanged, this, &StationPicker::ShowRegion);
    // Row -1 means the list has no current row, as when it is emptied, and chooses no country.
    connect(countries_, &QListWidget::currentRowChanged, this, [this](int position) {
        if (position >= 0) ChooseCountry(position);
    });
    connect(stations_, &QListWidget::itemDoubleClicked, this, &StationPicker::LoadRequested);
    // The filter sees the station list's key presses before the list does.
    stations_->installEventFilter(this);
}

void StationPicker::BuildControls() {
    const int top = kTitleHeight + 6;
    BoldCaption(" Region:", {8, top, 60, 18}, this);
    regionBox_ = new QLineEdit(this);
    regionBox_->setReadOnly(true);
    regionBox_->setGeometry(68, top, 190, 20);
    regionBar_ = new QScrollBar(Qt::Horizontal, this);
    // Regions are numbered from 1, the index that RegionName and the other catalogue tables take.
    regionBar_->setRange(1, kRegionCount);
    regionBar_->setPageStep(1);
    regionBar_->setGeometry(262, top + 2, 266, 16);
    BoldCaption(" Country:", {8, top + 24, 150, 16}, this);
    countries_ = new QListWidget(this);
    // Wide enough for the longest country with its station count.
    countries_->setGeometry(8, top + 40, 240, 114);
    BoldCaption(" Station:", {256, top + 24, 150, 16}, this);
    stations_ = new QListWidget(this);
    stations_->setGeometry(256, top + 40, 272, 114);
}

void StationPicker::ShowRegion(int region) {
    AppState& state = workspace_.State;
    const StationCatalogue& catalogue = workspace_.Database.Catalogue;
    state.RegionNo = static_cast<std::int16_t>(region);
    regionBox_->setText(QString::fromStdString(catalogue.RegionName[region]));
    // A new region drops the country choice, and the station list stays empty until a country is
    // chosen.
    chosenCountry_ = -1;
    countries_->clear();
    stations_->clear();
    countries_->addItems(CountryItems(catalogue, region));
    // A country without stations is shown but cannot be chosen.
    for (int country = 1; country <= catalogue.RegionCountries[region]; ++country) {
        if (!CountryStations(catalogue, region, country).Empty()) continue;
        // List rows are 0-based and countries 1-based: country 3 is row 2.
        QListWidgetItem* item = countries_->item(country - 1);
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

void StationPicker::ChooseCountry(int position) {
    AppState& state = workspace_.State;
    state.CountryNo = static_cast<std::int16_t>(position + 1);
    chosenCountry_ = position;
    countries_->setCurrentRow(position);
    stations_->clear();
    stations_->addItems(StationItems(workspace_.Database.Catalogue, state.RegionNo, state.CountryNo));
    // A prefix typed for the previous country does not carry over.
    search_.Reset();
}

bool StationPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != stations_ || event->type() != QEvent::KeyPress)
        return OptionPanel::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        emit LoadRequested();
        return true;
    }
    if (key->text().isEmpty()) return false;  // arrows and paging move the selection as usual
    // A key with text goes whole to the typing search, so the list's own keyboard search does not
    // also move the selection.
    PressStationKey(key->text().at(0));
    return true;
}

void StationPicker::PressStationKey(QChar key) {
    const AppState& state = workspace_.State;
    const StationCatalogue& catalogue = workspace_.Database.Catalogue;
    const StationRange range = CountryStations(catalogue, state.RegionNo, state.CountryNo);
    // Keys form one run when each comes within the application's keyboard input interval of the
    // one before; the timer restarts on every key.
    const bool continuesTyping =
        lastKey_.isValid() && lastKey_.elapsed() <= QApplication::keyboardInputInterval();
    lastKey_.start();
    const auto position = search_.Press(key, catalogue, range, stations_->currentRow(), continuesTyping);
    // The search gives an offset within the country's range, which is also the list row because
    // StationItems lists the range in order.
    if (position) stations_->setCurrentRow(*position);
}

}  // namespace klimora
