// Opens the Klimora window, loads a database station through the station
// picker as a user would (region, country, station, OK) and saves a picture
// of the whole window. Usage: klimora-screenshot OUTPUT.png STATION_NAME
#include <QApplication>
#include <QScreen>
#include <iostream>
#include <memory>

#include "app/window/main_window.h"
#include "data/stations/station_catalogue.h"

namespace {

// The first station whose name starts with the given text, or 0.
int FindStation(const klimora::StationCatalogue& catalogue, const std::string& name) {
    for (int station = 1; station <= klimora::StationCount(catalogue); ++station) {
        if (catalogue.StationName[station].rfind(name, 0) == 0) return station;
    }
    return 0;
}

// Chooses the station's region, country and list position in the picker.
bool ChooseInPicker(klimora::MainWindow& window, const klimora::StationCatalogue& catalogue, int station) {
    const int group = catalogue.StationGroup[station];
    const int region = klimora::RegionOfGroup(group);
    const int country = klimora::CountryOfGroup(group);
    window.OpenStationPicker();
    klimora::StationPicker* picker = window.Picker();
    picker->RegionBar()->setValue(region);
    picker->CountryList()->setCurrentRow(country - 1);
    picker->StationList()->setCurrentRow(station - catalogue.FirstStation[region][country]);
    return picker->StationPosition() >= 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "Usage: klimora-screenshot OUTPUT.png STATION_NAME\n";
        return 1;
    }
    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::MainWindow window(*workspace);
    window.SetMessageSink(
        [](const klimora::ShellMessage& message) { std::cerr << message.Text.toStdString() << "\n"; });
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    const int station = FindStation(workspace->Database.Catalogue, argv[2]);
    if (station == 0 || !ChooseInPicker(window, workspace->Database.Catalogue, station)) {
        std::cerr << "no station named " << argv[2] << "\n";
        return 1;
    }
    window.Picker()->ApplyButton()->click();
    QCoreApplication::processEvents();
    if (!window.grab().save(argv[1], "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
