#pragma once

#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "harness/report_builder.h"
#include "harness/scratch.h"
#include "platform/graphics/recorded_page.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tessaly::test {

/// A report that keeps its pages, by their numbers, as they were last laid out.
class WatchedReport : public ReportDocument {
public:
    PrintAnswer PrintPageBody(PtrDevice& device, bool draw) override;

    std::map<int, RecordedPage> pages;
};

/// With TESSALY_LAYOUT_SAVE naming a folder, writes the report into a folder of that name in it, with the
/// tables of the scratch folder beside it, so that other builds can print it too.
void SaveLayout(const ReportDocument& report, const ScratchDirectory& scratch, const QString& name);

/// Writes the table NAME.DBF into the scratch folder, whose row n holds NO = n and the n-th letter of `keys`
/// as KEY, and makes that folder the report's data folder. Answers the table's file name.
QString WriteKeyTable(const ScratchDirectory& scratch, ReportDocument& report, const QString& keys,
                      const QString& name);

/// Small reports over the table ROWS, whose row n holds NO = n and the n-th letter of a text as KEY.
/// A page has room for five bands of 20 pixels.
class LayoutTest : public testing::Test {
protected:
    /// A section with those rows, whose bands are all empty and take no room.
    tsSection& Section(const QString& keys, SectionBandFlags bands = SectionBandFlags::All);
    /// Gives any section the small page and the empty bands.
    tsSection& Plain(tsSection& section);
    QString Table(const QString& keys, const QString& name = "ROWS");

    /// Makes the band show an expression in a fixed height.
    tsBand& Show(tsSection& section, BandType type, const QString& expression, int height = 20);
    /// Makes the band grow with the lines "1" to `count`, each of 15 pixels.
    tsBand& ShowLines(tsSection& section, BandType type, int count);

    /// Prints, and answers the texts in the order of drawing, with "|" between pages.
    QString Printed();
    /// The same with the position of each text's band, as in "a@0,20".
    QString Placed();

    QString PdfFile() const { return scratch.Path("out.pdf"); }

    ScratchDirectory scratch;
    WatchedReport report;

private:
    QString Print(const std::function<QString(const TextOutRecord&)>& describe);

    int prints_ = 0;
};

/// Letter with margins of 0.75 in: 912 pixels to print on, 872 of them above the footer "f".
class LetterLayout : public LayoutTest {
protected:
    tsSection& Letter(const QString& keys, int bodyHeight);
    /// A group by the key whose header reads "<", its level and the key.
    tsBand& Heading(tsSection& section, const QString& key = "ROWS.KEY", int height = 40);
    /// User-defined columns of 2 in with a gap of 0.25 in, and labels as high as the body.
    void Columns(tsSection& section, int count, bool across);
};

inline const QString rowNo = "LTrim(Str(ROWS.NO))";

} // namespace tessaly::test
