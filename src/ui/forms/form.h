#pragma once

#include "engine/support/messages.h"
#include "ui/forms/form_table.h"
#include "ui/forms/list_control.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

namespace tessaly {

/// The controls of a table, built into a body widget and reached by name, without regard to case.
///
/// Handlers run for what the user does, never for what is set through this class, and an error that they
/// raise is shown and goes no further. An unknown name, or a control of the wrong kind, raises an error.
class Form {
public:
    using Handler = std::function<void()>;

    /// One control's name, or several in braces.
    struct Names : std::vector<const char*> {
        Names(const char* name) : vector{name} {}
        Names(std::initializer_list<const char*> names) : vector(names) {}
    };

    /// Gives the body its font and size. The body owns the controls, and must not outlive the form.
    Form(const FormTable& table, QWidget& body);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormTable& Table() const { return table_; }
    QWidget& Body() const { return body_; }

    bool HasControl(const char* name) const;

    /// The widget itself: `Get<QLineEdit>("Title")`. A multi-line edit is a `TextEditor`.
    template <class Widget = QWidget>
    Widget& Get(const char* name) const
    {
        auto* widget = dynamic_cast<Widget*>(Find(name).widget);
        if (!widget)
            RefuseKind(name);
        return *widget;
    }

    ListControl List(const char* name) const;

    /// What an edit holds, the selected entry of a list, or the caption of any other control.
    QString TextValue(const char* name) const;
    void SetTextValue(const char* name, const Phrase& text);

    /// Puts text in place of an edit's selection, or at its cursor.
    void InsertText(const char* name, const QString& text);

    /// The position of a scroll bar, spinner or progress bar, or the number that a text starts with, else 0.
    double NumberValue(const char* name) const;
    int WholeValue(const char* name) const;
    void SetNumberValue(const char* name, double value, int decimals = 0);

    bool IsChecked(const char* name) const;
    void SetChecked(const char* name, bool checked = true);

    void Enable(const Names& names, bool enabled = true);
    void ShowControl(const Names& names, bool shown = true);

    /// Moves the focus there, and selects the text of a single-line edit.
    void Focus(const char* name);

    /// A button is pressed.
    void WhenClicked(const Names& names, const Handler& handler);

    /// An edit is typed in, a box is clicked, an entry is chosen, or a scroll bar or spinner is moved.
    void WhenChanged(const Names& names, const Handler& handler);

    /// An entry of a list box is selected or, being selected already, is clicked. It may be told twice.
    void WhenPicked(const char* name, const Handler& handler);

    /// An entry of a list is double-clicked.
    void WhenDoubleClicked(const Names& names, const Handler& handler);

    /// A control gets the focus, or loses it to another.
    void WhenEntered(const Names& names, const Handler& handler);
    void WhenLeft(const Names& names, const Handler& handler);

    /// A canvas needs painting. `Get(name).update()` asks for that.
    void WhenPainted(const char* name, std::function<void(QPainter& painter, const QRect& area)> paint);

    /// Whether any control follows the size of the body.
    bool IsResizable() const;

    /// Fits those controls to the body's present size.
    void Arrange();

protected:
    ~Form() = default;

private:
    struct Item {
        const forms::Control* control;
        QWidget* widget;
        QRect place;
    };

    const Item* Search(const char* name) const;
    const Item& Find(const char* name) const;
    [[noreturn]] void RefuseKind(const char* name) const;
    void GroupRadioButtons();
    void LinkLabels();

    const FormTable& table_;
    QWidget& body_;
    QSize tableSize_;
    std::vector<Item> items_;

    /// Ends the handlers' connections before the controls, which signal as they go, are destroyed.
    QObject connections_;
};

} // namespace tessaly
