// Lets a test see what the real host shows. It is loaded as a function library, changes nothing, and answers
// each line on standard input with a line of the `ScreenState`. A line that is not empty names a file for a
// screenshot.

#include "designer/designsurface/band_bar.h"
#include "designer/designsurface/design_canvas.h"
#include "designer/designsurface/in_place_edit.h"
#include "designer/designsurface/section_designer.h"
#include "designer/designsurface/tab_bar.h"
#include "designer/reportwindow/report_window.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "engine/expressions/function_table.h"
#include "engine/model/band.h"
#include "engine/model/section.h"
#include "harness/page_records.h"
#include "harness/screen_state.h"
#include "ui/forms/nested_loop.h"
#include "ui/preview/page_view.h"
#include "ui/preview/print_preview_dlg.h"
#include "ui/preview/print_preview_mdi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

#include <algorithm>
#include <iostream>
#include <string>

#include <unistd.h>

namespace tessaly::test {
namespace {

// Only the origin is mapped. The area must be in the coordinates of the widget passed with it.
QRect OnScreen(const QWidget& widget, const QRect& area)
{
    return {widget.mapToGlobal(area.topLeft()), area.size()};
}

// The caption is taken by value because it is stripped to the plain words a test looks for: "&Save
// as..." becomes "Save as". Of two targets with the same caption, the one added later stays.
void AddTarget(ScreenState& state, QString caption, const QWidget& widget, const QRect& area)
{
    if (!caption.isEmpty() && !area.isEmpty())
        state.targets[caption.remove(u'&').remove("...")] = OnScreen(widget, area);
}

// QMenuBar and QMenu both have actionGeometry, but share no base class that declares it, so the
// type is a parameter. Separators have no text and are dropped by AddTarget.
template <class Menu>
void AddEntries(ScreenState& state, const QWidget& widget)
{
    if (const auto* menu = qobject_cast<const Menu*>(&widget)) {
        for (QAction* entry : menu->actions()) {
            if (entry->isEnabled())
                AddTarget(state, entry->text(), widget, menu->actionGeometry(entry));
        }
    }
}

// Walks down the widget tree and notes every place a test may want to click, first under the
// object name and then under the visible captions. A button can therefore be found by either.
void AddTargets(ScreenState& state, const QWidget& widget)
{
    AddTarget(state, widget.objectName(), widget, widget.rect());
    AddEntries<QMenuBar>(state, widget);
    AddEntries<QMenu>(state, widget);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        AddTarget(state, button->text(), widget, widget.rect());
    // An item's rectangle is relative to the viewport and not to the list with its frame, so the
    // viewport is what gets mapped.
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        for (int row = 0; row < list->count(); ++row)
            AddTarget(state, list->item(row)->text(), *list->viewport(),
                      list->visualItemRect(list->item(row)));
    }

    // Direct children are enough, since the call repeats itself for each. Skipping a hidden or
    // disabled part also skips everything inside it, and children that are windows of their own
    // are left out.
    for (const QWidget* part : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* child = qobject_cast<const QMdiSubWindow*>(part);
        // Document windows may cover each other while all count as visible. Only the current one
        // is entered, or a caption could lead to a place behind it.
        const bool inBackground = child && child != child->mdiArea()->currentSubWindow();
        if (part->isVisible() && part->isEnabled() && !part->isWindow() && !inBackground)
            AddTargets(state, *part);
    }
}

// Objects that are neither a field nor a text have an empty string here.
QString TextOf(const tsRectangle& object)
{
    if (const auto* field = dynamic_cast<const tsField*>(&object))
        return field->Expression;
    const auto* text = dynamic_cast<const tsText*>(&object);
    return text ? text->TextValue : QString();
}

// Adds the bands, objects and tabs of the section on the canvas; while there is no current
// section, nothing is added.
void AddSection(ScreenState& state, const ReportWindow& window)
{
    DesignCanvas& canvas = window.Canvas();
    const SectionDesigner* designer = canvas.Current();
    if (!designer)
        return;
    // Goes from section coordinates to the canvas with XlateObjBB2CV, and from there to the
    // screen.
    const auto place = [&](const BoundingBox& box) { return OnScreen(canvas, designer->XlateObjBB2CV(box)); };
    const int barMiddle = OnScreen(window.BandBar(), window.BandBar().rect()).center().x();

    for (const auto& band : designer->Section().Bands()) {
        const QRect area = place({0, band->nCanvasTop, band->oOwner.LogPaperWidth(), band->nCanvasHeight});
        // Only the height on the screen is wanted, so a box of one by one will do. Together with
        // barMiddle it gives a point in the band bar, level with the middle of the band's caption
        // strip.
        const int stripMiddle = place({0, band->nPosition - captionStripHeight / 2, 1, 1}).y();
        state.bands << ShownBand{band->cCaption, area, {barMiddle, stripMiddle}};
        for (const auto& object : band->aObjList) {
            state.objects << ShownObject{object->ObjType(), band->cCaption, place(object->oBoundingBox),
                                         TextOf(*object), object->Selected};
        }
    }
    for (const QRect& tab : window.TabBar().Tabs())
        state.tabs << OnScreen(window.TabBar(), tab);
    state.editingText = canvas.Edit().EditedText() != nullptr;
}

// Takes the wait cursor as the sign that the view is still at work. A view without a page yields
// no texts.
void AddPage(ScreenState& state, const PageView& view)
{
    state.paper = OnScreen(view, view.Layout().Paper().toRect());
    state.pageBusy = view.cursor().shape() == Qt::WaitCursor;
    for (const QString& text : view.Page() ? TextsOf(*view.Page()) : QStringList())
        state.pageTexts << text.trimmed();
}

// Asks for the current child and not the active one, because Qt reports no active child while
// another window, such as a dialog, is active. The answer is null without an MDI area or an open
// child.
QMdiSubWindow* ActiveChild()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* area = window->findChild<QMdiArea*>())
            return area->currentSubWindow();
    }
    return nullptr;
}

/// A tool window of the modal one, or one that follows it, as the help viewer does, and so takes input.
bool IsToolOf(const QWidget& window, const QWidget* owner)
{
    // A widget has no window handle until its native window is created, so it may be null here.
    const QWindow* shown = window.windowHandle();
    return (window.windowType() == Qt::Tool && window.parentWidget() == owner) ||
           (shown && owner && shown->transientParent() == owner->windowHandle());
}

// Belongs to the application object, which deletes it at the end. Two things drive it: the event
// filter keeps the last pointer position, and the notifier on standard input starts an answer. As
// the notifier works through the event loop, answers also come while a modal dialog runs its own
// loop.
class Probe : public QObject {
public:
    Probe() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(&requests_, &QSocketNotifier::activated, this, [this] { Answer(); });
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt passes a mouse event to the native window first and then to widgets, so looking at
        // windows alone takes it once. The second condition makes the cast valid.
        if (watched->isWindowType() && event->isSinglePointEvent())
            pointer_ = static_cast<QSinglePointEvent*>(event)->globalPosition().toPoint();
        // Letting every event through keeps the host's behaviour as it is.
        return false;
    }

    void Answer()
    {
        std::string screenshot;
        // At the end of input the descriptor stays readable, and the notifier would fire without
        // end if it were left on.
        if (!std::getline(std::cin, screenshot))
            return requests_.setEnabled(false);
        if (!screenshot.empty()) {
            // Carries out the repaints still waiting, so that the picture agrees with the state
            // sent after it.
            QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QApplication::primaryScreen()->grabWindow().save(QString::fromStdString(screenshot));
        }
        QByteArray answer;
        QDataStream stream(&answer, QIODevice::WriteOnly);
        stream << State();
        // Base64 keeps the binary stream free of line breaks, so one answer is one line. The flush
        // by std::endl matters, as the reader waits at the other end of a pipe.
        std::cout << answer.toBase64().constData() << std::endl;
    }

    ScreenState State() const
    {
        ScreenState state{.pointer = pointer_, .buttonDown = QApplication::mouseButtons() != Qt::NoButton};
        // A drag is a child of the widget that started it, which Qt deletes once it is over, or a while
        // after.
        state.dragging = std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            return window->findChild<QDrag*>() != nullptr;
        });
        state.nestedLoop = NestedLoop::Running();
        if (const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget()))
            state.typed = edit->text();
        const QWidget* window = QApplication::activeWindow();
        const QWidget* modal = QApplication::activeModalWidget();
        // A dialog that has not got the keyboard yet may not be in its place either.
        if (window && window->isVisible() && (!modal || modal == window || IsToolOf(*window, modal))) {
            // An open popup takes the mouse, so its entries are the targets and those of the
            // window below are left out.
            const QWidget* popup = QApplication::activePopupWidget();
            state.window = window->windowTitle();
            AddTargets(state, popup ? *popup : *window);
            if (const auto* dialog = dynamic_cast<const tsPrintPreviewDlg*>(window))
                AddPage(state, const_cast<tsPrintPreviewDlg*>(dialog)->View());
        }
        // Stands outside the check above, so the report window or preview is described even while
        // a dialog is in front.
        if (QMdiSubWindow* child = ActiveChild()) {
            state.child = child->windowTitle();
            if (const auto* designer = dynamic_cast<const ReportWindow*>(child))
                AddSection(state, *designer);
            if (auto* preview = dynamic_cast<tsPrintPreviewMDI*>(child))
                AddPage(state, preview->View());
        }
        return state;
    }

    QSocketNotifier requests_{STDIN_FILENO, QSocketNotifier::Read};
    QPoint pointer_;
};

} // namespace
} // namespace tessaly::test

// Loading the library starts the probe. The application object must exist by then, since it
// becomes the parent and gets the event filter.
const char* const* tsFunctionList()
{
    new tessaly::test::Probe;
    // A library that lists nothing would be unloaded again.
    static const char* const signatures[] = {"Date()", nullptr};
    return signatures;
}
