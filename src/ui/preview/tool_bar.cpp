/*
 * Builds the preview's toolbar from a list of actions and closes it with a label that `PageText`
 * fills from the current page and `nPageCount`.
 */
#include "ui/preview/tool_bar.h"

#include "engine/support/screen.h"
#include "ui/preview/page_text.h"

#include <QLabel>

namespace tessaly {

tsToolBar::tsToolBar(QWidget* parent, std::initializer_list<QAction*> commands)
    : QToolBar(parent), pageText_(new QLabel(this))
{
    setIconSize({20, 20});
    for (QAction* command : commands) {
        if (!command) {
            addSeparator();
            continue;
        }
        addAction(command);
        // Named as the preview dialog's buttons are.
        widgetForAction(command)->setObjectName(command->objectName());
    }

    pageText_->setObjectName("PageNo");
    pageText_->setFont(GetTSFont());
    pageText_->setIndent(iconSize().width() / 2);
    addWidget(pageText_);
    // The total is still 0 here; setting `nPageCount` later changes the label only at the next
    // call.
    SetCurrentPageNumber(0);
}

void tsToolBar::SetCurrentPageNumber(int page)
{
    pageText_->setText(PageText(page, nPageCount));
}

} // namespace tessaly
