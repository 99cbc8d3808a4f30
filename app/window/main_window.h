#pragma once

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <array>

#include "app/dialogs/epw_file_dialog.h"
#include "app/dialogs/station_picker.h"
#include "app/options/bioclimatic_options_panel.h"
#include "app/options/monthly_options_panel.h"
#include "app/options/solar_options_panel.h"
#include "app/options/wind_options_panel.h"
#include "app/window/chart_panel.h"
#include "app/window/messages.h"
#include "app/window/recent_sources.h"
#include "app/window/toolbar_button.h"
#include "app/window/window_layout.h"
#include "app/window/zoom_view.h"
#include "core/workspace.h"
#include "data/startup.h"
#include "loaders/chart_set.h"

namespace klimora {

// The one window of Klimora: four chart panels in a 2 x 2 grid, the
// toolbar buttons that open the charts' options, the option panels, the
// station picker and the file dialog. Building it runs the start-up of the
// workspace with the window's own steps.
class MainWindow : public QMainWindow, private WindowStartUpSteps {
    Q_OBJECT

public:
    static constexpr int kOptionPanelCount = 4;

    explicit MainWindow(Workspace& workspace, QWidget* parent = nullptr);

    // Where messages go; modal message boxes unless replaced.
    void SetMessageSink(MessageSink sink) { messages_ = std::move(sink); }

    const ChartSet& Charts() const { return charts_; }
    const WindowLayout& Layout() const { return layout_; }
    ChartPanel* Panel(int index) const { return panels_[index]; }
    ToolbarButton* ToolbarButtonAt(int index) const { return toolbar_[index]; }
    OptionPanel* OptionPanelAt(int index) const { return optionPanels_[index]; }
    BioclimaticOptionsPanel* BioclimaticOptions() const { return bioclimaticOptions_; }
    MonthlyOptionsPanel* MonthlyOptions() const { return monthlyOptions_; }
    SolarOptionsPanel* SolarOptions() const { return solarOptions_; }
    WindOptionsPanel* WindOptions() const { return windOptions_; }
    StationPicker* Picker() const { return picker_; }
    EpwFileDialog* FileDialog() const { return fileDialog_; }
    ZoomView* Zoom() const { return zoom_; }
    QScrollBar* MonthSelector() const { return monthSelector_; }
    QMenu* RecentMenu() const { return recentMenu_; }
    QLabel* StatusLine() const { return status_; }
    // The menu actions that need a loaded year (copying and saving charts).
    const QList<QAction*>& YearActions() const { return yearActions_; }

    // Menu and button actions, also driven by tests.
    void OpenStationPicker();
    void OpenFileDialog();
    void OpenOptions(int panel);
    void PressToolbarButton(int button);
    void CopyToClipboard(int panel);
    void SavePanelAs(int panel, const QString& path);
    void ShowAbout();

    // Loading a year without the dialogs: a weather file by its path (the
    // command line, a dropped file, Open Recent) or a database station by
    // its number. A year that cannot be loaded is reported and the loaded
    // one stays.
    void OpenFile(const QString& path);
    void OpenStation(int station);
    // At start: the files named on the command line (the first of them),
    // else the year loaded last when it is still there, else nothing.
    void OpenAtStart(const QStringList& files);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Start-up steps of the window.
    void PresetOptions() override;
    void PresetFileDialog() override;
    void LayOutPanels(ConstantTables& tables) override;
    void CreateToolbar() override;
    void PresetStationPicker() override;
    void FillAlbedoList(const ConstantTables& tables) override;

    void BuildDesk();
    void BuildMenus();
    void AddCopyMenu();
    void ConnectOptionPanels();
    void ConnectLoaders();
    void BindChartOptions();

    // Common steps of the handlers.
    void HideAll();
    void NormalView();
    void SetToolbarVisible(bool visible);
    void RepaintPanels();
    // The part of the desk the scroll area shows.
    QRect VisibleDeskArea() const;
    // Shows a panel or dialog at its place on the desk, moved into the
    // visible part when the desk is scrolled or the window small, on top.
    void ShowInView(QWidget* panel);
    void ShowMessage(QMessageBox::Icon icon, const std::string& text);
    // Enables what needs a loaded year: copying, saving, Apply of the
    // option panels and the month selector.
    void EnableYearControls(bool enabled);
    void ShowStartHints();
    // After every successful load: the title, the status line, the controls
    // of a loaded year.
    void ShowLoadedYear();

    // Option panels.
    void ApplyOptions(int panel);
    void CancelOptions(int panel);
    void ApplyWindOptions();
    void ChangeWindMonth(int month);
    void ChangeElevation(int elevation);
    void ReturnToChartsIfHidden();

    // Chart redraws.
    void RedrawBioclimaticChart();
    void RedrawPanel1();
    void RedrawPanel2();
    void RedrawSolarChart();
    // The station under the mouse on the world map: its tooltip and a
    // pointing cursor.
    void HoverPanel(int panel, QPoint position);
    // Brings the controls that charts move up to date and repaints the panels.
    void ShowChartResults();

    // Enlarging a chart.
    void ClickPanel(int panel, QPoint position);
    void ZoomStep();
    void ReturnFromZoom();
    // Escape: leaves the enlarged chart, or cancels the open panel or dialog.
    void Escape();
    // The chart under the mouse, else the one clicked last (0 before any).
    int ChartToCopy() const;

    // Loading a year.
    void ChooseFile(int position, const QString& name);
    void AcceptFileDialog();
    void LoadChosenFile();
    void LoadStation();
    bool LoadDatabaseStation(int station);
    void OpenRecent(const RecentSource& source);
    bool StillThere(const RecentSource& source) const;
    void FillRecentMenu();
    void ReturnFromLoadingPanel();

    Workspace& workspace_;
    ChartSet charts_;
    MessageSink messages_;
    WindowLayout layout_;
    bool loading_ = false;
    bool yearLoaded_ = false;
    RecentSources recent_;

    QScrollArea* scroll_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    int lastClickedPanel_ = 0;
    QWidget* desk_ = nullptr;
    std::array<ChartPanel*, 4> panels_{};
    QScrollBar* monthSelector_ = nullptr;
    QLabel* status_ = nullptr;
    QList<QAction*> yearActions_;
    // Where each option panel and dialog stands when the desk is not scrolled.
    QHash<QWidget*, QPoint> homes_;
    std::array<ToolbarButton*, 4> toolbar_{};
    BioclimaticOptionsPanel* bioclimaticOptions_ = nullptr;
    MonthlyOptionsPanel* monthlyOptions_ = nullptr;
    WindMenuOptionsPanel* windMenuOptions_ = nullptr;
    SolarOptionsPanel* solarOptions_ = nullptr;
    WindOptionsPanel* windOptions_ = nullptr;
    std::array<OptionPanel*, kOptionPanelCount> optionPanels_{};
    StationPicker* picker_ = nullptr;
    EpwFileDialog* fileDialog_ = nullptr;
    ZoomView* zoom_ = nullptr;
};

}  // namespace klimora
