/*
 * Unbinds and rebinds the chart component and checks what graphs do without it and where
 * complaints end up. Two of the tests call LLUnregister() before they try a module by name, so
 * that binding starts from nothing. Complaints are read back from the recording Prompted(), whose
 * errors pile up in the order they were raised.
 */
#include "engine/drawobjects/read_context.h"
#include "engine/graphs/graph_fixture.h"
#include "engine/support/errors.h"
#include "engine/support/record_reader.h"
#include "harness/graphs.h"
#include "platform/os/module.h"

#include <QBuffer>

namespace tessaly::test {

using namespace testing;

TEST(ChartBinding, AMissingModuleIsReportedEachTimeAndGraphsStayEmptyFrames)
{
    // Made before the component is unregistered, so that it outlives the library below.
    tsGraph survivor;
    survivor.AddColumn({"Sales"});
    LLUnregister();

    const QString complaint = tsLangString(Text::ChartModuleMissing);
    EXPECT_FALSE(BindChartComponent("ABSENT.DLL"));
    // A second try gives a second error: a failure is not remembered as already told.
    EXPECT_FALSE(BindChartComponent("ABSENT.DLL"));
    EXPECT_THAT(Prompted().errors, AllOf(SizeIs(2), Each(Truly([&](const QString& error) {
                                             return error.contains(complaint + "ABSENT.DLL");
                                         }))));
    EXPECT_FALSE(ChartLibraryLoaded());

    survivor.SetTitle("Lost");
    EXPECT_EQ(survivor.Title(), "");
    EXPECT_THAT(Displayed(survivor).records, IsEmpty());

    QBuffer bytes;
    bytes.open(QIODevice::ReadOnly);
    RecordReader file(bytes);
    QString refusal;
    Protected([&] { survivor.ImportCfg({file}); }, [&](const Error& error) { refusal = error.Description; });
    EXPECT_EQ(refusal, tsLangString(Text::GraphNeedsChartModule));
}

TEST(ChartBinding, AChartLibraryMustBringItsObjectLibrary)
{
    LLUnregister();
    if (Module::FindLoaded("LLO32.DLL"))
        GTEST_SKIP() << "The system has not unloaded the object library.";
    EXPECT_FALSE(BindChartComponent("TS2ENG32.DLL"));
    EXPECT_TRUE(Prompted().errors.join(' ').contains(tsLangString(Text::ChartModuleMissing) + "LLO32.DLL"));
    EXPECT_FALSE(ChartLibraryLoaded());
    EXPECT_TRUE(tsGraph().IsTypeBar());
}

TEST(ChartBinding, TheComponentsErrorsAreShownExceptInTheWizard)
{
    tsGraph graph;
    // The title takes text, so 5 is a value of the wrong kind; the legend has no such property,
    // hence the two different complaints below.
    const auto assignWrongly = [](const ChartObject& object) {
        oAssign(object.ComponentHandle(), ChartPropertyId::GraphTitle, 5);
    };

    graph.lInDesign = true;
    assignWrongly(graph);
    EXPECT_THAT(Prompted().errors, IsEmpty());

    graph.lInDesign = false;
    assignWrongly(graph);
    assignWrongly(*graph.oLegend);
    ASSERT_THAT(Prompted().errors, SizeIs(2));
    EXPECT_TRUE(Prompted().errors[0].contains(tsLangString(Text::DrawingGraph)));
    EXPECT_TRUE(Prompted().errors[0].contains(tsLangString(Text::WrongChartValue)));
    EXPECT_TRUE(Prompted().errors[1].contains(tsLangString(Text::UsingChartModule)));
    EXPECT_TRUE(Prompted().errors[1].contains(tsLangString(Text::NoSuchChartProperty)));
}

TEST(ChartBinding, MomentsAreDays)
{
    ASSERT_TRUE(BindChartComponent());
    // 2024 is a leap year: midnight of 28 February to midnight of 1 March is 2 days, and 18 hours
    // add 0.75.
    EXPECT_EQ(bDateTime2Value("20240301180000") - bDateTime2Value("20240228000000"), 2.75);
    // A blank date counts as zero, not as an error.
    EXPECT_EQ(bDateTime2Value("        000000"), 0);
}

} // namespace tessaly::test
