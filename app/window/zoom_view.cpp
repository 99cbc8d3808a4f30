#include "app/window/zoom_view.h"

#include <QMouseEvent>
#include <QPixmap>

namespace klimora {

ZoomView::ZoomView(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    hide();
}

void ZoomView::ShowSnapshot(const QImage& snapshot, const QRect& geometry) {
    setPixmap(QPixmap::fromImage(snapshot));
    setGeometry(geometry);
    raise();
    show();
}

void ZoomView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace klimora
