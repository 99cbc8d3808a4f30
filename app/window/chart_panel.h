#pragma once

#include <QWidget>

#include "charts/canvas/chart_canvas.h"

namespace klimora {

// Shows one chart canvas of the chart set at its own size. The canvas is
// drawn by the charts; the widget only paints its retained image, the hint
// of an empty panel over it, and reports clicks and the mouse's moves, with
// the position in the panel.
class ChartPanel : public QWidget {
    Q_OBJECT

public:
    ChartPanel(const ChartCanvas& canvas, int index, QWidget* parent);

    int Index() const { return index_; }
    // Text shown centred over the panel, as long as it is not empty.
    void SetHint(const QString& hint);
    const QString& Hint() const { return hint_; }

signals:
    void Clicked(int index, QPoint position);
    void Hovered(int index, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const ChartCanvas& canvas_;
    int index_;
    QString hint_;
};

}  // namespace klimora
