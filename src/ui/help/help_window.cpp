#include "ui/help/help_window.h"

#include "engine/support/texts/controls.h"
#include "platform/os/paths.h"
#include "ui/forms/nested_loop.h"
#include "ui/help/help_pages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <optional>

namespace tessaly {
namespace {

using namespace forms;

constexpr int pageMargin = 14;
constexpr double readingSize = 1.25; ///< of the dialog font

std::optional<QString> ReadHelpFile(const QString& name)
{
    QFile file(ResolvePath(HelpDirectory() + name));
    if (OpenToRead(file) != Opening::Opened)
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QString MissingPage(const QString& name)
{
    return QString("<title>%1</title><h1>%1</h1><p>%2</p>")
        .arg(tsLangString(Text::HelpPageMissingTitle).toHtmlEscaped(),
             tsLangString(Text::HelpPageMissing).arg(HelpDirectory() + name).toHtmlEscaped());
}

/// Shows the pages of the help folder, and nothing from anywhere else.
class PageBrowser : public QTextBrowser {
public:
    explicit PageBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        QFont reading = parent->font();
        reading.setPixelSize(qRound(reading.pixelSize() * readingSize));
        setFont(reading);
        document()->setDocumentMargin(pageMargin);
        document()->setDefaultStyleSheet(ReadHelpFile("help.css").value_or(QString()));
    }

    QVariant loadResource(int type, const QUrl& url) override
    {
        if (type != QTextDocument::HtmlResource)
            return {};
        // The link to the style sheet is for web browsers; Qt would wait for its end tag and hide the page.
        return ReadHelpFile(url.fileName())
            .value_or(MissingPage(url.fileName()))
            .remove(QRegularExpression("<link [^>]*>"));
    }

protected:
    /// A drag of the selected text runs its event loop in here.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        InNestedLoop([&] { QTextBrowser::mouseMoveEvent(event); });
    }
};

constexpr Control controls[] = {
    {"Pages", Custom<PageBrowser>, {4, 22, 412, 294}, GrowsWide | GrowsTall},
    {"BackBtn", Button, {4, 4, 50, 14}, Text::HelpBackButton, Disabled},
    {"ForwardBtn", Button, {58, 4, 50, 14}, Text::HelpForwardButton, Disabled},
    {"IndexBtn", Button, {112, 4, 50, 14}, Text::HelpIndexButton},
    {"CancelBtn", Button, {366, 4, 50, 14}, Text::Close, MovesRight},
};

} // namespace

constexpr FormTable tsHelpDialog{
    "tsHelpDialog", {420, 320}, Text::HelpViewerCaption, controls, helpOnHelpContext};

HelpWindow::HelpWindow() : DialogWindow(tsHelpDialog, nullptr)
{
    setParent(nullptr, Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    WhenClicked("BackBtn", [this] { Pages().backward(); });
    WhenClicked("ForwardBtn", [this] { Pages().forward(); });
    WhenClicked("IndexBtn", [this] { ShowTopic(helpIndexContext); });
    connect(&Pages(), &QTextBrowser::historyChanged, this, [this] { OnPageChanged(); });
}

void HelpWindow::ShowTopic(const QString& context, const QString& part)
{
    QUrl page(HelpPageName(context));
    if (!part.isEmpty())
        page.setFragment(part);
    Pages().setSource(page, QTextDocument::HtmlResource);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // The page is laid out anew for the width that it is shown at.
    if (!part.isEmpty()) {
        Pages().scrollToAnchor(part);
    }
    FollowModalWindow();
    raise();
    activateWindow();
    Focus("Pages");
}

bool HelpWindow::IsClosed() const
{
    const QWindow* shown = windowHandle();
    return isHidden() || !shown ||
           (wasOnScreen_ && !shown->isExposed() && !(windowState() & Qt::WindowMinimized));
}

bool HelpWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        QTimer::singleShot(0, this, [this] { FollowModalWindow(); });
    if (event->type() == QEvent::Show && windowHandle()) {
        wasOnScreen_ = false;
        windowHandle()->installEventFilter(this);
    }
    return DialogWindow::event(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        wasOnScreen_ = true;
    return DialogWindow::eventFilter(watched, event);
}

QTextBrowser& HelpWindow::Pages() const
{
    return Get<QTextBrowser>("Pages");
}

void HelpWindow::OnPageChanged()
{
    Enable("BackBtn", Pages().isBackwardAvailable());
    Enable("ForwardBtn", Pages().isForwardAvailable());
}

/// Qt lets only a modal window and its dependants have input. As a transient of that window the viewer counts
/// as one, without being destroyed with it as a child would be.
void HelpWindow::FollowModalWindow()
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!windowHandle())
        return;
    windowHandle()->setTransientParent(modal);
    disconnect(modalWindowCloses_);
    if (modal) {
        modalWindowCloses_ = connect(modal, &QWindow::visibleChanged, this, [this] {
            QTimer::singleShot(0, this, [this] { FollowModalWindow(); });
        });
    }
}

} // namespace tessaly
