#include <QApplication>
#include <memory>

#include "app/main_window.h"
#include "data/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::StartUp(*workspace);
    klimora::MainWindow window(*workspace);
    window.showMaximized();
    return QApplication::exec();
}
