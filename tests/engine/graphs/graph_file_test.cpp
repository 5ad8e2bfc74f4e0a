/*
 * Saves a report with a graph, reads it back and compares the two, then does the same with bytes
 * altered on purpose. ForEachSetting() fixes the order in which settings are visited; SettingsOf()
 * and ChangeAllSettings() both go through it, so two lists of values can be compared place by
 * place. The GraphFile helpers find numbers inside the saved bytes and overwrite them. Walking
 * ChartRoot() shows whether a read left a stray graph in the component.
 */
#include "engine/graphs/graph_fixture.h"
#include "engine/support/errors.h"
#include "engine/support/record_writer.h"

namespace tessaly::test {
namespace {

using namespace testing;

/// Calls `visit` for each setting of the graph and of all its parts, by the numbers that files depend on.
void ForEachSetting(const tsGraph& graph, const std::function<void(ChartHandle, ChartPropertyId)>& visit)
{
    const auto object = [&](const ChartObject& part, ChartClass kind, std::initializer_list<int> numbers) {
        for (const int number : numbers)
            visit(part.ComponentHandle(), ChartPropertyId{PropertyOf(kind, number)});
    };
    const auto fonts = [&](const auto&... font) {
        (object(font, ChartClass::Font, {10, 20, 30, 40, 50}), ...);
    };

    object(graph, ChartClass::Graph, {4,    600,  601,  610,  620,  621,  900,  910,  920,  930,  1000, 1010,
                                      1020, 1030, 1110, 1120, 1130, 1140, 1200, 1210, 1220, 1500, 1703});
    object(*graph.oLegend, ChartClass::Legend, {20, 30, 32, 33});
    object(*graph.oAxisX, ChartClass::AxisX, {100, 200, 300, 512});
    fonts(*graph.oTitleFont, graph.oAxisX->oTitleFont, graph.oAxisX->oHeaderFont, graph.oAxisX->oLabelFont);
    for (const auto* axis : {graph.oAxisYLeft.get(), graph.oAxisYRight.get()}) {
        object(*axis, ChartClass::AxisY, {200, 300, 310, 320, 330, 400, 410, 430, 440, 460, 500, 600});
        fonts(axis->oTitleFont, axis->oHeaderFont, axis->oLabelFont);
    }
    for (const auto& column : graph.Columns()) {
        object(*column, ChartClass::Column,
               {200, 210, 211, 212, 213, 220, 222, 300, 310, 320, 330, 400, 510, 722});
        fonts(column->oTitleFont);
    }
}

std::vector<ChartValue> SettingsOf(const tsGraph& graph)
{
    std::vector<ChartValue> values;
    ForEachSetting(graph,
                   [&](ChartHandle object, ChartPropertyId id) { values.push_back(oAccess(object, id)); });
    return values;
}

/// Gives every setting a value of its own.
void ChangeAllSettings(const tsGraph& graph)
{
    int serial = 200;
    ForEachSetting(graph, [&](ChartHandle object, ChartPropertyId id) {
        const ChartValue old = oAccess(object, id);
        // One candidate for each type of setting. The list is filled from left to right, so serial
        // is raised before its other uses. The first setting gets 201, 28.71, the packed colour
        // 804201 or "Tëxt 201", and a boolean is flipped.
        const ChartValue others[] = {++serial, old == ChartValue(false), serial / 7.0,
                                     Color::FromPacked(serial * 4001), QString("Tëxt %1").arg(serial)};
        // A setting keeps its type: the candidate with the same variant index as the old value is
        // taken, so the list must cover each type that occurs.
        oAssign(object, id, *std::ranges::find(others, old.index(), &ChartValue::index));
    });
}

class GraphFile : public Test {
protected:
    GraphFile()
    {
        graph.SetTitle("Turnover");
        graph.TypePie();
        AddText(Band(section, BandType::Body), "After the graph");
    }

    /// Where the stream's block count stands; its two header numbers and the first length follow.
    static qsizetype StreamStart(const QByteArray& file) { return file.indexOf("1414742856") - width; }
    // The count stands 2 * 10 + 2 = 22 bytes before the last "Column 1" in the file. The search
    // runs from the end because the columns are recorded behind the chart stream.
    static qsizetype ColumnCountStart(const QByteArray& file)
    {
        return file.lastIndexOf("Column 1") - 2 * width - 2;
    }

    // Equal width keeps the offsets behind the number valid, so that just this number is wrong.
    static QByteArray WithNumber(QByteArray file, qsizetype at, qint64 number)
    {
        return file.replace(at, width, StoredNumber(number, width));
    }

    static constexpr int width = 10;

    ReportDocument report;
    tsSection& section = AddSection(report, "ORDERS.DBF");
    tsGraph& graph = AddGraph(section, "ORDERS.SHIPVIA", {"ORDERS.AMOUNT", "ORDERS.ORDERNO"});
    ReportDocument loaded;
};

} // namespace

TEST_F(GraphFile, KeepsEverySettingWithAndWithoutAPassword)
{
    ChangeAllSettings(graph);
    // Place 2 stays empty, so the file must carry the gap between the first and third value.
    graph.Columns().back()->SetGetValue({"42"}, 3);
    graph.oAxisYLeft->cPicture = "999,999";
    graph.oAxisYRight->cPicture = "9";
    GiveOwnTable(graph, section, "ITEMS.DBF").cFilterExp = "ITEMS.QTY > 5";

    for (const QByteArray password : {"", "secret"}) {
        if (!password.isEmpty())
            SetPassword(report, password);
        const QByteArray file = Saved(report);
        EXPECT_TRUE(file.contains(graph.Title().toUtf8()));
        // The title is readable either way, but expressions and pictures are legible only in the
        // file without a password.
        EXPECT_EQ(file.contains("ORDERS.AMOUNT"), password.isEmpty());
        EXPECT_EQ(file.contains("999,999\1YY"), password.isEmpty());

        ReportDocument copy;
        Load(copy, file);
        const tsGraph& read = GraphOf(copy);
        EXPECT_TRUE(SettingsOf(read) == SettingsOf(graph));
        EXPECT_EQ(read.oAxisX->cGetLabel, "ORDERS.SHIPVIA");
        EXPECT_EQ(read.Columns().back()->GetValueExp(3), "42");
        EXPECT_EQ(read.Columns().back()->Depth(), 3);
        EXPECT_EQ(read.oAxisYLeft->cPicture, "999,999");
        // A picture of just "9" comes back as none.
        EXPECT_EQ(read.oAxisYRight->cPicture, "");
        EXPECT_EQ(read.Section()->DataSource()->cFilterExp, "ITEMS.QTY > 5");
        EXPECT_THAT(oWalk(ChartRoot()), ElementsAre(graph.ComponentHandle(), read.ComponentHandle()));
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphFile, ShadesThatWereNeverSetStillFollowTheFillColour)
{
    Load(loaded, Saved(report));
    // Both get the new fill after loading. Had the file recorded the derived shades as if they
    // were set, the loaded column would keep the old ones and differ.
    for (const tsGraph* each : {&graph, &GraphOf(loaded)})
        each->Columns().front()->SetColorFill({200, 0, 0});
    EXPECT_TRUE(SettingsOf(GraphOf(loaded)) == SettingsOf(graph));
    EXPECT_EQ(graph.Columns().front()->Color().Blue, 0);
}

TEST_F(GraphFile, AStreamThatIsEmptyOrForeignGivesDefaultsWithTheRecordedColumns)
{
    const QByteArray file = Saved(report);
    const qsizetype start = StreamStart(file);
    // Block count and both header numbers become zero, and the rest of the stream is cut out up to
    // the column count.
    const QByteArray empty =
        file.left(start) + StoredNumber(0, width).repeated(3) + file.mid(ColumnCountStart(file));

    // The second file has 77 in place of the first header number, one width behind the block
    // count.
    for (const QByteArray& stored : {empty, WithNumber(file, start + width, 77)}) {
        ReportDocument copy;
        Load(copy, stored);
        const tsGraph& read = GraphOf(copy);
        EXPECT_TRUE(read.IsTypeBar() && read.Title().isEmpty());
        ASSERT_THAT(read.Columns(), SizeIs(2));
        EXPECT_EQ(read.Columns().back()->Title(), "Column 2");
        EXPECT_NE(read.Columns().back()->ColorFill(), read.Columns().front()->ColorFill());
    }
    EXPECT_THAT(Prompted().Shown(), IsEmpty());
}

TEST_F(GraphFile, ADamagedStreamCostsOnlyTheGraph)
{
    // The replacement has the same length, so the lengths in the file still hold and only the
    // content is off.
    Load(loaded, Saved(report).replace("Turnover", "Turnever"));
    const auto& objects = Band(*loaded.Sections().front(), BandType::Body).aObjList;
    ASSERT_THAT(objects, SizeIs(1));
    EXPECT_EQ(objects.front()->ObjType(), DrawObjectType::Text);
    EXPECT_TRUE(Prompted().errors.join(' ').contains(tsLangString(Text::ChartStreamDamaged)));
    EXPECT_THAT(oWalk(ChartRoot()), SizeIs(1));
}

TEST_F(GraphFile, CountsAndLengthsThatTheFileCannotHoldFailTheRead)
{
    const QByteArray file = Saved(report);
    // The three places are the block count, the first length, which follows the count and two
    // header numbers, and the column count. Each gets a negative number, one too large for the
    // file and one beyond 32 bits.
    for (const qsizetype at : {StreamStart(file), StreamStart(file) + 3 * width, ColumnCountStart(file)}) {
        for (const qint64 number : {-1LL, 100'000LL, 9'999'999'999LL}) {
            ReportDocument copy;
            QString failure;
            Protected([&] { Load(copy, WithNumber(file, at, number)); },
                      [&](const Error& error) { failure = error.Description; });
            EXPECT_THAT(failure.toStdString(),
                        testing::StartsWith(tsLangString(Text::GraphRecordDamaged).toStdString()))
                << number << " at " << at;
        }
    }
    EXPECT_THAT(oWalk(ChartRoot()), SizeIs(1));
}

} // namespace tessaly::test
