/*
 * Plays the user's part for the designer walk: sends keys and clicks through the windows, and
 * deals with the dialogs that come up. Answerer and Sweeper filter the application's events,
 * notice a dialog when it is shown, and act on it from a zero timer, once control is back in an
 * event loop. The property "driven" keeps them apart, as Answerer sets it and Sweeper passes over
 * dialogs that have it. Sweeper lets Fiddler work a dialog first, and dialogs opened by that work
 * come back through Sweeper, nested inside the first. ShowingErrors decides for each prompt
 * whether a script or a real dialog answers it.
 */
#include "designer/reportwindow/walk_helpers.h"

#include "designer/datasourcedesign/database_dlg.h"
#include "engine/expressions/expression_request.h"
#include "harness/controls.h"
#include "ui/help/help_window.h"
#include "ui/prompts/dialog_prompts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace tessaly::test {

HelpWindow* ShownHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A viewer that exists but is hidden does not count.
        if (auto* viewer = dynamic_cast<HelpWindow*>(window); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

void CloseFromOutside(QWidget& window)
{
    // Only the modal window, and those that follow it, take input.
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        // Climbs from the window through its transient parents. A help viewer that belongs to the
        // modal dialog reaches it and may be closed; a window that ends at no parent without
        // meeting it is blocked.
        const QWindow* shown = window.windowHandle();
        while (shown && shown != modal->windowHandle())
            shown = shown->transientParent();
        if (!shown)
            return;
    }
    QCloseEvent close;
    // Sent and not posted, so the window has accepted or refused the close when this returns. The
    // window must have been shown before, or it has no handle.
    QApplication::sendEvent(window.windowHandle(), &close);
}

void PressKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
}

void ClickAt(QWidget& widget, QPoint point)
{
    QWidget& window = *widget.window();
    // The window wants its own coordinates: for a button at (10, 20) in it, the point (5, 5)
    // becomes (15, 25).
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, point));
}

void RightClickAt(QWidget& widget, QPoint point)
{
    QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, point);
    // A person lets go of the button once the menu is open, in the menu's own loop, and before anything else.
    QTimer::singleShot(0, window.windowHandle(), [shown = QPointer(window.windowHandle()), at] {
        if (shown)
            QTest::mouseRelease(shown, Qt::RightButton, {}, at);
    });
    // Comes after the timer is set, because the press may return only when the menu has closed,
    // too late to arrange the release.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at);
}

void PressAt(QWidget& widget, QPoint point)
{
    QWidget& window = *widget.window();
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, point));
}

void MoveTo(QWidget& widget, QPoint point)
{
    QWidget& window = *widget.window();
    QTest::mouseMove(window.windowHandle(), widget.mapTo(&window, point));
}

void ReleaseAt(QWidget& widget, QPoint point)
{
    QWidget& window = *widget.window();
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, point));
}

// A doubled "&" is a literal one and is skipped as a pair. In "Save && &Close" the search finds
// the pair at 5, goes on from 7, finds the mark at 8 and gives C. A lone "&" at the end marks
// nothing.
std::optional<Qt::Key> MnemonicOf(const QString& caption)
{
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return Qt::Key(caption[at + 1].toUpper().unicode());
    }
    return std::nullopt;
}

namespace {

/// A menu that is still open takes the user's first keys and clicks, and closes; one Escape for each level.
void CloseMenusFirst(const std::function<void(const QString&)>& note)
{
    // The limit keeps a popup that does not close on Escape from holding the walk forever.
    for (int levels = 4; levels > 0; --levels) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        note("menu-escape-first");
        PressKey(*popup, Qt::Key_Escape);
    }
}

} // namespace

Answerer::Answerer(std::function<void(const QString&)> note, std::function<int(int)> below,
                   std::function<QString()> newFile)
    : note_(std::move(note)), below_(std::move(below)), newFile_(std::move(newFile))
{
    qApp->installEventFilter(this);
}

bool Answerer::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored, and do
    // not mean a new question.
    if (!on || event->type() != QEvent::Show || event->spontaneous())
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    auto* naming = qobject_cast<QFileDialog*>(watched);
    if (!box && !naming)
        return false;
    // Not for the sweeper, which would only cancel it.
    watched->setProperty("driven", true);
    // The event arrives while the box is still being shown, before its loop runs, so the answer
    // has to wait. By then the box may be gone or hidden, hence the guarded pointers and the
    // second look.
    QTimer::singleShot(0, this, [this, box = QPointer(box), naming = QPointer(naming)] {
        if (box && box->isVisible())
            Answer(*box);
        else if (naming && naming->isVisible())
            Name(*naming);
    });
    return false;
}

void Answerer::Answer(QMessageBox& box)
{
    CloseMenusFirst(note_);
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.empty())
        return;
    // Any button may be chosen, and half the time it is clicked. Otherwise a Cancel that rejects
    // gets Escape, "&Yes" gets Alt+Y, and a button without a marked letter is clicked after all.
    QAbstractButton& button = *buttons.at(below_(static_cast<int>(buttons.size())));
    const QString caption = button.text().remove(u'&').toLower();
    const std::optional<Qt::Key> key = MnemonicOf(button.text());
    if (below_(2) == 0) {
        note_("box-click:" + caption);
        ClickAt(button, button.rect().center());
    } else if (box.buttonRole(&button) == QMessageBox::RejectRole || box.escapeButton() == &button) {
        note_("box-escape:" + caption);
        PressKey(box, Qt::Key_Escape);
    } else if (key) {
        note_("box-key:" + caption);
        PressKey(box, *key, Qt::AltModifier);
    } else {
        note_("box-click:" + caption);
        ClickAt(button, button.rect().center());
    }
}

void Answerer::Name(QFileDialog& dialog)
{
    CloseMenusFirst(note_);
    if (below_(3) == 0) {
        note_("name-escape");
        PressKey(dialog, Qt::Key_Escape);
        return;
    }
    note_("name-given");
    ChooseFile(dialog, newFile_());
}

namespace {

/// The buttons that end a dialog, which are the sweeper's to press, and those that would send pages to a
/// printer or a file or try a connection.
bool IsLeftAlone(const QWidget& control)
{
    // Compared by exact object name, so both spellings of the OK button are listed.
    static const QStringList names{"OkBtn",    "OKBtn",     "CancelBtn", "CloseBtn",
                                   "PrintBtn", "ExportBtn", "TestBtn"};
    return names.contains(control.objectName());
}

bool IsWorkable(const QWidget& control)
{
    // A spin box takes its keys; typed into, it would take 9999 copies of a report as well.
    if (!control.isVisible() || !control.isEnabled() || IsLeftAlone(control) ||
        qobject_cast<const QAbstractSpinBox*>(control.parentWidget()))
        return false;
    // Labels, frames and other widgets that take no input are left out; the controls inside them
    // are still found, since the search goes through the whole tree of children.
    return qobject_cast<const QAbstractButton*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QListWidget*>(&control) || qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QAbstractSpinBox*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control);
}

} // namespace

Fiddler::Fiddler(QStringList& trace, std::function<int(int)> below) : trace_(trace), below_(std::move(below))
{
}

// Refuses at random one time in four, and also dialogs that are not a DialogWindow or are nested
// too deep. False means that the caller should cancel, or that the dialog has closed already.
bool Fiddler::Work(QDialog& dialog)
{
    constexpr int deepest = 3;
    if (!dynamic_cast<DialogWindow*>(&dialog) || depth_ >= deepest || below_(4) == 0)
        return false;
    const QPointer alive(&dialog);
    // A click in Act can open another dialog, whose loop runs before Act returns and from which
    // Sweeper calls this method again. The count makes the fourth level refuse, and has to be
    // taken back on the way out.
    ++depth_;
    trace_.append("work");
    for (int actions = below_(6) + 1; actions > 0 && alive && alive->isVisible(); --actions) {
        // Gathered anew for each action, as the last one may have added, removed, hidden or
        // disabled controls.
        QList<QWidget*> controls = dialog.findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) { return !IsWorkable(*control); });
        if (below_(12) == 0) {
            trace_.append("f1");
            Press(dialog, Qt::Key_F1);
        } else if (!controls.empty()) {
            Act(*controls.at(below_(static_cast<int>(controls.size()))));
        }
        QApplication::processEvents();
    }
    --depth_;
    // A dialog that the work itself has closed, as a double click in a list may, counts as confirmed.
    const bool closed = !alive || !alive->isVisible();
    const bool confirm = !closed && below_(2) == 0;
    // Stays set until Confirmed is asked, so a nested dialog that was confirmed counts even when
    // the outer one is then cancelled.
    confirmed_ = confirmed_ || confirm || closed;
    return confirm;
}

void Fiddler::Act(QWidget& control)
{
    static constexpr const char* texts[] = {"1",       "0", "12",       "-3",  "Walk",
                                            "RecNo()", "",  "99999999", "ab(", "\"\""};
    trace_.append("act:" + control.objectName());
    const QPointer alive(&control);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // A check box or radio button reacts only over its mark and label. When it is stretched
        // wide, its middle can lie beyond them, so the click goes near the left edge.
        const int x = button->isCheckable() ? 6 : button->width() / 2;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(x, button->height() / 2));
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        if (list->count() == 0)
            return;
        QListWidgetItem* item = list->item(below_(list->count()));
        // An item out of view has its rectangle outside the viewport, where a click would miss it.
        list->scrollToItem(item);
        const QPoint point = list->visualItemRect(item).center();
        if (below_(4) == 0) {
            // The test library leaves the button down after a double click, and the user lets go of it,
            // wherever the pointer is by then.
            const QPointer<QWidget> viewport = list->viewport();
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
            // The double click may have closed the dialog and destroyed the list. The release then
            // goes to whatever window is active, at a point just inside its corner.
            if (QWidget* under = viewport ? viewport.data() : QApplication::activeWindow())
                QTest::mouseRelease(under, Qt::LeftButton, {}, viewport ? point : QPoint(1, 1));
        } else {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        }
    } else if (qobject_cast<QComboBox*>(&control) || qobject_cast<QAbstractSpinBox*>(&control)) {
        control.setFocus();
        // One to three presses, Down twice as often as Up, ending early if a press destroys the
        // control.
        for (int presses = below_(3) + 1; presses > 0 && alive; --presses)
            QTest::keyClick(&control, below_(3) == 0 ? Qt::Key_Up : Qt::Key_Down);
    } else {
        control.setFocus();
        // Selects what is there, so that the typed text replaces it. The empty text types nothing
        // and leaves the old content selected.
        QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
        if (alive)
            QTest::keyClicks(&control, texts[below_(std::size(texts))]);
    }
}

Sweeper::Sweeper(QStringList& trace, std::function<bool()> closesHelpFirst, Fiddler* fiddler,
                 std::function<void()> meanwhile)
    : trace_(trace),
      closesHelpFirst_(std::move(closesHelpFirst)),
      fiddler_(fiddler),
      meanwhile_(std::move(meanwhile))
{
    // The trace and the fiddler are only borrowed and must outlive the sweeper. Without a fiddler,
    // dialogs are always cancelled.
    qApp->installEventFilter(this);
}

bool Sweeper::eventFilter(QObject* watched, QEvent* event)
{
    // The loop of a menu opened by the fiddler's click would hold up the work until someone closed
    // it, so it is closed as soon as that loop runs.
    if (auto* menu = event->type() == QEvent::Show ? qobject_cast<QMenu*>(watched) : nullptr;
        menu && fiddler_ && fiddler_->Working()) {
        QTimer::singleShot(0, this, [alive = QPointer(menu)] {
            if (alive && alive->isVisible())
                alive->close();
        });
        return false;
    }
    auto* dialog =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QDialog*>(watched) : nullptr;
    // A dialog embedded in another widget is no window and needs no answer. The help viewer is
    // closed elsewhere, by its own steps.
    if (!dialog || !dialog->isWindow() || dialog->property("driven").toBool() ||
        dynamic_cast<HelpWindow*>(dialog))
        return false;
    QTimer::singleShot(0, this, [this, alive = QPointer(dialog)] {
        // Asked again, since the mark may be set only after this filter has seen the show event:
        // which of two filters runs first depends on the order of their installation.
        if (alive && alive->isVisible() && !alive->property("driven").toBool())
            Answer(*alive);
    });
    return false;
}

void Sweeper::Answer(QDialog& dialog)
{
    const QPointer alive(&dialog);
    trace_.append("swept:" + (dialog.objectName().isEmpty() ? QString(dialog.metaObject()->className())
                                                            : dialog.objectName()));
    if (HelpWindow* viewer = ShownHelp(); viewer && closesHelpFirst_()) {
        trace_.append("help-wm-close");
        CloseFromOutside(*viewer);
        QApplication::processEvents();
        // Closing the viewer and handling the events may have taken the dialog along, and the
        // reference would then be dangling.
        if (!alive)
            return;
    }
    CloseMenusFirst([this](const QString& what) { trace_.append(what); });
    if (meanwhile_) {
        meanwhile_();
        // What the user did meanwhile may have ended the dialog, which then needs no answer.
        if (!alive || !alive->isVisible())
            return;
    }
    // Only a modeless dialog may stay, because a modal one would keep the walk waiting in its
    // loop.
    if (fiddler_ && !dialog.isModal() && fiddler_->LeavesOpen()) {
        trace_.append("left-open");
        return;
    }
    auto* form = dynamic_cast<DialogWindow*>(&dialog);
    // A confirmed dialog may refuse what the user entered, and is then given up.
    for (const char* button : {fiddler_ && fiddler_->Work(dialog) ? "OkBtn" : "CancelBtn", "CancelBtn"}) {
        // Needed in the first round too, since the fiddler's work, done while the list of buttons
        // is made, may have closed the dialog. In the second round it stops after an OK that was
        // accepted; after one that was refused, Cancel follows.
        if (!alive || !alive->isVisible())
            return;
        // Dialogs that are not of our own kind, or whose button is missing or disabled, are
        // rejected as with Escape.
        if (form && form->HasControl(button) && form->Get(button).isEnabled())
            Click(*form, button);
        else
            dialog.reject();
        QApplication::processEvents();
    }
}

namespace {

/// With Return for the default button, Escape for the one that cancels, and else with Tab and Space. A box
/// without a button for the answer, such as No to one that offers OK and Cancel, is left with Escape. Answers
/// whether the box had the button.
bool PressAnswer(QMessageBox& box, Answer answer)
{
    const auto standard = answer == Answer::Yes  ? QMessageBox::Yes
                          : answer == Answer::No ? QMessageBox::No
                          : answer == Answer::Ok ? QMessageBox::Ok
                                                 : QMessageBox::Cancel;
    QAbstractButton* button = box.button(standard);
    // Escape serves both for the cancelling button and for one that the box lacks; only the result
    // tells the two apart.
    if (!button || button == box.escapeButton()) {
        PressKey(box, Qt::Key_Escape);
        return button != nullptr;
    }
    if (button == box.defaultButton()) {
        PressKey(box, Qt::Key_Return);
        return true;
    }
    // Two more presses than there are buttons, five for a box of three, are enough to go round
    // once and still end if the focus never arrives.
    for (int tries = static_cast<int>(box.buttons().size()) + 2; !button->hasFocus() && tries > 0; --tries)
        PressKey(box, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus()) << "Tab does not reach " << qPrintable(button->text());
    PressKey(box, Qt::Key_Space);
    return true;
}

} // namespace

bool ShowingErrors::ShowError(const QString& message, bool offerSuppress)
{
    // Recorded first, so the error is already noted while the real box waits for its answer.
    RecordingPrompts::ShowError(message, offerSuppress);
    return DialogPrompts().ShowError(message, offerSuppress);
}

Answer ShowingErrors::ShowMessage(QWidget* owner, MessageKind kind, const QString& caption,
                                  const QString& text)
{
    // Takes precedence over keyedAnswers. The recording base is not called, so neither its record
    // nor its scripted answers are touched.
    if (realQuestions)
        return DialogPrompts().ShowMessage(owner, kind, caption, text);
    if (keyedAnswers && kind != MessageKind::Error && kind != MessageKind::Information) {
        // The script is asked before the box opens, because the driver must know which button to
        // press. The call below returns only once the box has closed, so the driver can use these
        // locals by reference.
        const Answer scripted = RecordingPrompts::ShowMessage(owner, kind, caption, text);
        bool offered = true;
        DialogDriver answering([](QDialog& dialog) { return qobject_cast<QMessageBox*>(&dialog) != nullptr; },
                               [&](QDialog& dialog) {
                                   const QPointer box(&dialog);
                                   if (whileAsked)
                                       whileAsked();
                                   if (box && box->isVisible())
                                       offered = PressAnswer(static_cast<QMessageBox&>(dialog), scripted);
                               });
        const Answer given = DialogPrompts().ShowMessage(owner, kind, caption, text);
        // A scripted No to a box with OK and Cancel was sent Escape, so the box reports something
        // else; the caller still gets No, and nothing is compared.
        if (!offered)
            return scripted;
        EXPECT_EQ(given, scripted) << "the box of " << qPrintable(caption) << " took another answer";
        return given;
    }
    // The box of the next report's question runs its own event loop, where timers of the last one's close
    // fire.
    QApplication::processEvents();
    return RecordingPrompts::ShowMessage(owner, kind, caption, text);
}

std::optional<QString> ShowingErrors::BuildExpression(QWidget* owner, const ExpressionRequest& request)
{
    // Scripted expressions come first even with realDialogs, so a step that sets one, as drawing a
    // field does, never meets the real builder.
    if (!realDialogs || !expressions.empty())
        return RecordingPrompts::BuildExpression(owner, request);
    // Keeps the expression that the builder was opened with, for later inspection.
    offeredExpressions << request.expression;
    return DialogPrompts().BuildExpression(owner, request);
}

bool ShowingErrors::EditPrinterSetup(QWidget* owner, PrintDialogBlock& block)
{
    return realDialogs ? DialogPrompts().EditPrinterSetup(owner, block)
                       : Prompts::EditPrinterSetup(owner, block);
}

// The caller owns the driver and has to keep it until the later command has run. The caption is
// copied into it, since it is used after this function has returned.
std::unique_ptr<DialogDriver> PickingLater(const QString& caption)
{
    auto driver = std::make_unique<DialogDriver>(
        [](QDialog& dialog) { return dynamic_cast<tsDatabaseDlg*>(&dialog) != nullptr; },
        [caption](QDialog& dialog) {
            // Cannot fail, as the first function lets only this type of dialog through.
            auto& chooser = dynamic_cast<tsDatabaseDlg&>(dialog);
            Choose(chooser, "DBaseBox", caption);
            Click(chooser, "OkBtn");
        });
    driver->MayNotCome();
    return driver;
}

} // namespace tessaly::test
