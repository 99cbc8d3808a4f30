#pragma once

#include <QMainWindow>
#include <memory>

#include "core/workspace.h"

namespace klimora {

// The one window of Klimora.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(Workspace& workspace, QWidget* parent = nullptr);

private:
    Workspace& workspace_;
};

}  // namespace klimora
