#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "app/dialogs/station_search.h"
#include "app/options/option_panel.h"
#include "core/workspace.h"

namespace klimora {

// "EPW Database": chooses a station of the built-in database by region,
// country and name. OK, a double-click on a station and Enter in the
// station list all ask for the chosen station to be loaded.
class StationPicker : public OptionPanel {
    Q_OBJECT

public:
    StationPicker(Workspace& workspace, QWidget* parent);

    // Shows the countries of a region, as a change of the region bar does.
    void ShowRegion(int region);
    // Shows the stations of the country at a list position, as a click does.
    void ChooseCountry(int position);

    // The chosen list positions, or -1 when nothing is chosen. A country
    // without stations can only be chosen through ChooseCountry; it has no
    // current row in the list then, so the picker keeps the choice itself.
    int CountryPosition() const { return chosenCountry_; }
    int StationPosition() const { return stations_->currentRow(); }

    QScrollBar* RegionBar() const { return regionBar_; }
    QLineEdit* RegionBox() const { return regionBox_; }
    QListWidget* CountryList() const { return countries_; }
    QListWidget* StationList() const { return stations_; }

signals:
    void LoadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PressStationKey(QChar key);

    Workspace& workspace_;
    QScrollBar* regionBar_ = nullptr;
    QLineEdit* regionBox_ = nullptr;
    QListWidget* countries_ = nullptr;
    QListWidget* stations_ = nullptr;
    StationTypingSearch search_;
    QElapsedTimer lastKey_;  // since the last key typed in the station list
    int chosenCountry_ = -1;
};

}  // namespace klimora
