#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <memory>

#include "app/window/main_window.h"
#include "data/library_messages.h"

int main(int argc, char* argv[]) {
    klimora::SilenceLibraryMessages();
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Klimora");
    QApplication::setApplicationName("Klimora");
    klimora::KeepQtSettingsUnwritten();
    // Scroll bar handles in mid grey, so that they stand out from their
    // light groove.
    QPalette scrollBars = QApplication::palette("QScrollBar");
    scrollBars.setColor(QPalette::Button, QColor(160, 160, 160));
    QApplication::setPalette(scrollBars, "QScrollBar");
    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::MainWindow window(*workspace);
    // The window fills the screen also where no window manager maximises it.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    // "klimora FILE.epw" opens the file (as a file manager does); without
    // one, the year used last is opened again.
    window.OpenAtStart(QApplication::arguments().mid(1));
    return QApplication::exec();
}
