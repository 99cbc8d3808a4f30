// Loading a year: the station picker, the file dialog and dropped files.
#include "app/main_window.h"
#include "app/wait_cursor.h"

namespace klimora {

void MainWindow::ConnectLoaders() {
    connect(picker_, &StationPicker::LoadRequested, this, &MainWindow::LoadStation);
    connect(fileDialog_, &EpwFileDialog::FileChosen, this, &MainWindow::ChooseFile);
    connect(fileDialog_, &EpwFileDialog::OpenRequested, this, &MainWindow::AcceptFileDialog);
    connect(zoom_, &ZoomView::Clicked, this, &MainWindow::ReturnFromZoom);
}

void MainWindow::OpenStationPicker() {
    HideAll();
    AppState& state = workspace_.State;
    state.FileIndex = 0;
    state.ModeTag = mode_tag::kNone;
    // Without a usable station database the picker is never shown; the load error is reported and
    // the plain view comes back.
    if (!workspace_.Database.Available) {
        ShowMessage(QMessageBox::Information, workspace_.Database.LoadError);
        NormalView();
        return;
    }
    picker_->show();
    picker_->raise();
}

void MainWindow::OpenFileDialog() {
    HideAll();
    AppState& state = workspace_.State;
    loadedMarker_ = "-1";
    monthlyOptions_->Select(monthlyOptions_->LastChosen());
    state.FileIndex = 0;
    // kUserData marks a dialog opened for user data; AcceptFileDialog turns it into source code 2
    // and resets it to kNone.
    state.ModeTag = mode_tag::kUserData;
    fileDialog_->ClearFileSelection();
    fileDialog_->show();
    fileDialog_->raise();
    SetToolbarVisible(false);
}

void MainWindow::ChooseFile(int position, const QString& name) {
    // A position of 0 or below counts as no choice, which LoadChosenFile answers with a request to
    // select a file.
    workspace_.State.FileIndex = static_cast<std::int16_t>(position);
    workspace_.State.FileName = name.toStdString();
}

void MainWindow::AcceptFileDialog() {
    // The wait cursor lasts until this function returns, the file load included.
    const WaitCursor wait;
    AppState& state = workspace_.State;
    monthlyOptions_->SetDailyChartsEnabled(true);
    SetToolbarVisible(true);
    NormalView();
    fileDialog_->hide();
    if (state.ModeTag == mode_tag::kUserData) {
        state.SourceCode = 2;
        state.ModeTag = mode_tag::kNone;
    }
    LoadChosenFile();
}

void MainWindow::OpenDroppedFile(const QString& path) {
    const QFileInfo file(path);
    // A folder the dialog refuses ends the drop before anything is hidden or reset.
    if (!fileDialog_->SetDirectory(file.absolutePath())) return;
    OpenFileDialog();
    // indexOf gives -1 for a name missing from the dialog's list; +1 turns that into 0, so the
    // accept step then asks for a file instead of loading one.
    const int position = static_cast<int>(fileDialog_->FileNames().indexOf(file.fileName())) + 1;
    ChooseFile(position, file.fileName());
    AcceptFileDialog();
}

void MainWindow::LoadChosenFile() {
    AppState& state = workspace_.State;
    if (state.FileIndex <= 0) {
        HideAll();
        state.SetMessage({" Select the file."});
        ShowMessage(QMessageBox::Information, state.MessageText());
        NormalView();
        return;
    }
    fileDialog_->ClearFileSelection();
}

void MainWindow::LoadStation() {
    AppState& state = workspace_.State;
    // An incomplete choice is reported before anything is cleared, and the
    // picker stays open to complete it.
    if (picker_->CountryPosition() < 0 || picker_->StationPosition() < 0) {
        const char* text = picker_->CountryPosition() < 0 ? " Select the Country" : " Select the Station";
        messages_({QMessageBox::NoIcon, kMessageTitle, text});
        return;
    }
    const WaitCursor wait;
    SetToolbarVisible(true);
    // Every panel canvas is cleared, so the repaint at the end shows them empty while the station
    // loads.
    for (ChartCanvas& canvas : charts_.Panels) canvas.Cls();
    NormalView();
    monthlyOptions_->SetDailyChartsEnabled(false);
    state.ModeTag = mode_tag::kLoadingStation;
    RepaintPanels();
}

}  // namespace klimora
