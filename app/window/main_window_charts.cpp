// The window's chart redraws: each draws its chart panel through the
// loaders' redraw steps and repaints the panel's widget.
#include <QToolTip>

#include "app/window/main_window.h"
#include "charts/world/map_stations.h"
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

void MainWindow::HoverPanel(int panel, QPoint position) {
    const int station = MapStationAt(workspace_, charts_, panel, position);
    ChartPanel* widget = panels_[panel];
    if (station == 0) {
        widget->unsetCursor();
        if (panel == ChartSet::kMonthlyPanel) QToolTip::hideText();
        return;
    }
    widget->setCursor(Qt::PointingHandCursor);
    // The tooltip goes once the mouse leaves the dot's hit area.
    const int reach = static_cast<int>(kStationHitRadius);
    QToolTip::showText(widget->mapToGlobal(position), StationTooltip(workspace_, station), widget,
                       QRect(position - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)));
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
