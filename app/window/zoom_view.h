#pragma once

#include <QImage>
#include <QWidget>

namespace klimora {

// The enlarged picture of one chart panel; a click on it asks to return
// to the four panels.
class ZoomView : public QWidget {
    Q_OBJECT

public:
    explicit ZoomView(QWidget* parent);

    // Shows a snapshot of a panel stretched over the given rectangle.
    void ShowSnapshot(const QImage& snapshot, const QRect& geometry);
    const QImage& Snapshot() const { return snapshot_; }

signals:
    void Clicked();

protected:
    // Each chart pixel becomes a block of whole screen pixels, never a blend
    // of its neighbours.
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage snapshot_;
};

}  // namespace klimora
