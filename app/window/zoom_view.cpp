/*
 * A hidden widget that stretches its stored panel snapshot over its whole rectangle when shown,
 * and emits Clicked when the left button is released over it.
 */
#include "app/window/zoom_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace klimora {

ZoomView::ZoomView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void ZoomView::ShowSnapshot(const QImage& snapshot, const QRect& geometry) {
    snapshot_ = snapshot;
    setGeometry(geometry);
    update();
    // Raised before showing, so the picture lies above sibling widgets such as the panels.
    raise();
    show();
}

void ZoomView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), snapshot_);
}

void ZoomView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace klimora
