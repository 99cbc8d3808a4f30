#include <QApplication>
#include <QScreen>
#include <memory>

#include "app/window/main_window.h"
#include "data/library_messages.h"

int main(int argc, char* argv[]) {
    klimora::SilenceLibraryMessages();
    QApplication application(argc, argv);
    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::MainWindow window(*workspace);
    // The window fills the screen also where no window manager maximises it.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
