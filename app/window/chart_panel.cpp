#include "app/window/chart_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace klimora {

ChartPanel::ChartPanel(const ChartCanvas& canvas, int index, QWidget* parent)
    : QWidget(parent), canvas_(canvas), index_(index) {
    setFixedSize(kChartPanelWidth, kChartPanelHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ChartPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.RetainedImage(), event->rect());
}

void ChartPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked(index_, event->position().toPoint());
    }
}

void ChartPanel::mouseMoveEvent(QMouseEvent* event) {
    emit Hovered(index_, event->position().toPoint());
}

}  // namespace klimora
