/*
 * Builds the one main window over the workspace and titles it.
 */
#include "app/main_window.h"

namespace klimora {

MainWindow::MainWindow(Workspace& workspace, QWidget* parent) : QMainWindow(parent), workspace_(workspace) {
    setWindowTitle("Klimora  -  Beta Version");
}

}  // namespace klimora
