// Loading a year: the station picker, the file dialog, dropped files, the
// command line and the recent years.
#include <QMenu>
#include <optional>

#include "app/window/main_window.h"
#include "app/window/wait_cursor.h"
#include "data/stations/station_catalogue.h"
#include "loaders/file_loader.h"
#include "loaders/station_loader.h"

namespace klimora {

void MainWindow::ConnectLoaders() {
    connect(picker_, &StationPicker::LoadRequested, this, &MainWindow::LoadStation);
    connect(fileDialog_, &EpwFileDialog::FileChosen, this, &MainWindow::ChooseFile);
    connect(fileDialog_, &EpwFileDialog::OpenRequested, this, &MainWindow::AcceptFileDialog);
    connect(fileDialog_, &EpwFileDialog::PathTyped, this, &MainWindow::OpenFile);
    connect(zoom_, &ZoomView::Clicked, this, &MainWindow::ReturnFromZoom);
    connect(picker_->CancelButton(), &QPushButton::clicked, this, &MainWindow::ReturnFromLoadingPanel);
    connect(fileDialog_->CancelButton(), &QPushButton::clicked, this, &MainWindow::ReturnFromLoadingPanel);
}

void MainWindow::ReturnFromLoadingPanel() {
    // Opening the picker or the dialog hid the charts of the loaded year;
    // closing it without a load shows them again with their buttons.
    NormalView();
    SetToolbarVisible(yearLoaded_);
}

void MainWindow::OpenStationPicker() {
    HideAll();
    AppState& state = workspace_.State;
    state.FileIndex = 0;
    state.ModeTag = mode_tag::kNone;
    if (!workspace_.Database.Available) {
        ShowMessage(QMessageBox::Information, workspace_.Database.LoadError);
        NormalView();
        return;
    }
    ShowInView(picker_);
}

void MainWindow::OpenFileDialog() {
    HideAll();
    AppState& state = workspace_.State;
    monthlyOptions_->Select(monthlyOptions_->LastChosen());
    state.FileIndex = 0;
    state.ModeTag = mode_tag::kUserData;
    fileDialog_->ClearFileSelection();
    ShowInView(fileDialog_);
    SetToolbarVisible(false);
}

void MainWindow::ChooseFile(int position, const QString& name) {
    workspace_.State.FileIndex = static_cast<std::int16_t>(position);
    workspace_.State.FileName = name.toStdString();
    workspace_.State.FilePath = QDir(fileDialog_->Directory()).filePath(name).toStdString();
}

void MainWindow::AcceptFileDialog() {
    const WaitCursor wait;
    AppState& state = workspace_.State;
    NormalView();
    fileDialog_->hide();
    if (state.ModeTag == mode_tag::kUserData) {
        state.SourceCode = 2;
        state.ModeTag = mode_tag::kNone;
    }
    LoadChosenFile();
    // The buttons belong to a loaded year, not to a dialog closed in vain.
    SetToolbarVisible(yearLoaded_);
}

void MainWindow::OpenFile(const QString& path) {
    const QFileInfo file(path);
    // The dialog moves to the file's folder, as if the file had been chosen
    // there; it stays where it was when that folder cannot be read, and the
    // loader then says what is wrong with the path.
    fileDialog_->SetDirectory(file.absolutePath());
    OpenFileDialog();
    const int position = static_cast<int>(fileDialog_->FileNames().indexOf(file.fileName())) + 1;
    ChooseFile(std::max(position, 1), file.fileName());
    workspace_.State.FilePath = file.absoluteFilePath().toStdString();
    AcceptFileDialog();
}

void MainWindow::LoadChosenFile() {
    AppState& state = workspace_.State;
    if (state.FileIndex <= 0) {
        state.SetMessage({" Select the file."});
        ShowMessage(QMessageBox::Information, state.MessageText());
        return;
    }
    const QString path = QString::fromStdString(state.FilePath);
    loading_ = true;
    const bool loaded = LoadWeatherFile(workspace_, charts_, path.toStdString());
    loading_ = false;
    // A rejected file leaves the year and every chart as they were.
    if (loaded) {
        monthlyOptions_->SetDailyChartsEnabled(true);
        windOptions_->SetWallIrradiationEnabled(true);
        recent_.Remember(RecentSource::File(path));
        FillRecentMenu();
        ShowLoadedYear();
    } else {
        ShowMessage(QMessageBox::Information, state.MessageText());
    }
    ShowChartResults();
    fileDialog_->ClearFileSelection();
}

void MainWindow::LoadStation() {
    AppState& state = workspace_.State;
    const StationRange range =
        CountryStations(workspace_.Database.Catalogue, state.RegionNo, picker_->CountryPosition() + 1);
    const std::optional<int> station = range.At(picker_->StationPosition());
    // An incomplete choice is reported before anything is cleared, and the
    // picker stays open to complete it.
    if (picker_->CountryPosition() < 0 || !station) {
        const char* text = picker_->CountryPosition() < 0 ? " Select the Country" : " Select the Station";
        messages_({QMessageBox::NoIcon, kMessageTitle, text});
        return;
    }
    LoadDatabaseStation(*station);
}

bool MainWindow::LoadDatabaseStation(int station) {
    const WaitCursor wait;
    loading_ = true;
    const bool loaded = ::klimora::LoadStation(workspace_, charts_, station);
    loading_ = false;
    if (!loaded) {
        ShowMessage(QMessageBox::NoIcon, workspace_.State.MessageText());
        return false;
    }
    ShowLoadedYear();
    SetToolbarVisible(true);
    NormalView();
    monthlyOptions_->SetDailyChartsEnabled(false);
    windOptions_->SetWallIrradiationEnabled(false);
    ShowChartResults();
    recent_.Remember(
        RecentSource::DatabaseStation(station, QString::fromStdString(workspace_.Year.StationTitle)));
    FillRecentMenu();
    return true;
}

void MainWindow::OpenStation(int station) {
    OpenStationPicker();
    // Without a database the picker has said so and the charts are back.
    if (picker_->isHidden()) return;
    if (!LoadDatabaseStation(station)) ReturnFromLoadingPanel();
}

// --- Recent years -----------------------------------------------------------

void MainWindow::OpenRecent(const RecentSource& source) {
    if (source.IsFile()) {
        OpenFile(source.Path);
    } else if (StillThere(source)) {
        OpenStation(source.Station);
    } else {
        ShowMessage(QMessageBox::Information,
                    " The station " + source.Label.toStdString() + " is not in the station database.");
    }
}

bool MainWindow::StillThere(const RecentSource& source) const {
    if (source.IsFile()) return QFileInfo(source.Path).isFile();
    // A station is the same one when its number still carries its title.
    const StationCatalogue& catalogue = workspace_.Database.Catalogue;
    return workspace_.Database.Available && source.Station >= 1 && source.Station <= StationCount(catalogue) &&
           QString::fromStdString(StationTitleOf(catalogue, source.Station)) == source.Label;
}

void MainWindow::OpenAtStart(const QStringList& files) {
    if (!files.isEmpty()) {
        OpenFile(files.front());
        return;
    }
    const QList<RecentSource> recent = recent_.List();
    if (!recent.isEmpty() && StillThere(recent.front())) OpenRecent(recent.front());
}

void MainWindow::FillRecentMenu() {
    recentMenu_->clear();
    for (const RecentSource& source : recent_.List()) {
        QAction* action = recentMenu_->addAction(source.Label, this, [this, source] { OpenRecent(source); });
        action->setToolTip(source.IsFile() ? source.Path : QStringLiteral("Station database"));
    }
    recentMenu_->setEnabled(!recentMenu_->isEmpty());
}

}  // namespace klimora
