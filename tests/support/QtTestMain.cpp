#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Real widgets, no screen: they paint into memory like on any desktop.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
