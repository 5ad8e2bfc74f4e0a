#pragma once

#include "engine/drawobjects/fixed_field.h"
#include "platform/os/guarded.h"

#include <functional>

// The five fields that print a cross-tab. They have borders from the start, and are stored as fixed fields.
//
//                   tsColField …
//     tsRowField    tsSumField …
//     tsTagField    tsTotalField …

namespace tessaly {

class tsDataSourceCT;

/// Prints the row value of the current line.
class tsRowField : public tsFixedField {
public:
    explicit tsRowField(QPoint origin = {}, QSize size = {0, 0}, QString displayText = {});

    DrawObjectType ObjType() const override { return DrawObjectType::RowField; }
    std::unique_ptr<tsRectangle> Clone() const override;
};

/// The base of the fields that ask the data source themselves.
class TsCrossTabField : public tsFixedField {
public:
    TsCrossTabField(QPoint origin, QSize size, QString displayText, tsDataSourceCT* source);

    /// Also takes the section's data source, which may have been replaced.
    bool InitExpressions(ExpressionScope& section) override;

    /// Raises an error when there is none.
    tsDataSourceCT& Source() const;

    GuardedPtr<tsDataSourceCT> DataSource;

protected:
    /// Makes each column the current one in turn, and hands on its number and the context for its copy of the
    /// field. Neighbouring copies overlap by one unit. It stops at the first column that is not drawn, as all
    /// those after it are not either, and answers its place; one past the last when all were drawn.
    int ForEachColumn(const PrintContext& context,
                      const std::function<void(const PrintContext&, int number)>& print) const;
    /// The context for the copy behind the last column.
    PrintContext InTotalColumn(const PrintContext& context) const;

    /// Prints a value in place of the expression's.
    int PrintFigure(const PrintContext& context, const Value& figure);
    /// A reprint touches no total. Only the copy that was printed last can have more to print.
    int Reprint(const PrintContext& context);
    /// Reprints; or answers at once when nothing is drawn and no totals are taken; or sets the cells' picture
    /// and has `print` put out the figures.
    int PrintFigures(const PrintContext& context, const std::function<int(const tsDataSourceCT&)>& print);

private:
    PrintContext InColumn(const PrintContext& context, qint64 index) const;
};

/// Prints the headings of the columns, and then the function's name above the totals of the lines.
class tsColField : public TsCrossTabField {
public:
    using TsCrossTabField::TsCrossTabField;

    DrawObjectType ObjType() const override { return DrawObjectType::ColField; }
    std::unique_ptr<tsRectangle> Clone() const override;
    /// Tells once a run of the columns that the page is too narrow for.
    int Print(const PrintContext& context) override;
    void PrintEnd() override;

private:
    bool toldOfLeftOut_ = false;
};

/// Prints the cells of the current line and its total. It adds them to the totals on a page that is only
/// passed over too, but not while its band is measured or reprinted.
class tsSumField : public TsCrossTabField {
public:
    using TsCrossTabField::TsCrossTabField;

    DrawObjectType ObjType() const override { return DrawObjectType::SumField; }
    std::unique_ptr<tsRectangle> Clone() const override;
    int Print(const PrintContext& context) override;
};

/// Prints the totals of the columns, and the grand total, which then starts again.
class tsTotalField : public TsCrossTabField {
public:
    using TsCrossTabField::TsCrossTabField;

    DrawObjectType ObjType() const override { return DrawObjectType::TotalField; }
    std::unique_ptr<tsRectangle> Clone() const override;
    int Print(const PrintContext& context) override;
};

/// Prints the function's name in front of the totals, and shows it in the designer too.
class tsTagField : public TsCrossTabField {
public:
    tsTagField(QPoint origin, QSize size, tsDataSourceCT* source);

    DrawObjectType ObjType() const override { return DrawObjectType::TagField; }
    std::unique_ptr<tsRectangle> Clone() const override;

protected:
    QString DesignText() const override;
};

} // namespace tessaly
