// From nothing to the window on screen with its empty panels painted, as one
// whole process: what a user waits for after starting Klimora.
// scripts/bench.sh times fresh processes of it; the in-process benchmark
// BM_StartUpToFirstPaintedWindow repeats it warm.
#include <QApplication>
#include <memory>

#include "app/window/main_window.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto workspace = std::make_unique<klimora::Workspace>();
    klimora::MainWindow window(*workspace);
    window.resize(1400, 900);
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    return 0;
}
