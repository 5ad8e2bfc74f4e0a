#pragma once

#include <QToolBar>

#include <initializer_list>

class QLabel;

namespace tessaly {

/// The preview's toolbar, which ends with the number of the page.
class tsToolBar : public QToolBar {
public:
    /// A null command is a separator.
    tsToolBar(QWidget* parent, std::initializer_list<QAction*> commands);

    /// The total that goes with the page numbers set from now on; 0 for none.
    int nPageCount = 0;
    void SetCurrentPageNumber(int page);

private:
    QLabel* pageText_;
};

} // namespace tessaly
