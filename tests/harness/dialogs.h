#pragma once

#include "ui/forms/dialog_window.h"

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <functional>

namespace tessaly::test {

/// Plays the user in the next dialog of one class that opens; see `Drive`.
class DialogDriver : public QObject {
public:
    DialogDriver(std::function<bool(QDialog&)> matches, std::function<void(QDialog&)> script);

    /// Fails the test when the dialog never came, unless it was allowed not to.
    ~DialogDriver() override;

    /// For a user who cannot tell whether the dialog will come.
    void MayNotCome() { mayNotCome_ = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Run(QDialog& dialog);

    std::function<bool(QDialog&)> matches_;
    std::function<void(QDialog&)> script_;
    bool ran_ = false;
    bool mayNotCome_ = false;
};

/// Runs the script once the dialog is on screen, and closes the dialog if the script leaves it open:
///
///     const auto user = Drive([](DialogWindow& dialog) {
///         Type(dialog, "PageEdit", "3");
///         Click(dialog, "OkBtn");
///     });
///     preview.GoToPage();
///
/// Several drivers take their dialogs in the order they were made. A script may make more, for the dialogs
/// that its clicks open.
template <class Dialog = DialogWindow, class Script>
[[nodiscard]] DialogDriver Drive(Script script)
{
    return {[](QDialog& dialog) { return dynamic_cast<Dialog*>(&dialog) != nullptr; },
            [script](QDialog& dialog) { script(dynamic_cast<Dialog&>(dialog)); }};
}

/// Shows a window without waiting for it to close, and gives it the keyboard.
void Open(QWidget& window);

// The user's actions, as real input events. Each fails the test when the control is disabled or hidden.

void Click(Form& form, const char* name);

/// Types over all that the control holds; a line feed is the Enter key.
void Type(Form& form, const char* name, const QString& text);

/// Picks an entry of a list box or drop-down list.
void Choose(Form& form, const char* name, int row);
void Choose(Form& form, const char* name, const QString& text);
void DoubleClick(Form& form, const char* name, int row);

/// Presses a key in whatever has the window's focus.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Clipped and empty captions, missing pictures, and controls that overlap or stick out, one line each.
QStringList LayoutFaults(const Form& form);

/// Saves the window as NAME.png in the directory that TESSALY_IMAGES names, if it names one.
/// Every dialog that is driven is saved so, under its form's name and that of the test.
void SaveImage(QWidget& window, const QString& name);
void SaveImage(const QImage& image, const QString& name);

} // namespace tessaly::test
