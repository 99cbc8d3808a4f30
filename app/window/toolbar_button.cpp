/*
 * A label that shows one of two resource pictures, picked by the button's index. A left press
 * shows the pressed picture and emits Pressed with the index; any release shows the normal picture
 * again.
 */
#include "app/window/toolbar_button.h"

#include <QMouseEvent>

#include "app/window/window_layout.h"

namespace klimora {

ToolbarButton::ToolbarButton(int index, QWidget* parent)
    : QLabel(parent),
      index_(index),
      normal_(QString(":/shell/toolbar_%1_normal.png").arg(index)),
      pressed_(QString(":/shell/toolbar_%1_pressed.png").arg(index)) {
    setFixedSize(WindowLayout::kToolbarButtonWidth, WindowLayout::kToolbarButtonHeight);
    setCursor(Qt::PointingHandCursor);
    ShowPicture(false);
    // Starts hidden; the window shows it.
    hide();
}

void ToolbarButton::ShowPicture(bool pressed) {
    pressedShown_ = pressed;
    setPixmap(pressed ? pressed_ : normal_);
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
    // Other mouse buttons are ignored on press, but any release still restores the normal picture.
    if (event->button() != Qt::LeftButton) return;
    ShowPicture(true);
    emit Pressed(index_);
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* /*event*/) {
    ShowPicture(false);
}

}  // namespace klimora
