#include "designer/objectdialogs/line_list_box.h"

#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/shapes.h"
#include "platform/graphics/device_context.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tessaly {

namespace {

constexpr int widestLine = 10;
constexpr int rowCount = 1 + widestLine + static_cast<int>(PenStyle::DashDotDot);
constexpr int rowHeight = 20;
constexpr int lineMargin = 10;

void DrawLine(QPainter& painter, const QRect& row, const Pen& pen)
{
    const int y = row.top() + row.height() / 2;
    DeviceContext context(painter);
    tsCreatePen(context, nullptr, pen);
    context.MoveTo(row.left() + lineMargin, y);
    context.LineTo(row.left() + row.width() - lineMargin, y);
}

} // namespace

class tsDOLineListBox::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(tsDOLineListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, rowHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        Pen pen = list_.PenAt(index.row());
        if (option.state.testFlag(QStyle::State_Selected))
            pen.color = Colors::Black;
        if (pen.width > 0)
            DrawLine(*painter, option.rect, pen);
    }

private:
    const tsDOLineListBox& list_;
};

tsDOLineListBox::tsDOLineListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new RowDelegate(*this));
    addItem("none");
    item(0)->setTextAlignment(Qt::AlignCenter);
    for (int row = 1; row < rowCount; ++row) {
        const Pen pen = PenAt(row);
        addItem(QString());
        item(row)->setData(Qt::AccessibleTextRole,
                           QStringLiteral("%1 %2").arg(TranslateStyle(pen.style)).arg(pen.width));
    }
    setCurrentRow(0);
}

void tsDOLineListBox::SetColor(Color color)
{
    color_ = color;
    viewport()->update();
}

Pen tsDOLineListBox::PenAt(int row) const
{
    if (row > widestLine)
        return {static_cast<PenStyle>(row - widestLine), 1, color_};
    return {PenStyle::Solid, std::max(row, 0), color_};
}

} // namespace tessaly
