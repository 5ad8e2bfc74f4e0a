#pragma once

#include <QStackedWidget>

namespace tessaly {

class DialogWindow;

/// Shows one of a wizard's pages at a time. The pages stay their wizard's, and must go before the stack.
class PageStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    /// Embeds a dialog so that its controls, wherever its table has them, lie centred below the top. Those of
    /// a resizable one grow to fill the room.
    void Add(DialogWindow& page);

    void FocusFirstControl();
};

} // namespace tessaly
