/*
 * Runs the tests offscreen unless DMS_SHOW_TESTS is set; the platform must be chosen before
 * QApplication exists.
 */
#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DMS_SHOW_TESTS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
