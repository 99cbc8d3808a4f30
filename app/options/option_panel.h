#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace klimora {

// An option panel of the window: a dark title bar across the top, the
// panel's own controls, and Apply and Cancel buttons at the bottom. The
// panel only reports the two buttons; the window decides what they do.
class OptionPanel : public QFrame {
    Q_OBJECT

public:
    OptionPanel(const QString& title, QSize size, QWidget* parent, const QString& acceptCaption = "Apply");

    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CancelButton() const { return cancel_; }

    static constexpr int kTitleHeight = 18;

signals:
    void Applied();
    void Cancelled();

private:
    QPushButton* apply_;
    QPushButton* cancel_;
};

// A label that reports clicks, for the captions that select their control.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace klimora
