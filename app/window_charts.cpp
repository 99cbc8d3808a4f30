// The window's chart redraws: each clears or draws its chart panel through
// the chart modules and repaints the panel's widget.
#include "app/main_window.h"

namespace klimora {

void MainWindow::RedrawBioclimaticChart() {
    panels_[ChartSet::kBioclimaticPanel]->update();
}

void MainWindow::RedrawPanel1() {
    charts_.Panels[ChartSet::kMonthlyPanel].Cls();
    panels_[ChartSet::kMonthlyPanel]->update();
}

void MainWindow::RedrawWindRose() {
    panels_[ChartSet::kWindRosePanel]->update();
}

void MainWindow::RedrawSolarChart() {
    workspace_.State.PanelIdx = ChartSet::kSolarPanel;
    charts_.Panels[ChartSet::kSolarPanel].Cls();
    panels_[ChartSet::kSolarPanel]->update();
}

void MainWindow::DrawSolarOverlayOnly() {
    panels_[ChartSet::kSolarPanel]->update();
}

}  // namespace klimora
