#include "api/startup.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    // Tests show nothing on the desktop unless TESSALY_TEST_PLATFORM names a platform such as "xcb".
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TESSALY_TEST_PLATFORM", "offscreen").toLatin1());

    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    tessaly::StartUp();
    return RUN_ALL_TESTS();
}
