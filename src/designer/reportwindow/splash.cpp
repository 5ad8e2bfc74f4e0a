/*
 * Draws a picture from a companion module in two frameless windows, a dialog that ends on a key or
 * mouse button and a start window that hides by timer. Both load the picture in their constructor,
 * take their size from it and paint it from their own copy, so the module is needed only during
 * construction. ShowAboutBox loads and checks the module before it builds the dialog.
 */
#include "designer/reportwindow/splash.h"

#include "engine/support/messages.h"
#include "platform/os/module.h"
#include "ui/forms/dialog_window.h"
#include "ui/forms/nested_loop.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstddef>

namespace tessaly {
namespace {

constexpr char productPicture[] = "TS20S";
constexpr std::chrono::seconds splashTime{7};

/// Gives a window the picture's size, a little above the middle of its owner's screen.
void FitTo(QWidget& window, const MyDIBMP& picture)
{
    // On a screen of 1920 by 1080, a picture of 400 by 300 leaves 1520 by 780 to spare and goes to
    // 760, 365.
    constexpr int lift = 25;
    // A window without any area would never get the key that closes it.
    const QSize size = QSize(picture.Width(), picture.Height()).expandedTo({1, 1});
    const QRect screen = (window.parentWidget() ? window.parentWidget() : &window)->screen()->geometry();
    const QSize spare = screen.size() - size;
    window.setFixedSize(size);
    window.move(screen.topLeft() + QPoint(spare.width() / 2, spare.height() / 2 - lift));
}

} // namespace

bool MyDIBMP::LoadDIBFromResource(const QString& name, const Module& module)
{
    // Cleared first, so that a failed load does not leave the previous picture.
    image_ = {};
    const auto load = module.Entry<const char*(const char*, std::size_t*)>("tsLoadPicture");
    std::size_t size = 0;
    const char* bytes = load ? load(qUtf8Printable(name), &size) : nullptr;
    if (!bytes)
        return false;

    // QByteArray copies the bytes, so nothing here refers to the module's memory afterwards.
    QBuffer file;
    file.setData(QByteArray(bytes, static_cast<qsizetype>(size)));
    QImageReader reader(&file);
    // At a ratio of 1.5, a picture of 400 by 300 is read at 600 by 450 and then marked with the
    // ratio, so it still measures 400 by 300 in the window's units and stays sharp.
    const qreal ratio = qGuiApp->devicePixelRatio();
    reader.setScaledSize(reader.size() * ratio);
    image_ = reader.read();
    image_.setDevicePixelRatio(ratio);
    return !image_.isNull();
}

void MyDIBMP::DrawDIB(QPainter& painter) const
{
    painter.drawImage(QPoint(), image_);
}

tsSplashDlg::tsSplashDlg(QWidget* owner, const Module& companion)
    : QDialog(OwnerWindow(owner), Qt::Dialog | Qt::FramelessWindowHint)
{
    // Only task bars and screen readers show it.
    setWindowTitle("Tessaly");
    picture_.LoadDIBFromResource(productPicture, companion);
    FitTo(*this, picture_);
}

void tsSplashDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.DrawDIB(painter);
}

void tsSplashDlg::keyPressEvent(QKeyEvent*)
{
    reject();
}

void tsSplashDlg::mousePressEvent(QMouseEvent*)
{
    reject();
}

tsSplashWindow::tsSplashWindow(QWidget* owner, const Module& companion) : QWidget(owner, Qt::SplashScreen)
{
    picture_.LoadDIBFromResource(productPicture, companion);
    FitTo(*this, picture_);
    show();

    // The timer is a child of the window and goes with it, so it cannot fire on a destroyed one.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->callOnTimeout(this, &QWidget::hide);
    timer->start(splashTime);
}

void tsSplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.DrawDIB(painter);
}

void ShowAboutBox(QWidget* owner, const QString& companionName)
{
    const Module companion = Module::Load(companionName);
    // The export serves as the mark of the right module. A module that loads without it is
    // reported; one that does not load is passed over in silence.
    if (companion.Exports("TS28S32"))
        InNestedLoop([&] { return tsSplashDlg(owner, companion).exec(); });
    else if (companion)
        ErrorMsg(owner, "Error", companionName + " found is the wrong version.");
}

} // namespace tessaly
