#include "support/QuietScreen.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // A home of its own gives every test an empty Documents folder and keeps the developer's untouched.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("BRELINDA_TEST_PLATFORM", "offscreen").toLocal8Bit());

    qInstallMessageHandler(logUnlessAboutTheScreen);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
