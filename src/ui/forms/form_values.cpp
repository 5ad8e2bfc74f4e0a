/*
 * Reads and writes what a form's controls hold, by control name, as text, number or check state.
 * Each function fetches the widget and works out its kind by casts, so callers need not know it.
 * Numbers use the widget's `value` property where there is one and otherwise pass through the text
 * functions. TextValue and SetTextValue test the same kinds in the same order, and a kind added to
 * one belongs in the other too.
 */
#include "engine/support/record_reader.h"
#include "platform/runtime/number.h"
#include "ui/forms/form.h"
#include "ui/forms/line_breaks.h"
#include "ui/forms/text_editor.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace tessaly {
namespace {

// These three kinds share an integer property named `value`, so one property call serves them all
// without a cast to each.
bool HasPosition(const QWidget& widget)
{
    return qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QSpinBox*>(&widget) ||
           qobject_cast<const QProgressBar*>(&widget);
}

int Whole(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because converting a double outside the range of int is undefined:
    // 3e9 becomes 2147483647. The cast itself cuts toward zero, so 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// The field of an edit or of a combo box.
QLineEdit* FieldOf(QWidget& widget)
{
    // A combo box that cannot be edited has no line edit and gives null here, which sends the
    // callers on to their list branch.
    const auto* combo = qobject_cast<QComboBox*>(&widget);
    return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(&widget);
}

void SetButtonCaption(QAbstractButton& button, const QString& caption)
{
    // A button with an icon keeps its face free of words. TextValue makes the same test on the
    // icon, so that it reads the caption from where it was put.
    if (button.icon().isNull()) {
        button.setText(caption);
    } else {
        button.setToolTip(caption);
        button.setAccessibleName(caption);
    }
}

} // namespace

QString Form::TextValue(const char* name) const
{
    QWidget& widget = Get(name);
    if (const QLineEdit* field = FieldOf(widget))
        return field->text();
    if (const auto* editor = dynamic_cast<TextEditor*>(&widget))
        return editor->TextValue();
    if (const auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->icon().isNull() ? button->text() : button->toolTip();
    if (const auto* group = qobject_cast<QGroupBox*>(&widget))
        return group->title();
    return List(name).CurrentText();
}

void Form::SetTextValue(const char* name, const Phrase& text)
{
    QWidget& widget = Get(name);
    const QString& words = text.Words();
    if (QLineEdit* field = FieldOf(widget)) {
        field->setText(words);
        // `setText` leaves the cursor at the end, which would scroll a long text to its tail. Back
        // at 0 the beginning shows, but a field in use is left alone.
        if (!field->hasFocus())
            field->setCursorPosition(0);
    } else if (auto* editor = dynamic_cast<TextEditor*>(&widget)) {
        editor->SetTextValue(words);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(WithLineFeeds(words));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        SetButtonCaption(*button, words);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(words);
    } else {
        // A text that matches no entry leaves the list without a selection.
        List(name).SelectText(words);
    }
}

void Form::InsertText(const char* name, const QString& text)
{
    if (QLineEdit* field = FieldOf(Get(name))) {
        // Blocking the field also keeps an editable combo box from hearing of the change, since it
        // learns of edits through its field's signals.
        const QSignalBlocker silence(field);
        field->insert(text);
    } else {
        const QSignalBlocker silence(Get(name));
        Get<TextEditor>(name).Insert(text);
    }
}

double Form::NumberValue(const char* name) const
{
    const QWidget& widget = Get(name);
    return HasPosition(widget) ? widget.property("value").toInt() : ParseDecimal(TextValue(name).toLatin1());
}

int Form::WholeValue(const char* name) const
{
    return Whole(NumberValue(name));
}

void Form::SetNumberValue(const char* name, double value, int decimals)
{
    QWidget& widget = Get(name);
    if (HasPosition(widget)) {
        const QSignalBlocker silence(widget);
        // Rounded first, as Whole alone would cut 2.7 to 2 instead of setting 3. Sliders and spin
        // boxes then bound the number to their range, while a progress bar ignores one outside it.
        widget.setProperty("value", Whole(Round(value, 0)));
    } else {
        // The format 'f' avoids exponents and pads with zeros: 1500000 with two decimals becomes
        // "1500000.00".
        SetTextValue(name, QString::number(Round(value, decimals), 'f', decimals));
    }
}

bool Form::IsChecked(const char* name) const
{
    return Get<QAbstractButton>(name).isChecked();
}

void Form::SetChecked(const char* name, bool checked)
{
    auto& button = Get<QAbstractButton>(name);
    QButtonGroup* group = button.group();
    // An exclusive group would not let go of its pressed button.
    if (group)
        group->setExclusive(checked);
    // When checking, the group is still exclusive here, so the button pressed before is released.
    button.setChecked(checked);
    if (group)
        group->setExclusive(true);
}

} // namespace tessaly
