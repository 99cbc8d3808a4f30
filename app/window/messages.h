#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

namespace klimora {

// A message of the window: its icon, title and text.
struct ShellMessage {
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Title;
    QString Text;
};

// Shows a message; the window shows them as modal message boxes, tests
// record them instead.
using MessageSink = std::function<void(const ShellMessage&)>;

inline const QString kMessageTitle = QStringLiteral(" Klimora 1.0");
inline const QString kAboutTitle = QStringLiteral(" About Klimora");

// A message box with an OK button, modal over the parent.
MessageSink ModalMessageBoxes(QWidget* parent);

// The text of the About box.
QString AboutText();

// Message lines joined with carriage returns, made displayable.
QString DisplayText(const std::string& text);

}  // namespace klimora
