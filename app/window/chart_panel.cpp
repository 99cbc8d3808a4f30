/*
 * Displays one chart canvas at the fixed panel size. It paints only the canvas's retained image
 * plus an optional hint text over it. Mouse releases and moves are passed on as signals that carry
 * the panel's index and the position in panel coordinates.
 */
#include "app/window/chart_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace klimora {

ChartPanel::ChartPanel(const ChartCanvas& canvas, int index, QWidget* parent)
    : QWidget(parent), canvas_(canvas), index_(index) {
    setFixedSize(kChartPanelWidth, kChartPanelHeight);
    // The canvas image covers every pixel, so Qt can skip erasing the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking delivers moves with no button held, which the hover signal needs.
    setMouseTracking(true);
}

void ChartPanel::SetHint(const QString& hint) {
    hint_ = hint;
    update();
}

void ChartPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // On a scaled screen every chart pixel becomes a block of whole device
    // pixels, never a blend of its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the exposed rectangle is copied, and it uses the same rectangle in the image because
    // the image and the widget share coordinates.
    painter.drawImage(event->rect(), canvas_.RetainedImage(), event->rect());
    if (hint_.isEmpty()) return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, hint_);
}

void ChartPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the panel, after dragging off it, is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked(index_, event->position().toPoint());
    }
}

void ChartPanel::mouseMoveEvent(QMouseEvent* event) {
    emit Hovered(index_, event->position().toPoint());
}

}  // namespace klimora
