#pragma once

#include <QList>
#include <QMdiSubWindow>

class QAction;
class QKeySequence;
class QMenu;

namespace tessaly {

class HostShellWindow;

/// A window inside the host's frame whose menus take the place of the frame's while it is the active one.
/// It starts hidden, and the frame destroys it unless its owner has done so first. Ctrl+F4 closes it.
class MdiChildWindow : public QMdiSubWindow {
public:
    explicit MdiChildWindow(HostShellWindow& shell);
    ~MdiChildWindow() override;

    HostShellWindow& Shell() const { return shell_; }

    /// Adds a popup's `menuAction`, or a command, to the menu bar. All are added before the window is shown.
    void AddToMenuBar(QAction* entry) { menus_.append(entry); }
    const QList<QAction*>& Menus() const { return menus_; }

    /// Gives a command a key that works only while the focus is in this window.
    void AddAccelerator(QAction* command, const QKeySequence& key);

    /// Gives the window that size, as far as the frame has room, and a place a step below and to the right of
    /// the windows that are open.
    void PlaceInFrame(QSize wanted);

    /// Shows the window, in front and with the focus.
    void ShowActive();

protected:
    /// The window's menus have just come into the menu bar.
    virtual void Activated() {}

    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class HostShellWindow;

    void HandOverActivation();

    HostShellWindow& shell_;
    QList<QAction*> menus_;
    bool changingState_ = false;
};

/// Makes a popup end with the frame's open windows, for the user to choose the active one.
void ListChildWindowsIn(QMenu& popup, HostShellWindow& shell);

} // namespace tessaly
