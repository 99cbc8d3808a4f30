/*
 * Builds and runs the application's main window. The constructor builds the desk (chart panels,
 * month selector, option panels, dialogs), then the menus and connections. Only then does it run
 * the workspace start-up, which calls back into the window's overridden steps, and those steps lay
 * out and fill the widgets built before. Until ShowLoadedYear runs, the panels show hints and the
 * controls that need a year stay disabled. homes_ keeps each panel's unscrolled place, and
 * ShowInView moves a panel from there into the visible part of the desk.
 */
#include "app/window/main_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

#include "app/window/save_names.h"
#include "app/window/place_text.h"
#include "charts/canvas/chart_font.h"
#include "core/rounding.h"

namespace klimora {
namespace {

// The wind rose's month selector stands right below the rose's month box
// (x 193..227, y 380..396), centred on it, in the strip above the panel's
// frame where the rose draws nothing: it hides neither the month nor a
// speed label.
constexpr int kMonthSelectorWidth = 120;
constexpr int kMonthSelectorHeight = 14;
// The left edge is 210 − 60 = 150, so the bar spans x 150..270, centred on the month box's middle,
// (193 + 227) / 2 = 210.
constexpr int kMonthSelectorLeft = 210 - kMonthSelectorWidth / 2;
// One pixel below the month box, whose bottom is y 396.
constexpr int kMonthSelectorTop = 397;
constexpr int kTwipsPerInch = 1440;

}  // namespace

MainWindow::MainWindow(Workspace& workspace, QWidget* parent)
    : QMainWindow(parent), workspace_(workspace), messages_(ModalMessageBoxes(this)) {
    setWindowTitle(WindowTitleFor(nullptr));
    setWindowIcon(QIcon(":/shell/klimora.png"));
    setAcceptDrops(true);
    BuildDesk();
    BuildMenus();
    ConnectOptionPanels();
    ConnectLoaders();
    BindChartOptions();
    // The steps that StartUp calls move and fill widgets, so BuildDesk must have run first.
    StartUp(workspace_, *this);
    EnableYearControls(false);
    ShowStartHints();
}

void MainWindow::BuildDesk() {
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The desk gets no parent here; setWidget below hands it to the scroll area.
    desk_ = new QWidget;
    for (int index = 0; index < 4; ++index) {
        panels_[index] = new ChartPanel(charts_.Panels[index], index, desk_);
        connect(panels_[index], &ChartPanel::Clicked, this, &MainWindow::ClickPanel);
        connect(panels_[index], &ChartPanel::Hovered, this, &MainWindow::HoverPanel);
    }
    // The selector is a child of the wind rose panel, so the geometry constants are in that
    // panel's coordinates.
    monthSelector_ = new QScrollBar(Qt::Horizontal, panels_[ChartSet::kWindRosePanel]);
    monthSelector_->setRange(1, 13);
    monthSelector_->setPageStep(1);
    monthSelector_->setValue(workspace_.State.WindMonth);
    monthSelector_->setGeometry(kMonthSelectorLeft, kMonthSelectorTop, kMonthSelectorWidth,
                                kMonthSelectorHeight);
    monthSelector_->hide();
    connect(monthSelector_, &QScrollBar::valueChanged, this, &MainWindow::ChangeWindMonth);
    bioclimaticOptions_ = new BioclimaticOptionsPanel(desk_);
    monthlyOptions_ = new MonthlyOptionsPanel(desk_);
    windMenuOptions_ = new WindMenuOptionsPanel(desk_);
    solarOptions_ = new SolarOptionsPanel(charts_.Solar, desk_);
    // The array's order gives the options index 0..3 used by the menu and toolbar. The wind
    // options panel is not in it, so loops over optionPanels_ do not reach it.
    optionPanels_ = {bioclimaticOptions_, monthlyOptions_, windMenuOptions_, solarOptions_};
    windOptions_ = new WindOptionsPanel(desk_);
    picker_ = new StationPicker(workspace_, desk_);
    fileDialog_ = new EpwFileDialog(desk_);
    zoom_ = new ZoomView(desk_);
    scroll_->setWidget(desk_);
    setCentralWidget(scroll_);
    status_ = new QLabel;
    statusBar()->addWidget(status_, 1);
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("EPW &database", QKeySequence(Qt::CTRL | Qt::Key_D), this, &MainWindow::OpenStationPicker);
    file->addAction("&Import file", QKeySequence::Open, this, &MainWindow::OpenFileDialog);
    recentMenu_ = file->addMenu("Open Recent");
    FillRecentMenu();
    QMenu* options = menuBar()->addMenu("&Options");
    const std::array<const char*, 4> chartNames = {"Bioclimat Chart", "DBT and RH", "Wind and Irradiation",
                                                   "Solar Chart"};
    for (int panel = 0; panel < 4; ++panel) {
        // panel is captured by value, so each action opens its own index.
        options->addAction(chartNames[panel], this, [this, panel] { OpenOptions(panel); });
    }
    AddCopyMenu();
    // Shortcuts of menu-bar actions work from anywhere in the window.
    menuBar()->addAction("&?", QKeySequence::HelpContents, this, &MainWindow::ShowAbout);
    menuBar()->addAction("E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &MainWindow::Escape);
}

void MainWindow::AddCopyMenu() {
    QMenu* copy = menuBar()->addMenu("&Copy");
    const std::array<const char*, 4> chartNames = {"Bioclimat Chart", "DBT and RH", "Wind and Irradiation",
                                                   "Solar Chart"};
    // Every action added to yearActions_ is turned on or off by EnableYearControls.
    yearActions_ << copy->addAction("Chart under the mouse", QKeySequence::Copy, this,
                                    [this] { CopyToClipboard(ChartToCopy()); });
    for (int panel = 0; panel < 4; ++panel) {
        yearActions_ << copy->addAction(chartNames[panel], this, [this, panel] { CopyToClipboard(panel); });
    }
    QMenu* save = copy->addMenu("Save chart as PNG...");
    for (int panel = 0; panel < 4; ++panel) {
        yearActions_ << save->addAction(chartNames[panel], this, [this, panel] {
            const QString folder = recent_.LastFolder().isEmpty() ? QDir::homePath() : recent_.LastFolder();
            const QString name = ChartFileName(QString::fromStdString(workspace_.Year.StationTitle), panel);
            const QString path = QFileDialog::getSaveFileName(this, "Save chart as PNG", QDir(folder).filePath(name),
                                                              "PNG pictures (*.png)");
            // An empty path means the dialog was cancelled, and nothing is saved.
            if (!path.isEmpty()) SavePanelAs(panel, WithPngSuffix(path));
        });
    }
}

// --- Start-up steps ---------------------------------------------------------

void MainWindow::PresetOptions() {
    workspace_.State.SeasonCount = static_cast<std::int16_t>(bioclimaticOptions_->CheckedCount());
    monthlyOptions_->Select(static_cast<int>(PanelOneChart::MonthlyMeans));
}

void MainWindow::PresetFileDialog() {
    // The folder of the last file loaded, or the home folder.
    const QString last = recent_.LastFolder();
    // If the last folder is empty or cannot be set, the dialog falls back to the home folder.
    if (last.isEmpty() || !fileDialog_->SetDirectory(last)) fileDialog_->SetDirectory(QDir::homePath());
}

void MainWindow::LayOutPanels(ConstantTables& tables) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Twips per pixel, the same on both axes on a typical screen: 1440 / 96 dpi = 15.
    tables.ScaleX = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchX());
    tables.ScaleY = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchY());
    // For example, 1920 px × 15 = 28800 twips of screen width.
    const double screenWidthTwips = screen->geometry().width() * static_cast<double>(tables.ScaleX);
    layout_ = WindowLayout::ForScreen(screenWidthTwips, tables.ScaleY);
    desk_->setFixedSize(layout_.DeskSize());
    for (int index = 0; index < 4; ++index) panels_[index]->move(layout_.PanelOrigin(index));
    for (OptionPanel* panel : {static_cast<OptionPanel*>(picker_), static_cast<OptionPanel*>(fileDialog_)}) {
        homes_[panel] = {layout_.CentredLeft(panel->width()), WindowLayout::kOptionPanelTop};
    }
    for (OptionPanel* panel : optionPanels_) {
        homes_[panel] = {layout_.CentredLeft(panel->width()), WindowLayout::kOptionPanelTop};
    }
    // The wind options panel is centred vertically in the chart panel height. A half-pixel result
    // is rounded to the even neighbour.
    homes_[windOptions_] = {layout_.CentredLeft(windOptions_->width()),
                            RoundHalfEvenTo<int>((kChartPanelHeight - windOptions_->height()) / 2.0)};
    for (auto [panel, home] : homes_.asKeyValueRange()) panel->move(home);
}

void MainWindow::CreateToolbar() {
    for (int index = 0; index < 4; ++index) {
        toolbar_[index] = new ToolbarButton(index, desk_);
        toolbar_[index]->move(layout_.ToolbarButtonOrigin(index));
        connect(toolbar_[index], &ToolbarButton::Pressed, this, &MainWindow::PressToolbarButton);
    }
    // The window's text: the charts' face at size 8, not bold.
    QFont font(ChartFontFamily());
    font.setPointSize(8);
    font.setBold(false);
    setFont(font);
}

void MainWindow::PresetStationPicker() {
    if (!workspace_.Database.Available) return;
    // Setting 2 and then 1 makes valueChanged fire even when the bar already stands at 1, because
    // setValue to the same value emits nothing.
    picker_->RegionBar()->setValue(2);
    picker_->RegionBar()->setValue(1);
}

void MainWindow::FillAlbedoList(const ConstantTables& tables) {
    windOptions_->FillAlbedoList(tables);
}

// --- Common steps -----------------------------------------------------------

void MainWindow::HideAll() {
    monthSelector_->hide();
    fileDialog_->hide();
    picker_->hide();
    for (ChartPanel* panel : panels_) panel->hide();
    for (OptionPanel* panel : optionPanels_) panel->hide();
}

void MainWindow::NormalView() {
    zoom_->hide();
    fileDialog_->hide();
    picker_->hide();
    for (ChartPanel* panel : panels_) panel->show();
    // The month selector belongs to the rose of a loaded year.
    monthSelector_->setVisible(yearLoaded_);
    for (OptionPanel* panel : optionPanels_) panel->hide();
    // The toolbar stays hidden while FileIndex is 0.
    if (workspace_.State.FileIndex != 0) SetToolbarVisible(true);
}

void MainWindow::SetToolbarVisible(bool visible) {
    for (ToolbarButton* button : toolbar_) button->setVisible(visible);
}

void MainWindow::RepaintPanels() {
    for (ChartPanel* panel : panels_) panel->update();
}

QRect MainWindow::VisibleDeskArea() const {
    // The scroll bars' values are the desk offset of the viewport's top-left corner, so the
    // rectangle is in desk coordinates.
    return {QPoint(scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value()),
            scroll_->viewport()->size()};
}

void MainWindow::ShowInView(QWidget* panel) {
    // A widget with no entry in homes_ gets QPoint(0, 0) as its home. raise puts it above the
    // chart panels.
    panel->move(KeptInside(QRect(homes_.value(panel), panel->size()), VisibleDeskArea()).topLeft());
    panel->show();
    panel->raise();
}

void MainWindow::ShowMessage(QMessageBox::Icon icon, const std::string& text) {
    messages_({icon, kMessageTitle, DisplayText(text)});
}

void MainWindow::EnableYearControls(bool enabled) {
    for (QAction* action : yearActions_) action->setEnabled(enabled);
    for (OptionPanel* panel : optionPanels_) panel->ApplyButton()->setEnabled(enabled);
    // The wind options panel is not in optionPanels_, so its Apply button is set here.
    windOptions_->ApplyButton()->setEnabled(enabled);
    monthSelector_->setEnabled(enabled);
}

void MainWindow::ShowStartHints() {
    const std::array<const char*, 4> chartNames = {"Bioclimatic chart", "Monthly temperature and humidity",
                                                   "Wind rose", "Sun-path chart"};
    const QString howToLoad =
        "No weather year is loaded yet.\n\n"
        "File > Import file (Ctrl+O): open an EPW weather file,\n"
        "or drop an EPW file on the window.\n\n"
        "File > EPW database (Ctrl+D): a station of the built-in database.";
    for (int panel = 0; panel < 4; ++panel) {
        panels_[panel]->SetHint(QString(chartNames[panel]) + "\n\n" + howToLoad);
    }
}

void MainWindow::ShowLoadedYear() {
    yearLoaded_ = true;
    // An empty hint makes paintEvent stop after the image.
    for (ChartPanel* panel : panels_) panel->SetHint(QString());
    EnableYearControls(true);
    monthSelector_->show();
    bioclimaticOptions_->ShowElevation(workspace_.Year.Elevation);
    setWindowTitle(WindowTitleFor(&workspace_.Year));
    status_->setText(StatusLineFor(workspace_.Year, workspace_.State));
}

}  // namespace klimora
