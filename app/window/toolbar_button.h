#pragma once

#include <QLabel>
#include <QPixmap>

namespace klimora {

// A picture button beside the chart panels: pressing shows its pressed
// picture and reports the press; releasing shows the normal picture again.
class ToolbarButton : public QLabel {
    Q_OBJECT

public:
    ToolbarButton(int index, QWidget* parent);

    bool ShowsPressedPicture() const { return pressedShown_; }

signals:
    void Pressed(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPicture(bool pressed);

    int index_;
    QPixmap normal_;
    QPixmap pressed_;
    bool pressedShown_ = false;
};

}  // namespace klimora
