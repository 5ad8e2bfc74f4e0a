#pragma once

#include "platform/graphics/pen.h"

#include <QListWidget>

namespace tessaly {

/// The pens to choose from, each drawn as a line: none, ten solid widths and four thin patterns.
/// It opens on the first.
class tsDOLineListBox : public QListWidget {
public:
    explicit tsDOLineListBox(QWidget* parent);

    /// The colour of the lines that are not selected, and of `ChosenPen`.
    void SetColor(Color color);

    /// Its width is 0 for none.
    Pen ChosenPen() const { return PenAt(currentRow()); }

private:
    class RowDelegate;

    Pen PenAt(int row) const;

    Color color_;
};

} // namespace tessaly
