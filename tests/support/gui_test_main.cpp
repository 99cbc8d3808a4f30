#include <gtest/gtest.h>
#include <QApplication>

// Every test program runs inside a (headless) QApplication, so charts can
// draw text and the shell's widgets can be built.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
