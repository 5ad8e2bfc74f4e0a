/*
 * Arranges the chosen fields of a section as a table or a form, and adds row shading or a title
 * page on request. Both layouts first fill the page header, then place fields and headings at
 * provisional spots, bring them to common widths and final positions, let long texts grow, and
 * last fit each band to its contents. Shading reads the finished positions and the body's height,
 * so it has to follow a layout.
 */
#include "designer/wizards/standard_layouts.h"

#include "designer/objectediting/arranging.h"
#include "designer/wizards/placed_objects.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "engine/model/band.h"
#include "engine/model/fixed_names.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/model/title_section.h"
#include "platform/runtime/text_rules.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

/// In pixels.
constexpr int aboveHeadings = 10;

// The section must have a band of this type, because the result is dereferenced at once.
tsBand& BandOf(const tsSection& section, BandType type)
{
    return *section.GetForegroundBandFromType(type);
}

FontSettings InBold(FontSettings font)
{
    font.FontBold = true;
    return font;
}

void AddPageHeaderItems(tsSection& section, const FontSettings& font)
{
    tsBand& header = BandOf(section, BandType::PageHeader);
    // Date and page number are placed without a position, since their height is decided only after
    // the title is known.
    tsField& date = PlaceField(header, "Today()", font, {});
    tsField& pageNumber = PlaceField(header, "PgNo()", font, {});
    pageNumber.SetLeft(section.HPrintAreaExtent() + 1 - pageNumber.AbsWidth());
    const tsText& title = PlaceTitle(header, header.nCanvasTop);

    // They stand on the band's bottom, but give way to a wide title. Columns leave the band without height.
    const bool besideTitle = date.WinRight() < title.WinLeft() && title.WinRight() < pageNumber.WinLeft();
    // With the title at 200 to 399, a date that ends at 80 and a page number that starts at 550
    // stay beside it. If either touches the title's span, both go below it.
    const int highest = besideTitle ? header.nCanvasTop : title.WinTop() + title.AbsHeight();
    for (tsField* field : {&date, &pageNumber})
        field->SetTop(std::max(header.nCanvasBottom - field->AbsHeight(), highest));
}

/// A long text is printed whole where there is nothing below it to run into.
void LetLongTextsGrow(std::span<const ChosenField> fields, std::span<tsRectangle* const> placed)
{
    // The two spans run in parallel, and the cast holds because both layouts pass their value
    // fields. Only fields on the same row as the last one qualify, so positions must be final by
    // now. Without fields the loop does not run, and the last element is not asked for.
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (HoldsLongTexts(*fields[index].field) && placed[index]->WinTop() == placed.back()->WinTop())
            static_cast<tsField*>(placed[index])->VertShrink = true;
    }
}

void FigureBandSizes(tsSection& section)
{
    // All heights are measured against the band tops that the objects were placed by, before the
    // bands are positioned anew.
    for (const auto& band : section.aBands)
        band->nCanvasHeight = ContentHeight(*band);
    section.CalcBandPosition();
}

} // namespace

void AddFieldsToReportTable(tsSection& section, std::span<const ChosenField> fields, const FontSettings& font)
{
    AddPageHeaderItems(section, font);

    const int groups = static_cast<int>(section.aGroups.size());
    tsBand& body = BandOf(section, BandType::Body);
    // Groups count from 0, so with two groups the headings go to the header of group 1.
    tsBand& header = BandOf(section, groups > 0 ? GroupHeaderType(groups - 1) : BandType::PageHeader);
    // The page header's items may reach below the band's bottom, so the lower of the two edges
    // counts. For a band from 0 to 29 with contents 40 high, the headings start at 39 + 10 = 49.
    const int headingTop =
        std::max(header.nCanvasBottom, header.nCanvasTop + ContentHeight(header) - 1) + aboveHeadings;

    std::vector<tsRectangle*> values;
    std::vector<tsRectangle*> headings;
    for (const ChosenField& chosen : fields) {
        tsField& value = PlaceField(body, *chosen.field, font, {0, body.nCanvasTop});
        tsText& heading = PlaceText(header, chosen.heading, InBold(font), {0, headingTop});
        heading.Alignment = value.Alignment;
        heading.BottomThickness = 1;

        // Objects of equal size are spread alike, which puts each heading above its field.
        const int wanted = std::max(value.AbsWidth(), IsBlankText(chosen.heading) ? 0 : heading.AbsWidth());
        // Field and heading share the wider of their widths, capped by the row: 80 and 120 give
        // 120, while 700 in a row of 600 gives 600 and makes the heading wrap.
        const int width = std::min(wanted, RowWidth(section));
        value.SetWidth(width);
        // A heading that does not fit the whole row on one line takes more lines.
        int headingHeight = value.AbsHeight();
        if (heading.AbsHeight() > headingHeight || wanted > width) {
            // The first sizing wrapped the heading only at the print area, so it is sized again
            // for the width it really gets.
            heading.AutoSize(width);
            headingHeight = std::max(headingHeight, heading.AbsHeight());
        }
        heading.SetSize({width, headingHeight});
        values.push_back(&value);
        headings.push_back(&heading);
    }
    // Both lists have the same order and widths, and are spread over the same room. This must come
    // before long texts are let grow, which compares the final tops.
    _EvenHorizontally(values, RowWidth(section));
    _EvenHorizontally(headings, RowWidth(section));
    LetLongTextsGrow(fields, values);
    FigureBandSizes(section);
}

void AddFieldsToReportForm(tsSection& section, std::span<const ChosenField> fields, const FontSettings& font)
{
    AddPageHeaderItems(section, font);

    tsBand& body = BandOf(section, BandType::Body);
    std::vector<tsRectangle*> values;
    std::vector<tsRectangle*> labels;
    int top = body.nCanvasTop;
    int labelWidth = 0;
    for (const ChosenField& chosen : fields) {
        tsField& value = PlaceField(body, *chosen.field, font, {0, top});
        tsText& label = PlaceText(body, chosen.heading + u':', InBold(font), {0, top});
        label.Alignment = TextAlignment::Right;
        // A long heading wraps within half the row, and leaves the other half to its field.
        const int labelRoom = RowWidth(section) / 2;
        label.AutoSize(labelRoom);
        // This may widen the label again, but not beyond the same half row.
        SizeByCharacters(label, labelRoom);
        labelWidth = std::max(labelWidth, label.AbsWidth());
        // The taller of the two sets the step, so a label wrapped to 32 pixels beside a field of
        // 16 moves the next pair down by 32.
        top += std::max(value.AbsHeight(), label.AbsHeight());
        values.push_back(&value);
        labels.push_back(&label);
    }

    // The widest label is known only after the loop. Equal widths with right alignment make all
    // labels end where the fields begin.
    for (tsRectangle* label : labels)
        label->SetWidth(labelWidth);
    for (tsRectangle* value : values) {
        value->SetLeft(labelWidth);
        // With labels 150 wide in a row of 600, a field of 500 is cut to 450.
        KeepWithin(*value, RowWidth(section));
    }
    // Fields stand one below the other here, so it is the last one that can grow.
    LetLongTextsGrow(fields, values);
    FigureBandSizes(section);
}

void AddGreenBar(tsSection& section)
{
    tsVariable& parity = section.AddVariable("_tsGreenBar");
    parity.cReset = RESET_AT_PAGE();
    parity.cIniExp = "0";
    // Adds 1 to 0 and takes 1 from 1, so the value runs 0, 1, 0, 1. The bar prints while it is 0,
    // and each page starts over from there.
    parity.cUpdateExp = "_tsGreenBar + iif ( _tsGreenBar = 0, 1, -1 )";
    parity.InitExpressions(section);

    // The shading ends with the last column.
    tsBand& body = BandOf(section, BandType::Body);
    int width = 0;
    for (const auto& object : body.aObjList)
        width = std::max(width, object->WinLeft() + object->AbsWidth());
    auto bar = std::make_unique<tsRectangle>(QPoint(0, body.nCanvasTop),
                                             QSize(std::min(width, RowWidth(section)), body.nCanvasHeight));
    bar->SetThickness(0);
    bar->BackStyle = BrushStyle::Solid;
    bar->BackColor = Colors::LightGrey;
    bar->PrintWhenExp = "_tsGreenBar = 0";
    bar->BindExpressions(&section);
    // Goes in at index 0, ahead of the fields already in the body, so that the solid grey lies
    // behind them.
    body.AddDrawObject(std::move(bar), 0);
}

void AddTitlePageToReport(ReportDocument& report)
{
    tsSection& section =
        report.InsertSection(std::make_unique<tsTitleSection>(report, SectionBandFlags::All), 1);
    // The bands need their positions first, because the title is set a third of the way down the
    // body's height.
    section.CalcBandPosition();
    tsBand& page = BandOf(section, BandType::Body);
    PlaceTitle(page, page.nCanvasHeight / 3);
}

} // namespace tessaly
