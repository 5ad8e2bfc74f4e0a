/*
 * Builds reports in memory through the harness, edits them, and compares the section order, band
 * layout, frames and observer calls that result. Stack flattens the bands of a section into one
 * string, so a single comparison covers their order, tops and heights. Each band starts 18 rows
 * below the end of the one before it, and that gap must be added when an expected top is worked
 * out. The report also keeps a current section, which has to remain valid while sections are
 * inserted before it or deleted.
 */
#include "engine/model/embedded_section_obj.h"
#include "engine/model/report_observer.h"
#include "harness/page_records.h"
#include "harness/report_builder.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"
#include "platform/runtime/error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using testing::ElementsAre;

/// Each band as "type:first row+height".
QString Stack(const tsSection& section)
{
    QStringList bands;
    for (const auto& band : section.aBands)
        bands << QString("%1:%2+%3")
                     .arg(static_cast<int>(band->nBandType))
                     .arg(band->nCanvasTop)
                     .arg(band->nCanvasHeight);
    return bands.join(' ');
}

TEST(Sections, StartWithTheBandsAndPageOfTheirKind)
{
    ReportDocument report;
    tsSection& first = AddSection(report);
    // The tops add up as 0 + 48 + 18 = 66, 66 + 48 + 18 = 132 and 132 + 48 + 18 = 198.
    EXPECT_EQ(Stack(first), "-1:0+48 500:66+48 1001:132+48 1002:198+0");
    EXPECT_THAT(first.aMargins, testing::Each(1));
    first.nPaperLength = 11;
    first.aMargins = {0.5, 2, 1.5, 2};

    tsSection& embedded = AddEmbeddedSection(Band(first, BandType::Body), {}, {0, 0, 288, 480});
    EXPECT_EQ(Stack(embedded), "500:0+48 1002:66+0");
    // At 96 pixels per inch, the box of 288 by 480 makes a page of 3 by 5 inches.
    EXPECT_EQ(std::tuple(embedded.nPaperWidth, embedded.nPaperLength, embedded.oBkgndBand->nCanvasHeight),
              std::tuple(3, 5, 480));

    tsSection& summary = AddSummarySection(report);
    EXPECT_EQ(Stack(summary), "500:0+48");
    EXPECT_EQ(summary.aMargins, first.aMargins) << "not those of the embedded section, which stood last";

    tsSection& title = AddTitleSection(report);
    // The body fills the paper less the first and third margins: 11 - 0.5 - 1.5 = 9 inches, or 864
    // rows.
    EXPECT_EQ(Stack(title), "500:0+864");
    EXPECT_FALSE(title.CanSizeBand(*title.aBands[0]));
    // The title went in front and the embedded section is numbered too, so the summary comes
    // fourth.
    EXPECT_EQ(summary.AbstractName(), "§ 4: Summary");
}

TEST(Sections, ObjectsMoveWithTheirBands)
{
    ReportDocument report;
    tsSection& section = AddSection(report);
    const tsText& text = AddText(Band(section, BandType::Body), "", {7, 5, 10, 10});
    const tsText& watermark = AddText(Band(section, BandType::Background), "", {7, 5, 10, 10});

    FixedBand(section, BandType::PageHeader, 0);
    AddGroup(section, "Outer", "1", 10);
    AddGroup(section, "Inner", "2", 20);

    // The body moves from 66 to 84: it loses the 48 rows of the page header and gains 10 + 18 and
    // 20 + 18 for the group headers. Footers mirror the headers, so the inner group's 999 stands
    // before the outer group's 1000.
    EXPECT_EQ(Stack(section),
              "-1:0+0 0:18+10 1:46+20 500:84+48 999:150+20 1000:188+10 1001:216+48 1002:282+0");
    EXPECT_EQ(text.Origin(), QPoint(7, 84 + 5));
    // The background lies outside the stacked bands, so changes to their heights leave its objects
    // in place.
    EXPECT_EQ(watermark.Origin(), QPoint(7, 5));
    EXPECT_EQ(section.MaxObjTop(), 281);
    report.lBkgndMode = true;
    EXPECT_EQ(section.MaxObjTop(), section.VPrintAreaExtent() - 1);
}

TEST(Sections, AGroupWithoutItsBandsRefusesToPrint)
{
    EXPECT_THROW(tsGroup().PrintInit({}), Error);
}

TEST(SectionList, DeletingTakesAllInsideAndClosesTheirTables)
{
    struct Log final : ReportObserver {
        void SectionLeft(tsSection& section) override { lines << "left " + section.cPrintWhen; }
        void SectionEntered(tsSection& section) override { lines << "entered " + section.cPrintWhen; }
        QStringList lines;
    } log;
    ReportDocument report;
    tsSection& first = AddSection(report, "PRODUCTS.DBF");
    tsSection& parent = AddSection(report, "CUSTOMER.DBF");
    const GuardedPtr<tsSection> child = &AddTriggeredSection(parent, "ORDERS.DBF", {});
    const GuardedPtr<tsSection> embedded = &AddEmbeddedSection(Band(*child, BandType::Body), "ITEMS.DBF", {});
    tsSection& last = AddSection(report);
    ASSERT_TRUE(report.Connect2Source());
    first.cPrintWhen = "first";
    child->cPrintWhen = "child";
    // Attached after the setup, so that the log holds only the switch to the child and the
    // deletion.
    report.SetObserver(&log);
    report.SetSectionNo(3);

    // The current section lies inside the deleted one, so it is left first; the section before the
    // parent then becomes current, not the one after it.
    report.DeleteSection(parent);

    EXPECT_THAT(report.Sections(), ElementsAre(&first, &last));
    EXPECT_FALSE(child || embedded);
    EXPECT_THAT(report.aNames, ElementsAre("PRODUCTS"));
    EXPECT_THAT(log.lines, ElementsAre("left first", "entered child", "left child", "entered first"));
}

TEST(Frames, AFrameInTheSummaryKeepsItLastAndCurrent)
{
    ReportDocument report;
    tsSection& data = AddSection(report);
    tsSection& summary = AddSummarySection(report);
    report.SetSectionNo(2);
    tsBand& band = Band(summary, BandType::Body);
    auto& frame = AddObject<tsEmbeddedSectionObj>(band, {0, 0, 96, 48});

    // A callback that returns false cancels the choice, and the report must gain no section from
    // it.
    EXPECT_FALSE(frame.GetSection(report, [](tsSection&) { return false; }));
    EXPECT_EQ(frame.Section(), nullptr);

    ASSERT_TRUE(frame.GetSection(report, [](tsSection&) { return true; }));
    EXPECT_THAT(report.Sections(), ElementsAre(&data, frame.Section(), &summary));
    // The summary has moved from second to third place, so the current section must follow the
    // object and not the old number.
    EXPECT_EQ(report.Section(), &summary);

    frame.Clone();
    EXPECT_EQ(report.SectionCount(), 3) << "a copy does not take the section with it";
    // Taking the frame out of its band removes its section as well, which puts the summary back at
    // number 2.
    band.TakeDrawObject(frame);
    EXPECT_THAT(report.Sections(), ElementsAre(&data, &summary));
    EXPECT_EQ(report.SectionNo(), 2);
}

TEST(Frames, ShowTheirSectionsNameAndCanOnlyBeDeleted)
{
    ReportDocument report;
    const tsEmbeddedSectionObj& frame =
        *AddEmbeddedSection(Band(AddSection(report), BandType::Body), {}, {0, 0, 300, 48}).Frame();
    RecordedPage page;
    DeviceContext context(page);

    frame.Paint(context);

    EXPECT_THAT(TextsOf(page), ElementsAre("§ 2: Embedded Section"));
    EXPECT_TRUE(frame.CanPerformEditAction(EditActionCode::Delete));
    EXPECT_FALSE(frame.CanPerformEditAction(EditActionCode::Copy) || frame.CanPerformEditAction());
}

} // namespace
} // namespace tessaly::test
