/*
 * Creates fields and texts on a band and measures the room they take. A new object starts at one
 * pixel, gets its content and font, is sized from those, and only then passes into the band's
 * ownership; the caller receives a reference for further adjustment. Fields of the data are sized
 * a second time with a sample that stands for their longest text, up to a cap that also decides
 * which fields count as long.
 */
#include "designer/wizards/placed_objects.h"

#include "engine/datasources/rdd_field.h"
#include "engine/datasources/sql/sql_field.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "engine/model/band.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/language.h"
#include "engine/support/texts/wizards.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace tessaly {
namespace {

constexpr QSize onePixel{1, 1};
// 18 points at 72 to the inch, which is a quarter of an inch.
constexpr double titleInches = 18.0 / 72;

/// The most characters that sizing a field makes room for.
constexpr int longestShortText = 40;

/// Nothing for a field that holds no texts.
std::optional<int> LongestText(const ExpressionField& field)
{
    // An SQL column tells its kind through its default value, a stored field through the type in
    // its work area. A memo has no fixed length, so it answers the largest int and exceeds any
    // limit it is compared with.
    if (const auto* column = dynamic_cast<const tsSQLField*>(&field))
        return column->DefaultValue().IsText() ? std::optional(column->nLength) : std::nullopt;
    const auto* stored = dynamic_cast<const tsRDDField*>(&field);
    if (!stored)
        return std::nullopt;
    const FieldInfo& info = Area(stored->nArea).Field(stored->nPosition);
    if (info.type == FieldType::Memo)
        return std::numeric_limits<int>::max();
    return info.type == FieldType::Character ? std::optional(info.length) : std::nullopt;
}

} // namespace

tsField& PlaceField(tsBand& band, const QString& expression, const FontSettings& font, QPoint origin)
{
    auto field = std::make_unique<tsField>(origin, onePixel);
    field->Expression = expression;
    field->SetFont(font);
    // The expression must be bound before sizing, because the width comes from its present value.
    field->BindExpressions(&band.oOwner);
    field->AutoSize();
    return static_cast<tsField&>(band.AddDrawObject(std::move(field)));
}

tsField& PlaceField(tsBand& band, const ExpressionField& field, const FontSettings& font, QPoint origin)
{
    tsField& placed = PlaceField(band, field.cAbsName, font, origin);
    // The present value of a memo or a time stamp says nothing of the others, and may well be empty.
    if (const auto length = LongestText(field)) {
        // Blanks stand in for the value while the field is measured: a column of 10 characters
        // gives 10 of them, a memo 40. Binding once more afterwards puts the field's own
        // expression back in place of the sample.
        placed.ExpBlk = [sample = QString(std::min(*length, longestShortText), u' ')] { return sample; };
        placed.AutoSize();
        placed.BindExpressions(&band.oOwner);
    }
    return placed;
}

tsText& PlaceText(tsBand& band, const QString& words, const FontSettings& font, QPoint origin)
{
    auto text = std::make_unique<tsText>(origin, onePixel);
    text->TextValue = words;
    text->SetFont(font);
    text->AutoSize(band.oOwner.HPrintAreaExtent());
    return static_cast<tsText&>(band.AddDrawObject(std::move(text)));
}

void SizeByCharacters(tsText& text, int room)
{
    // Remembers the present size to fall back on. With 120 pixels needed and a room of 300, a new
    // width of 150 is kept, while 110 or 320 returns the text to its old size.
    const QSize needed = text.Size();
    text.SetSize(onePixel);
    text.AutoSizeAbsolute();
    if (text.AbsWidth() < needed.width() || text.AbsWidth() > room)
        text.SetSize(needed);
}

tsText& PlaceTitle(tsBand& band, int top)
{
    const ReportDocument& report = band.oOwner.oTsReport;
    FontSettings font = DefaultFontSettings();
    font.FontBold = true;
    font.FontHeight = report.VPixels(titleInches);
    const bool untitled = IsBlankText(report.cReportTitle);
    tsText& title = PlaceText(band, untitled ? tsLangString(Text::DefaultReportTitle) : report.cReportTitle,
                              font, {0, top});

    const int width = band.oOwner.HPrintAreaExtent();
    SizeByCharacters(title, width);
    // Adding 1 rounds an odd remainder up: a title of 201 pixels in 600 starts at 200, leaving 199
    // on its right.
    title.SetLeft((width - title.AbsWidth() + 1) / 2);
    title.Alignment = TextAlignment::Center;
    return title;
}

bool HoldsLongTexts(const ExpressionField& field)
{
    // A field without texts counts as length 0. A column of exactly 40 characters is not long, one
    // of 41 is.
    return LongestText(field).value_or(0) > longestShortText;
}

int RowWidth(const tsSection& section)
{
    const int column = section.nColCount > 0 ? section.oTsReport.HPixels(section.nColWidth) : 0;
    return column > 0 ? column : section.HPrintAreaExtent();
}

void KeepWithin(tsRectangle& object, int right)
{
    // An object that starts at or behind the limit is left alone, since its width would become
    // zero or negative. One at 80 that is 50 wide becomes 20 wide for a limit of 100.
    if (object.WinLeft() < right)
        object.SetWidth(std::min(object.AbsWidth(), right - object.WinLeft()));
}

int ContentHeight(const tsBand& band)
{
    int height = 0;
    // Object positions include the band's own top, so it is subtracted: an object at 130 with
    // height 20 in a band that starts at 100 needs 50.
    for (const auto& object : band.aObjList)
        height = std::max(height, object->WinTop() + object->AbsHeight() - band.nCanvasTop);
    return height;
}

} // namespace tessaly
