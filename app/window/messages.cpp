/*
 * Provides the window's message output: a sink that shows each message as a modal box with an OK
 * button, the About text, and the conversion of carriage-return-joined text into line-feed lines.
 */
#include "app/window/messages.h"

namespace klimora {

MessageSink ModalMessageBoxes(QWidget* parent) {
    // The parent is captured as a pointer and used on every call; exec blocks until the box is
    // closed.
    return [parent](const ShellMessage& message) {
        QMessageBox box(message.Icon, message.Title, message.Text, QMessageBox::Ok, parent);
        box.exec();
    };
}

QString AboutText() {
    const char* const lines[] = {"This software plots some of the information contained in",
                                 "EnergyPlus weather files (EPW). It contains a worldwide",
                                 "files database. To allow compression of the large amount",
                                 "of information, part of the data is estimated by the pro-",
                                 "gram itself, and therefore could lead to distortions of the",
                                 "original information."};
    QString text;
    // Each line, the last included, ends with a line feed, character 10.
    for (const char* line : lines) text += QString(line) + QChar(10);
    return text;
}

QString DisplayText(const std::string& text) {
    // Lines are joined with carriage returns; a message box breaks lines at
    // line feeds.
    return QString::fromStdString(text).replace(QChar(13), QChar(10));
}

}  // namespace klimora
