#pragma once

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "app/options/option_panel.h"

namespace klimora {

// "Open Climatic Data File": a drive list of the mounted volumes, the
// folders of the current directory and its EPW files (*.epw in any case).
// The current item of the file list is the chosen file; OK, Enter in the
// file list and a double-click on a file ask for it to be read. The box
// above the lists shows the folder's path; a path typed or pasted into it
// and ended with Enter moves the lists to that folder, or asks for that
// file to be read.
class EpwFileDialog : public OptionPanel {
    Q_OBJECT

public:
    explicit EpwFileDialog(QWidget* parent);

    // Moves the lists to a directory; returns false, leaving the lists where
    // they were, when it cannot be read.
    bool SetDirectory(const QString& path);
    // Moves the lists to a drive; when the drive cannot be opened the drive
    // list goes back to the drive of the current directory.
    bool ChooseDrive(const QString& root);

    QString Directory() const { return directory_.absolutePath(); }
    // The names the file list shows, in order.
    QStringList FileNames() const;
    void ClearFileSelection();

    QLineEdit* PathBox() const { return path_; }
    QComboBox* DriveList() const { return drives_; }
    QListWidget* DirectoryList() const { return directories_; }
    QListWidget* FileList() const { return files_; }

signals:
    // The current file changed: its 1-based list position and name, or 0
    // and an empty name when no file is current.
    void FileChosen(int position, const QString& name);
    void OpenRequested();
    // A path that is not a folder was typed into the path box: its absolute path.
    void PathTyped(const QString& path);

private:
    void BuildControls();
    void FillDrives();
    void ShowDriveOf(const QString& path);
    void RefreshLists();
    void OpenTypedPath();

    QDir directory_;
    QLineEdit* path_ = nullptr;
    QComboBox* drives_ = nullptr;
    QListWidget* directories_ = nullptr;
    QListWidget* files_ = nullptr;
};

}  // namespace klimora
