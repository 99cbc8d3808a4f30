/*
 * Draws the common frame of the option panels, with a title bar and two centred buttons, and a
 * label that turns a left-button release into a Clicked signal.
 */
#include "app/options/option_panel.h"

#include <QMouseEvent>

namespace klimora {
namespace {

constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 23;
constexpr int kButtonMargin = 8;

QLabel* MakeTitleBar(const QString& title, int width, QWidget* parent) {
    auto* bar = new QLabel(title, parent);
    bar->setObjectName("titleBar");
    bar->setAlignment(Qt::AlignCenter);
    bar->setGeometry(0, 0, width, OptionPanel::kTitleHeight);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    // The title text takes the palette's highlighted-text colour against the dark grey bar.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    bar->setPalette(palette);
    return bar;
}

}  // namespace

OptionPanel::OptionPanel(const QString& title, QSize size, QWidget* parent, const QString& acceptCaption)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setFixedSize(size);
    MakeTitleBar(title, size.width(), this);
    // The buttons sit 8 pixels above the bottom edge and 8 pixels apart around the centre. For a
    // width of 289 the centre is 144, the accept button starts at 67 and Cancel at 148.
    const int top = size.height() - kButtonHeight - kButtonMargin;
    const int centre = size.width() / 2;
    apply_ = new QPushButton(acceptCaption, this);
    apply_->setGeometry(centre - kButtonWidth - kButtonMargin / 2, top, kButtonWidth, kButtonHeight);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setGeometry(centre + kButtonMargin / 2, top, kButtonWidth, kButtonHeight);
    connect(apply_, &QPushButton::clicked, this, &OptionPanel::Applied);
    connect(cancel_, &QPushButton::clicked, this, &OptionPanel::Cancelled);
    // Panels start hidden until their owner shows them.
    hide();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit Clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace klimora
