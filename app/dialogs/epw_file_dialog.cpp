#include "app/dialogs/epw_file_dialog.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

namespace klimora {
namespace {

constexpr int kDialogWidth = 480;
constexpr int kFileListWidth = kDialogWidth - 172;
// Names in the order of a file manager: letter case does not separate them.
constexpr QDir::SortFlags kFileManagerOrder = QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;

}  // namespace

EpwFileDialog::EpwFileDialog(QWidget* parent)
    : OptionPanel("Open Climatic Data File", {kDialogWidth, 201}, parent, "OK"), directory_(QDir::current()) {
    BuildControls();
    FillDrives();
    connect(ApplyButton(), &QPushButton::clicked, this, &EpwFileDialog::OpenRequested);
    connect(CancelButton(), &QPushButton::clicked, this, &QWidget::hide);
    connect(path_, &QLineEdit::returnPressed, this, &EpwFileDialog::OpenTypedPath);
    connect(drives_, &QComboBox::textActivated, this, &EpwFileDialog::ChooseDrive);
    connect(directories_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(directory_.absoluteFilePath(item->text())); });
    // The current file is the chosen one, however it was reached: a click,
    // the arrow keys or a typed letter. Enter or a double-click opens it.
    connect(files_, &QListWidget::currentRowChanged, this, [this](int row) {
        emit FileChosen(row + 1, row < 0 ? QString() : files_->item(row)->text());
    });
    connect(files_, &QListWidget::itemActivated, this, &EpwFileDialog::OpenRequested);
}

void EpwFileDialog::BuildControls() {
    const int top = kTitleHeight + 4;
    path_ = new QLineEdit(this);
    path_->setGeometry(8, top, kDialogWidth - 16, 16);
    drives_ = new QComboBox(this);
    drives_->setGeometry(8, top + 18, 150, 20);
    directories_ = new QListWidget(this);
    directories_->setGeometry(8, top + 40, 150, 100);
    files_ = new QListWidget(this);
    files_->setGeometry(164, top + 18, kFileListWidth, 104);
    auto* pattern = new QLabel(" File pattern:  *.EPW", this);
    pattern->setGeometry(164, top + 124, kFileListWidth, 16);
}

void EpwFileDialog::FillDrives() {
    const QSignalBlocker blocker(drives_);
    drives_->clear();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) drives_->addItem(volume.rootPath());
    }
}

void EpwFileDialog::ShowDriveOf(const QString& path) {
    const QSignalBlocker blocker(drives_);
    const QString root = QStorageInfo(path).rootPath();
    int index = drives_->findText(root);
    if (index < 0) {
        drives_->addItem(root);
        index = drives_->count() - 1;
    }
    drives_->setCurrentIndex(index);
}

bool EpwFileDialog::SetDirectory(const QString& path) {
    const QDir target(path);
    if (!target.exists() || !target.isReadable()) return false;
    directory_ = QDir(target.canonicalPath());
    ShowDriveOf(directory_.absolutePath());
    RefreshLists();
    return true;
}

bool EpwFileDialog::ChooseDrive(const QString& root) {
    if (SetDirectory(root)) return true;
    ShowDriveOf(directory_.absolutePath());
    return false;
}

void EpwFileDialog::RefreshLists() {
    path_->setText(directory_.absolutePath());
    directories_->clear();
    if (!directory_.isRoot()) directories_->addItem("..");
    directories_->addItems(directory_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, kFileManagerOrder));
    files_->clear();
    // Name filters match without regard to case: A.EPW and b.epw both show.
    for (const QString& name : directory_.entryList({"*.epw"}, QDir::Files, kFileManagerOrder)) {
        auto* item = new QListWidgetItem(name, files_);
        // A name too long for the list shows whole as a tool tip.
        item->setToolTip(name);
    }
}

void EpwFileDialog::OpenTypedPath() {
    QString typed = QDir::fromNativeSeparators(path_->text().trimmed());
    if (typed == "~" || typed.startsWith("~/")) typed.replace(0, 1, QDir::homePath());
    const QString path = QDir::cleanPath(directory_.absoluteFilePath(typed));
    // The box shows the folder again; a file is read, and what cannot be
    // read is reported by the loader.
    if (QFileInfo(path).isDir() && SetDirectory(path)) return;
    path_->setText(directory_.absolutePath());
    emit PathTyped(path);
}

QStringList EpwFileDialog::FileNames() const {
    QStringList names;
    for (int row = 0; row < files_->count(); ++row) names << files_->item(row)->text();
    return names;
}

void EpwFileDialog::ClearFileSelection() {
    // Clearing the list's selection is no choice of the user's: nothing is
    // reported.
    const QSignalBlocker blocker(files_);
    files_->clearSelection();
    files_->setCurrentRow(-1);
}

}  // namespace klimora
