/*
 * Builds the widgets of a table into a body and finds them again by name. Each item ties a table
 * row to its widget and to the geometry it started with, from which Arrange works out every later
 * layout. The table is referred to rather than copied, so it has to outlive the form. The
 * constructor's order matters: the font precedes the controls that measure it, and captions
 * precede the linking of labels.
 */
#include "ui/forms/form.h"

#include "platform/runtime/error.h"
#include "ui/forms/control_factory.h"
#include "ui/forms/dialog_units.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace tessaly {

Form::Form(const FormTable& table, QWidget& body)
    : table_(table), body_(body), tableSize_(DialogPixels(table.size.width, table.size.height))
{
    body.setObjectName(table.name);
    body.setWindowTitle(CaptionText(table.caption));
    body.setFont(DialogFont());
    body.resize(tableSize_);

    for (const forms::Control& control : table.controls) {
        QWidget* widget = MakeControl(control, body);
        // The item must be stored before its caption is set, because SetTextValue looks the
        // control up by name.
        items_.push_back({&control, widget, widget->geometry()});
        if (control.caption)
            SetTextValue(control.name, CaptionText(control.caption));
    }
    GroupRadioButtons();
    LinkLabels();
}

bool Form::HasControl(const char* name) const
{
    return Search(name) != nullptr;
}

ListControl Form::List(const char* name) const
{
    const Item& item = Find(name);
    return {*item.widget, item.control->options.Has(forms::Sorted)};
}

void Form::Enable(const Names& names, bool enabled)
{
    for (const char* name : names)
        Get(name).setEnabled(enabled);
}

void Form::ShowControl(const Names& names, bool shown)
{
    for (const char* name : names)
        Get(name).setVisible(shown);
}

void Form::Focus(const char* name)
{
    Get(name).setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&Get(name)))
        edit->selectAll();
}

bool Form::IsResizable() const
{
    return std::ranges::any_of(items_,
                               [](const Item& item) { return item.control->options.Has(forms::Resizing); });
}

void Form::Arrange()
{
    // Growth never goes below zero, so in a body smaller than its table the controls keep their
    // first places and may be cut off.
    const QSize growth = (body_.size() - tableSize_).expandedTo({0, 0});
    for (const auto& [control, widget, place] : items_) {
        if (!control->options.Has(forms::Resizing))
            continue;
        // If the form is 200 pixels wider and 100 taller, Follows(100, 0, 0, 50) moves a control
        // 200 to the right and makes it 50 taller. Starting from the first place each time keeps
        // rounding errors from adding up.
        const forms::Place& percent = control->options.follows;
        widget->setGeometry(place.x() + growth.width() * percent.x / 100,
                            place.y() + growth.height() * percent.y / 100,
                            place.width() + growth.width() * percent.width / 100,
                            place.height() + growth.height() * percent.height / 100);
    }
}

const Form::Item* Form::Search(const char* name) const
{
    // With two rows of one name, also when they differ only in case, the first is found and the
    // other cannot be reached by name.
    const auto found = std::ranges::find_if(
        items_, [name](const Item& item) { return qstricmp(item.control->name, name) == 0; });
    return found == items_.end() ? nullptr : &*found;
}

const Form::Item& Form::Find(const char* name) const
{
    const Item* item = Search(name);
    if (!item)
        throw Error(QString("The form %1 has no control %2.").arg(table_.name, name));
    return *item;
}

void Form::RefuseKind(const char* name) const
{
    throw Error(QString("The control %1 of the form %2 is of another kind.").arg(name, table_.name));
}

void Form::GroupRadioButtons()
{
    std::map<int, QButtonGroup*> groups;
    for (const Item& item : items_) {
        if (auto* radio = qobject_cast<QRadioButton*>(item.widget)) {
            // A number seen for the first time yields a null entry, which the reference then
            // fills. Buttons without a Group share number 0.
            QButtonGroup*& group = groups[item.control->options.group];
            if (!group)
                group = new QButtonGroup(&body_);
            group->addButton(radio);
        }
    }
}

/// A label names the control after it: to screen readers, and by its shortcut if it has one.
void Form::LinkLabels()
{
    for (size_t index = 1; index < items_.size(); ++index) {
        auto* label = qobject_cast<QLabel*>(items_[index - 1].widget);
        QWidget* next = items_[index].widget;
        // Empty labels are skipped, and so are controls that take no focus. Buttons, check boxes
        // and radio buttons carry captions of their own.
        if (label && !label->text().isEmpty() && next->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<QAbstractButton*>(next))
            label->setBuddy(next);
    }
}

} // namespace tessaly
