#pragma once

#include <QImage>
#include <QLabel>

namespace klimora {

// The enlarged picture of one chart panel; a click on it asks to return
// to the four panels.
class ZoomView : public QLabel {
    Q_OBJECT

public:
    explicit ZoomView(QWidget* parent);

    // Shows a snapshot of a panel stretched over the given rectangle.
    void ShowSnapshot(const QImage& snapshot, const QRect& geometry);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace klimora
