#include "app/dialogs/epw_file_dialog.h"

#include <QSignalBlocker>
#include <QStorageInfo>

namespace klimora {

EpwFileDialog::EpwFileDialog(QWidget* parent)
    : OptionPanel("Open Climatic Data File", {337, 201}, parent, "OK"), directory_(QDir::current()) {
    BuildControls();
    FillDrives();
    connect(ApplyButton(), &QPushButton::clicked, this, &EpwFileDialog::OpenRequested);
    connect(CancelButton(), &QPushButton::clicked, this, &QWidget::hide);
    connect(drives_, &QComboBox::textActivated, this, &EpwFileDialog::ChooseDrive);
    connect(directories_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetDirectory(directory_.absoluteFilePath(item->text())); });
    connect(files_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit FileChosen(files_->row(item) + 1, item->text()); });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit FileChosen(files_->row(item) + 1, item->text());
        emit OpenRequested();
    });
}

void EpwFileDialog::BuildControls() {
    const int top = kTitleHeight + 4;
    path_ = new QLabel(this);
    path_->setGeometry(8, top, 321, 16);
    drives_ = new QComboBox(this);
    drives_->setGeometry(8, top + 18, 150, 20);
    directories_ = new QListWidget(this);
    directories_->setGeometry(8, top + 40, 150, 100);
    files_ = new QListWidget(this);
    files_->setGeometry(164, top + 18, 165, 104);
    auto* pattern = new QLabel(" File pattern:  *.EPW", this);
    pattern->setGeometry(164, top + 124, 165, 16);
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
    directories_->addItems(directory_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    files_->clear();
    // Name filters match without regard to case: A.EPW and b.epw both show.
    files_->addItems(directory_.entryList({"*.epw"}, QDir::Files, QDir::Name));
}

QStringList EpwFileDialog::FileNames() const {
    QStringList names;
    for (int row = 0; row < files_->count(); ++row) names << files_->item(row)->text();
    return names;
}

void EpwFileDialog::ClearFileSelection() {
    files_->clearSelection();
    files_->setCurrentRow(-1);
}

}  // namespace klimora
