// The window's chart redraws: each draws its chart panel through the
// loaders' redraw steps and repaints the panel's widget.
#include "app/window/main_window.h"
#include "loaders/bioclimatic_redraw.h"
#include "loaders/panel_redraws.h"

namespace klimora {

void MainWindow::RedrawBioclimaticChart() {
    ApplyBioclimaticOptions(workspace_, charts_);
    panels_[ChartSet::kBioclimaticPanel]->update();
}

void MainWindow::RedrawPanel1() {
    charts_.Panels[ChartSet::kMonthlyPanel].Cls();
    DrawPanelOne(workspace_, charts_);
    panels_[ChartSet::kMonthlyPanel]->update();
}

void MainWindow::RedrawPanel2() {
    charts_.WindRose.MonthSelector = static_cast<std::int16_t>(monthSelector_->value());
    DrawPanelTwo(workspace_, charts_);
    panels_[ChartSet::kWindRosePanel]->update();
}

void MainWindow::RedrawSolarChart() {
    RedrawSolarPanel(workspace_, charts_);
    ShowChartResults();
}

void MainWindow::ShowChartResults() {
    // The charts may move the legend range and the month selector.
    solarOptions_->ShowOptions();
    loading_ = true;
    monthSelector_->setValue(charts_.WindRose.MonthSelector);
    loading_ = false;
    RepaintPanels();
}

}  // namespace klimora
