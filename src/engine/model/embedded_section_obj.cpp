/*
 * Lets a rectangle own a section, and creates, stores, prints and paints the two together.
 * GetSection makes the section of a new frame and ImportCfg creates one by its class name; both
 * give it to SetSection, which takes ownership and lists it in the report. Draw runs the section
 * itself, whereas PaintBody shows only its name. Without a section, both stop at the plain
 * rectangle.
 */
#include "engine/model/embedded_section_obj.h"

#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/read_context.h"
#include "engine/model/embedded_section.h"
#include "engine/model/report_document.h"
#include "engine/model/section_classes.h"
#include "engine/printing/report_state.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/screen.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/model.h"
#include "platform/graphics/device_context.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace tessaly {
namespace {

Font NameFont()
{
    constexpr double pointsPerInch = 72;
    const QFont font = GetTSFont();
    // Points become pixels: 9 points at 96 pixels per inch give 9 * 96 / 72 = 12.
    return {.faceName = font.family(),
            .height = qRound(font.pointSizeF() * CalcVPixelsPerInch() / pointsPerInch)};
}

} // namespace

tsEmbeddedSectionObj::tsEmbeddedSectionObj(QPoint origin, QSize size) : tsRectangle(origin, size) {}

tsEmbeddedSectionObj::tsEmbeddedSectionObj(const tsRectangle& outline) : tsRectangle(outline) {}

tsEmbeddedSectionObj::~tsEmbeddedSectionObj() = default;

tsSection& tsEmbeddedSectionObj::SetSection(std::unique_ptr<tsSection> section, bool read)
{
    oSection = std::move(section);
    oSection->oTsReport.ListEmbeddedSection(*oSection, read);
    return *oSection;
}

bool tsEmbeddedSectionObj::GetSection(ReportDocument& report,
                                      const std::function<bool(tsSection&)>& selectSource)
{
    if (!report.Section())
        return false;
    auto section =
        std::make_unique<tsEmbeddedSection>(report, SectionBandFlags::All, *this, *report.Section());
    section->CalcBandPosition();
    // The section is still held by the local pointer, so an answer of false destroys it before
    // SetSection could list it.
    if (!selectSource(*section))
        return false;
    SetSection(std::move(section));
    return true;
}

std::unique_ptr<tsRectangle> tsEmbeddedSectionObj::Clone() const
{
    // The cast selects the private outline constructor, which std::make_unique could not reach.
    return std::unique_ptr<tsRectangle>(new tsEmbeddedSectionObj(static_cast<const tsRectangle&>(*this)));
}

bool tsEmbeddedSectionObj::CanPerformEditAction(std::optional<EditActionCode> action) const
{
    // An empty `action` does not equal Delete, so a call without an argument answers false.
    return action == EditActionCode::Delete;
}

bool tsEmbeddedSectionObj::ImportCfg(const ReadContext& context)
{
    tsRectangle::ImportCfg(context);
    context.file.ReadVersion();
    const QString className = context.file.ReadClassHeader();
    // The frame owns the section before its contents are read, so if reading throws, the section
    // goes when the frame is destroyed.
    SetSection(CreateEmbeddedSection(className, *this, SectionBeingRead(context)), true).ImportCfg(context);
    return true;
}

void tsEmbeddedSectionObj::ExportCfg(RecordWriter& file) const
{
    // Tested first, so that nothing of a frame without a section gets written.
    if (!oSection)
        throw WriteFailure(tsLangString(Text::FrameLacksSection));
    tsRectangle::ExportCfg(file);
    file.WriteVersion(1);
    oSection->ExportCfg(file);
}

tsRectangle::StateCodes tsEmbeddedSectionObj::States() const
{
    return {Text::ReadingField, Text::CompilingRectangle};
}

void tsEmbeddedSectionObj::Draw(const PrintContext& context)
{
    tsRectangle::Draw(context);
    if (!oSection)
        return;

    // The objects that follow in the band belong to the outer section again.
    const QScopedValueRollback outerSection(CurrentReportState());
    // The edges of the frame are shifted by the print offsets: offset 100 and left edge 20 put the
    // box at 120.
    oSection->PrintInit({context.xOffset + WinLeft(), context.yOffset + WinTop(), AbsWidth(), AbsHeight()});
    // The answer is not used: rows left over are not continued, and the next Draw begins again
    // with PrintInit.
    oSection->PrintPageBody();
}

void tsEmbeddedSectionObj::PaintBody(DeviceContext& context, const PaintOptions& options) const
{
    tsRectangle::PaintBody(context, options);
    if (!oSection)
        return;

    const SavedState saved(context);
    context.SelectFont(NameFont());
    context.IntersectClip({WinLeft(), WinTop(), WinRight(), WinBottom()});
    const QString name = oSection->AbstractName();
    const QSize extent = context.Metrics().Extent(name);
    // A name 60 wide in a box of 100 is indented by 20. A name wider than the box would get a
    // negative indent, so it starts at the left edge and the clip cuts its end.
    const int left = WinLeft() + std::max(0, qRound((AbsWidth() - extent.width()) / 2.0));
    // The text hangs from its bottom edge: height 50 and text 10 give 30, so it fills 20 to 30.
    const int bottom = WinTop() + qRound((AbsHeight() + extent.height()) / 2.0);
    context.TextOut(QPointF(left, bottom), name, {TextAnchor::Left, TextAnchor::Bottom});
}

} // namespace tessaly
