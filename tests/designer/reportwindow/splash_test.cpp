/*
 * Shows the about box and the timed splash window with a picture taken from a loaded module, and
 * checks what ends each of them. The about box runs inside ShowAboutBox, so its scripts are set up
 * beforehand; the splash window is shown by its constructor and goes by its timer.
 */
#include "designer/reportwindow/splash.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "platform/os/module.h"

#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

TEST(AboutBox, ShowsTheWholePictureUntilAKeyOrButtonIsPressed)
{
    const auto typing = Drive<tsSplashDlg>([](QDialog& box) {
        EXPECT_EQ(box.size(), QSize(480, 280));
        // The box sits 25 pixels above the middle of the screen.
        EXPECT_EQ(box.geometry().center(), box.screen()->geometry().center() - QPoint(0, 25));
        const QImage shown = box.grab().toImage();
        EXPECT_EQ(shown.pixel(0, 100), shown.pixel(479, 100)) << "the picture's border";
        SaveImage(shown, "about");
        // A modifier pressed alone is enough to close the box.
        Press(box, Qt::Key_Shift);
        EXPECT_FALSE(box.isVisible());
    });
    ShowAboutBox(nullptr);

    const auto clicking = Drive<tsSplashDlg>([](QDialog& box) {
        QTest::mouseClick(&box, Qt::RightButton);
        EXPECT_FALSE(box.isVisible());
    });
    ShowAboutBox(nullptr);
    // The picture's module must not stay loaded once the box has closed.
    EXPECT_FALSE(Module::FindLoaded("TS2S32.DLL"));
}

TEST(AboutBox, ReportsAWrongModuleButNotAMissingOne)
{
    ShowAboutBox(nullptr, "MISSING.DLL");
    ShowAboutBox(nullptr, "TS2ENG32.DLL");
    // Two calls, one message: the missing module is passed over silently.
    EXPECT_THAT(Prompted().Shown(), testing::ElementsAre("TS2ENG32.DLL found is the wrong version."));

    MyDIBMP picture;
    EXPECT_FALSE(picture.LoadDIBFromResource("OTHER", Module::Load("TS2S32.DLL")));
    EXPECT_FALSE(picture.LoadDIBFromResource("TS20S", Module::Load("TS2ENG32.DLL")));
    EXPECT_EQ(picture.Width(), 0);
}

TEST(SplashWindow, HidesItselfAfterSevenSeconds)
{
    tsSplashWindow splash(nullptr, Module::Load("TS2S32.DLL"));
    EXPECT_TRUE(splash.isVisible());
    auto* timer = splash.findChild<QTimer*>();
    // Read before start(0), which replaces the interval and spares the test the seven seconds.
    EXPECT_EQ(timer->interval(), 7000);
    timer->start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isHidden(); }));
}

} // namespace
} // namespace tessaly::test
