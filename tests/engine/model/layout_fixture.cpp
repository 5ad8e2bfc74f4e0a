/*
 * Builds small reports over DBF tables, prints them to a PDF file and turns the text recorded from
 * their pages into one string for a test to compare. The tables go into the scratch folder, which
 * becomes the report's data folder, so a section names its table without a path. While a page body
 * is laid out, a recorder stands in the device; Print reads the recorded pages once the report is
 * done. Bands start at height 0, and a test gives room and text to the ones it needs.
 */
#include "engine/model/layout_fixture.h"

#include "engine/model/fixed_names.h"
#include "engine/printing/ptr_device.h"
#include "harness/dbf_writer.h"
#include "harness/page_records.h"
#include "harness/recording_prompts.h"
#include "platform/graphics/device_context.h"

#include <QDir>
#include <QFile>

namespace tessaly::test {
namespace {

constexpr int pageLength = 100;
constexpr int fontHeight = 13;
/// From the corner of a field to the start of its first baseline.
constexpr QPoint textInset{3, 15};

tsField& AddSmallField(tsBand& band, const QString& expression)
{
    tsField& field = AddField(band, expression, {0, 0, 90, 20});
    field.FontName = "Arial";
    field.FontHeight = fontHeight;
    return field;
}

} // namespace

// Assigning {} empties the entry of this page before the recorder draws into it, so a page laid
// out again replaces its records instead of adding to them. The recorder is a local, hence the
// device must let go of it before the return.
PrintAnswer WatchedReport::PrintPageBody(PtrDevice& device, bool draw)
{
    DeviceContext recorder(pages[printState.nPageNo] = {});
    device.SetDeviceContext(&recorder);
    const PrintAnswer answer = ReportDocument::PrintPageBody(device, draw);
    device.SetDeviceContext(nullptr);
    return answer;
}

// A failed ASSERT_TRUE leaves only this function: the caller still prints, with the test marked as
// failed.
void SaveLayout(const ReportDocument& report, const ScratchDirectory& scratch, const QString& name)
{
    const QString root = qEnvironmentVariable("TESSALY_LAYOUT_SAVE");
    if (root.isEmpty())
        return;
    const QDir folder(QDir(root).filePath(name));
    ASSERT_TRUE(folder.mkpath("."));
    for (const QString& table : QDir(scratch.Path()).entryList({"*.DBF", "*.DBT", "*.FPT"}, QDir::Files)) {
        // QFile::copy does not overwrite, so a table left by an earlier run would make the copy
        // fail.
        QFile::remove(folder.filePath(table));
        ASSERT_TRUE(QFile::copy(scratch.Path(table), folder.filePath(table)));
    }
    QFile file(folder.filePath(name + ".rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Saved(report));
}

QString WriteKeyTable(const ScratchDirectory& scratch, ReportDocument& report, const QString& keys,
                      const QString& name)
{
    std::vector<Row> rows;
    // Keys "aab" give the rows (1, a), (2, a) and (3, b). Empty keys give a table without rows.
    for (int no = 1; no <= keys.size(); ++no)
        rows.push_back({no, keys.mid(no - 1, 1)});
    report.cDefaultDataPath = scratch.Path();
    MakeTable(scratch.Path(name + ".DBF"), "DBFNTX", Structure("NO N 5, KEY C 1"), rows);
    return name + ".DBF";
}

QString LayoutTest::Table(const QString& keys, const QString& name)
{
    return WriteKeyTable(scratch, report, keys, name);
}

tsSection& LayoutTest::Section(const QString& keys, SectionBandFlags bands)
{
    return Plain(AddSection(report, Table(keys), bands));
}

tsSection& LayoutTest::Plain(tsSection& section)
{
    // Of the 11 in of a Letter page, 1 in and 10 - 100 / 96 in are margin, which leaves 100 / 96
    // in, or 100 pixels at 96 to the inch.
    section.aMargins = {1, 1, 10 - pageLength / 96.0, 1};
    for (const auto& band : section.aBands)
        FixedBand(section, band->nBandType, 0);
    return section;
}

tsBand& LayoutTest::Show(tsSection& section, BandType type, const QString& expression, int height)
{
    // The height has no effect on a background band.
    tsBand& band = type == BandType::Background ? *section.oBkgndBand : FixedBand(section, type, height);
    AddSmallField(band, expression);
    return band;
}

tsBand& LayoutTest::ShowLines(tsSection& section, BandType type, int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines += QString("'%1'").arg(line);
    tsBand& band = FixedBand(section, type, 20);
    band.lFixedSize = false;
    AddSmallField(band, lines.join("+Chr(13)+Chr(10)+")).VertShrink = true;
    return band;
}

QString LayoutTest::Print(const std::function<QString(const TextOutRecord&)>& describe)
{
    // A second print in the same test may have fewer pages, and the old ones past its end would
    // still be in the map.
    report.pages.clear();
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // The counter keeps several prints of one test in separate folders. Names of parameterized
    // tests contain '/', which would otherwise nest the folders.
    SaveLayout(report, scratch,
               QString("%1.%2.%3")
                   .arg(test.test_suite_name(), test.name(), QString::number(++prints_))
                   .replace('/', '_'));
    report.oPrinter->PromptForFile = false;
    report.Print({.printFile = PdfFile()});
    EXPECT_EQ(Prompted().Shown().join('\n'), "");

    QStringList pages;
    // The map yields the pages by ascending number, whatever the order in which they were laid
    // out.
    for (const auto& [number, page] : report.pages) {
        QStringList texts;
        for (const TextOutRecord& text : RecordsOf<TextOutRecord>(page))
            texts += describe(text);
        pages += texts.join(' ');
    }
    return pages.join(" | ");
}

QString LayoutTest::Printed()
{
    return Print([](const TextOutRecord& text) { return text.text.trimmed(); });
}

QString LayoutTest::Placed()
{
    return Print([](const TextOutRecord& text) {
        // A text whose baseline starts at (3, 35) reads "@0,20", the corner of its band when the
        // field sits at 0,0.
        const QPoint corner = text.origin.toPoint() - textInset;
        return QString("%1@%2,%3").arg(text.text.trimmed()).arg(corner.x()).arg(corner.y());
    });
}

tsSection& LetterLayout::Letter(const QString& keys, int bodyHeight)
{
    tsSection& section = Section(keys);
    // Replaces the margins of the small page that Section has just set.
    section.aMargins = {0.75, 0.75, 0.75, 0.75};
    Show(section, BandType::PageFooter, "'f'", 40);
    Show(section, BandType::Body, rowNo, bodyHeight);
    return section;
}

tsBand& LetterLayout::Heading(tsSection& section, const QString& key, int height)
{
    // Taken before the group is added, so the first call makes level 0 ("<0a") and the next,
    // nested in it, level 1 ("<1a").
    const int level = static_cast<int>(section.aGroups.size());
    AddGroup(section, QString("Group%1").arg(level), key, 0);
    return Show(section, GroupHeaderType(level), QString("'<%1' + ROWS.KEY").arg(level), height);
}

void LetterLayout::Columns(tsSection& section, int count, bool across)
{
    section.nColCount = count;
    section.lColPrintAcross = across;
    section.nColWidth = 2;
    section.nColHGap = 0.25;
    // Read at the time of the call, so the body must have its height by then. Columns begin 2.25
    // in apart: at 0, 216 and 432 pixels.
    section.nColHeight = Band(section, BandType::Body).nCanvasHeight / 96.0;
    section.cColLabelName = USERDEFINED_REPORT();
}

} // namespace tessaly::test
