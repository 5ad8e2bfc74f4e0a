/*
 * Shows wizard pages one at a time, each embedded in a holder widget of its own, and gives focus
 * to a page's first usable control.
 */
#include "designer/wizards/page_stack.h"

#include "ui/forms/dialog_units.h"
#include "ui/forms/dialog_window.h"

#include <QLineEdit>

#include <algorithm>

namespace tessaly {

void PageStack::Add(DialogWindow& page)
{
    auto* holder = new QWidget(this);
    addWidget(holder);
    page.Embed(*holder);

    const QSize margin = DialogPixels(14, 12);
    if (page.IsResizable()) {
        // Grows the page by what its controls lack to fill the stack within the margins; Arrange
        // then refits them.
        page.resize(page.size() + size() - 2 * margin - page.childrenRect().size());
        page.Arrange();
    }
    // Measured only now, because Arrange may have changed the controls.
    const QRect controls = page.childrenRect();
    const QSize spare = size() - controls.size();
    // Centres the controls, not the page, across the stack.
    page.move(QPoint(spare.width() / 2, std::min(spare.height() / 2, margin.height())) - controls.topLeft());
}

void PageStack::FocusFirstControl()
{
    for (QWidget* control : currentWidget()->findChildren<QWidget*>()) {
        if (control->isEnabled() && control->isVisibleTo(this) && control->focusPolicy() & Qt::TabFocus) {
            // As with the Tab key, an edit selects its text.
            control->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(control))
                edit->selectAll();
            return;
        }
    }
}

} // namespace tessaly
