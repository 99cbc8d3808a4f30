// The option panels of the main window: opening them, Apply and Cancel.
#include "app/window/main_window.h"
#include "app/window/wait_cursor.h"
#include "loaders/panel_redraws.h"

namespace klimora {

// Hides every view before showing the panel. For the bioclimatic panel SeasonCount is zeroed, then
// set to what SaveChecks returns. For the solar panel SaveOptions runs here and
// RestoreSavedOptions runs in CancelOptions, so Cancel goes back to the state saved at this point.
void MainWindow::OpenOptions(int panel) {
    HideAll();
    if (panel == ChartSet::kBioclimaticPanel) {
        workspace_.State.SeasonCount = 0;
        workspace_.State.SeasonCount = static_cast<std::int16_t>(bioclimaticOptions_->SaveChecks());
    }
    if (panel == ChartSet::kSolarPanel) solarOptions_->SaveOptions();
    ShowInView(optionPanels_[panel]);
}

// Unlike OpenOptions, this hides only the option panels, not the whole view, and does not zero
// SeasonCount first. The wind button shows windOptions_, which is not among optionPanels_, and
// returns before anything is saved.
void MainWindow::PressToolbarButton(int button) {
    for (OptionPanel* panel : optionPanels_) panel->hide();
    if (button == ChartSet::kWindRosePanel) {
        ShowInView(windOptions_);
        return;
    }
    windOptions_->hide();
    if (button == ChartSet::kBioclimaticPanel) {
        workspace_.State.SeasonCount = static_cast<std::int16_t>(bioclimaticOptions_->SaveChecks());
    }
    if (button == ChartSet::kSolarPanel) solarOptions_->SaveOptions();
    ShowInView(optionPanels_[button]);
}

void MainWindow::ConnectOptionPanels() {
    // Each lambda captures its own panel index by value, so one Apply handler and one Cancel
    // handler serve every panel in optionPanels_.
    for (int panel = 0; panel < kOptionPanelCount; ++panel) {
        connect(optionPanels_[panel], &OptionPanel::Applied, this, [this, panel] { ApplyOptions(panel); });
        connect(optionPanels_[panel], &OptionPanel::Cancelled, this, [this, panel] { CancelOptions(panel); });
    }
    connect(windOptions_, &OptionPanel::Applied, this, &MainWindow::ApplyWindOptions);
    // Cancelling the wind options only hides them; nothing is restored or redrawn.
    connect(windOptions_, &OptionPanel::Cancelled, windOptions_, &QWidget::hide);
    connect(bioclimaticOptions_, &BioclimaticOptionsPanel::ElevationChanged, this,
            &MainWindow::ChangeElevation);
    // Toggling the chart-only box writes SeasonCount at once, without waiting for Apply.
    connect(bioclimaticOptions_, &BioclimaticOptionsPanel::ChartOnlyToggled, this,
            [this](int checked) { workspace_.State.SeasonCount = static_cast<std::int16_t>(checked); });
}

void MainWindow::BindChartOptions() {
    // Periods run from 1 to kSeasonCount inclusive, so PeriodChecked is indexed from 1. These
    // bindings only store the choices in charts_; nothing is drawn until a redraw reads them.
    for (int period = 1; period <= kSeasonCount; ++period) {
        connect(bioclimaticOptions_->PeriodBox(period), &QCheckBox::toggled, this,
                [this, period](bool checked) { charts_.Bioclimatic.PeriodChecked[period] = checked; });
    }
    connect(monthlyOptions_, &MonthlyOptionsPanel::SelectionChanged, this,
            [this](PanelOneChart chart) { charts_.PanelOne = chart; });
    connect(windOptions_, &WindOptionsPanel::SelectionChanged, this,
            [this](PanelTwoChart chart) { charts_.PanelTwo = chart; });
    connect(windOptions_, &WindOptionsPanel::AlbedoChanged, this,
            [this](double albedo) { charts_.GroundAlbedo = albedo; });
    connect(monthlyOptions_->MapByTemperature(), &QCheckBox::toggled, this, [this](bool checked) {
        charts_.WorldMap.Colouring =
            checked ? StationColouring::AnnualMeanTemperature : StationColouring::LeadingStrategy;
    });
}

void MainWindow::ApplyOptions(int panel) {
    const WaitCursor wait;
    optionPanels_[panel]->hide();
    // Every Apply redraws the solar chart; the solar options' own Apply first
    // takes over the chosen half-year.
    if (panel == ChartSet::kSolarPanel) {
        ApplySolarOptions(workspace_, charts_);
        ShowChartResults();
    } else {
        RedrawSolarChart();
    }
    // Besides the solar chart, only the bioclimatic and monthly panels redraw their own chart; any
    // other index gets only the solar redraw.
    if (panel == ChartSet::kBioclimaticPanel) RedrawBioclimaticChart();
    if (panel == ChartSet::kMonthlyPanel) RedrawPanel1();
    // Applying from a view that hid the chart panels brings them back, unless the zoomed picture
    // is showing.
    ReturnToChartsIfHidden();
}

void MainWindow::CancelOptions(int panel) {
    const WaitCursor wait;
    AppState& state = workspace_.State;
    if (panel == ChartSet::kBioclimaticPanel) {
        state.SeasonCount = 0;
        state.SeasonCount = static_cast<std::int16_t>(bioclimaticOptions_->RestoreSavedChecks());
    }
    if (panel == ChartSet::kSolarPanel) solarOptions_->RestoreSavedOptions();
    // Cancel draws nothing: every chart stays as it was.
    optionPanels_[panel]->hide();
    ReturnToChartsIfHidden();
}

void MainWindow::ApplyWindOptions() {
    windOptions_->hide();
    // Only panel two is redrawn; unlike ApplyOptions, the solar chart is left as it is.
    RedrawPanel2();
}

void MainWindow::ChangeWindMonth(int month) {
    workspace_.State.WindMonth = static_cast<std::int16_t>(month);
    // While a load runs it sets the month itself and draws the rose once at
    // the end; otherwise every change shows the chosen month.
    if (!loading_) RedrawPanel2();
}

void MainWindow::ChangeElevation(int elevation) {
    // The year's elevation changes here, but no chart is redrawn; the new value shows at the next
    // redraw.
    SetElevation(workspace_.Year, elevation);
}

void MainWindow::ReturnToChartsIfHidden() {
    // The first chart panel stands for all of them. When it and the zoom view are both hidden, no
    // chart is on screen, so the normal view returns.
    if (panels_[0]->isHidden() && zoom_->isHidden()) NormalView();
}

}  // namespace klimora
