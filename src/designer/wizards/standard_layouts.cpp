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

/// In pixels: above headings and a group's value, and between two forms.
constexpr int gap = 10;

constexpr int titlePagePoints = 28;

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
    const tsText& title = PlaceTitle(header, header.nCanvasTop);
    const QPoint below(0, title.WinTop() + title.AbsHeight());
    PlaceField(header, "Today()", font, below);
    tsField& pageNumber = PlaceField(header, "PgNo()", font, below);
    pageNumber.SetLeft(section.HPrintAreaExtent() - pageNumber.AbsWidth());
}

void AddGroupValues(tsSection& section, const FontSettings& font)
{
    for (int level = 0; std::cmp_less(level, section.aGroups.size()); ++level) {
        tsBand& header = BandOf(section, GroupHeaderType(level));
        const QString& key = section.aGroups[level].cExp;
        tsField& value = PlaceField(header, key, InBold(font), {0, header.nCanvasTop + gap});
        value.SetWidth(RowWidth(section));
        value.Alignment = TextAlignment::Left;
        // A group that goes on over the page keeps its name and its headings.
        header.lPrintEveryPage = true;
    }
}

/// A long text is printed whole where there is nothing below it to run into.
void LetLongTextsGrow(std::span<const ChosenField> fields, std::span<tsRectangle* const> placed)
{
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (HoldsLongTexts(*fields[index].field) && placed[index]->WinTop() == placed.back()->WinTop())
            static_cast<tsField*>(placed[index])->VertShrink = true;
    }
}

/// Gives every column of the page its headings.
void RepeatAcrossColumns(tsBand& band, std::span<tsRectangle* const> headings)
{
    const tsSection& section = band.oOwner;
    for (int column = 1; column < section.nColCount; ++column) {
        const int left = section.oTsReport.HPixels(column * (section.nColWidth + section.nColHGap));
        if (left <= 0 || left >= section.HPrintAreaExtent())
            return;
        for (const tsRectangle* heading : headings)
            band.AddDrawObject(heading->Clone()).SetLeft(left + heading->WinLeft());
    }
}

void FigureBandSizes(tsSection& section, int belowBody)
{
    for (const auto& band : section.aBands)
        band->nCanvasHeight = ContentHeight(*band) + (band->nBandType == BandType::Body ? belowBody : 0);
    section.CalcBandPosition();
}

} // namespace

void AddFieldsToReportTable(tsSection& section, std::span<const ChosenField> fields, const FontSettings& font)
{
    AddPageHeaderItems(section, font);
    AddGroupValues(section, font);

    const int groups = static_cast<int>(section.aGroups.size());
    tsBand& body = BandOf(section, BandType::Body);
    tsBand& header = BandOf(section, groups > 0 ? GroupHeaderType(groups - 1) : BandType::PageHeader);
    const int headingTop = header.nCanvasTop + ContentHeight(header) + (groups > 0 ? 0 : gap);

    std::vector<tsRectangle*> values;
    std::vector<tsRectangle*> headings;
    for (const ChosenField& chosen : fields) {
        tsField& value = PlaceField(body, *chosen.field, font, {0, body.nCanvasTop});
        tsText& heading = PlaceText(header, chosen.heading, InBold(font), {0, headingTop});
        heading.Alignment = value.Alignment;
        heading.BottomThickness = 1;

        // Objects of equal size are spread alike, which puts each heading above its field.
        const int wanted = std::max(value.AbsWidth(), IsBlankText(chosen.heading) ? 0 : heading.AbsWidth());
        value.SetWidth(std::min(wanted, RowWidth(section)));
        heading.SetSize(value.Size());
        values.push_back(&value);
        headings.push_back(&heading);
    }
    _EvenHorizontally(values, RowWidth(section));
    _EvenHorizontally(headings, RowWidth(section));
    if (groups == 0)
        RepeatAcrossColumns(header, headings);
    LetLongTextsGrow(fields, values);
    FigureBandSizes(section, 0);
}

void AddFieldsToReportForm(tsSection& section, std::span<const ChosenField> fields, const FontSettings& font)
{
    AddPageHeaderItems(section, font);
    AddGroupValues(section, font);

    tsBand& body = BandOf(section, BandType::Body);
    std::vector<tsRectangle*> values;
    std::vector<tsRectangle*> labels;
    int top = body.nCanvasTop;
    int labelWidth = 0;
    for (const ChosenField& chosen : fields) {
        tsField& value = PlaceField(body, *chosen.field, font, {0, top});
        tsText& label = PlaceText(body, chosen.heading + u':', InBold(font), {0, top});
        label.Alignment = TextAlignment::Right;
        value.Alignment = TextAlignment::Left;
        labelWidth = std::max(labelWidth, label.AbsWidth());
        top += value.AbsHeight();
        values.push_back(&value);
        labels.push_back(&label);
    }

    for (tsRectangle* label : labels)
        label->SetWidth(labelWidth);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        values[index]->SetLeft(labelWidth);
        if (HoldsLongTexts(*fields[index].field))
            values[index]->SetWidth(RowWidth(section));
        KeepWithin(*values[index], RowWidth(section));
    }
    LetLongTextsGrow(fields, values);
    FigureBandSizes(section, gap);
}

void AddGreenBar(tsSection& section)
{
    tsVariable& parity = section.AddVariable("_tsGreenBar");
    parity.cReset = RESET_AT_PAGE();
    parity.cIniExp = "0";
    parity.cUpdateExp = "_tsGreenBar + iif ( _tsGreenBar = 0, 1, -1 )";
    parity.InitExpressions(section);

    tsBand& body = BandOf(section, BandType::Body);
    auto bar = std::make_unique<tsRectangle>(QPoint(0, body.nCanvasTop),
                                             QSize(RowWidth(section), body.nCanvasHeight));
    bar->SetThickness(0);
    bar->BackStyle = BrushStyle::Solid;
    bar->BackColor = Colors::LightGrey;
    bar->PrintWhenExp = "_tsGreenBar = 0";
    bar->BindExpressions(&section);
    body.AddDrawObject(std::move(bar), 0);
}

void AddTitlePageToReport(ReportDocument& report, const FontSettings& commentsFont)
{
    tsSection& section =
        report.InsertSection(std::make_unique<tsTitleSection>(report, SectionBandFlags::All), 1);
    section.CalcBandPosition();
    tsBand& page = BandOf(section, BandType::Body);
    const tsText& title = PlaceTitle(page, page.nCanvasHeight / 3, titlePagePoints);
    if (!IsBlankText(report.cReportComments))
        PlaceCentred(page, report.cReportComments, commentsFont,
                     title.WinTop() + title.AbsHeight() + 2 * gap);
}

} // namespace tessaly
