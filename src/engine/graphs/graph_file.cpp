#include "engine/drawobjects/read_context.h"
#include "engine/graphs/graph.h"
#include "engine/model/section.h"
#include "engine/support/errors.h"
#include "engine/support/language.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/texts/graphs.h"

#include <QScopeGuard>

// The record of a graph. Its version, the component's stream and the flag of the own section are plain in a
// protected file too.

namespace tessaly {
namespace {

using enum ChartPropertyId;

constexpr QByteArrayView graphVersion = "01";
constexpr int partVersion = 1;
constexpr int numberWidth = 10;

[[noreturn]] void RaiseDamagedGraph()
{
    throw Error(tsLangString(Text::GraphRecordDamaged));
}

/// A count of things of at least `size` bytes each, all of which the rest of the file must hold.
int CheckedCount(const RecordReader& file, int count, int size)
{
    if (count < 0 || count > file.BytesLeft() / size)
        RaiseDamagedGraph();
    return count;
}

int ReadPlainNumber(RecordReader& file)
{
    return ParseNumber(file.ReadPlain(numberWidth));
}

void WritePlainNumber(RecordWriter& file, int number)
{
    file.FileWriteNoEncrypt(StoredNumber(number, numberWidth));
}

/// The graph that the stored stream describes; `None` when the component cannot make one of it.
ChartHandle ReadChartStream(RecordReader& file)
{
    const int blocks = CheckedCount(file, ReadPlainNumber(file), numberWidth);
    const ChartHandle stream = oNew(ChartClass::Stream, ChartRoot());
    if (stream == ChartHandle::None)
        RaiseDamagedGraph();
    const auto deletion = qScopeGuard([stream] { oDel(stream); });

    oAssign(stream, StreamMark, ReadPlainNumber(file));
    oAssign(stream, StreamVersion, ReadPlainNumber(file));
    for (int block = 0; block < blocks; ++block)
        oAssign(stream, StreamBlock, file.ReadPlain(CheckedCount(file, ReadPlainNumber(file), 1)), block);
    return oCopy(ChartRoot(), stream, ChartCopy::StreamToGraph);
}

/// Without a stream all properties read as 0, and that is what is written.
void WriteChartStream(RecordWriter& file, ChartHandle graph)
{
    const ChartHandle stream = oCopy(ChartRoot(), graph, ChartCopy::GraphToStream);
    const auto deletion = qScopeGuard([stream] { oDel(stream); });

    const int blocks = ChartProperty<int>(stream, StreamBlockCount);
    WritePlainNumber(file, blocks);
    WritePlainNumber(file, ChartProperty<int>(stream, StreamMark));
    WritePlainNumber(file, ChartProperty<int>(stream, StreamVersion));
    for (int block = 0; block < blocks; ++block) {
        WritePlainNumber(file, ChartProperty<int>(stream, StreamBlockLength, block));
        file.FileWriteNoEncrypt(ChartProperty<QByteArray>(stream, StreamBlock, block));
    }
}

} // namespace

bool tsGraph::ImportCfg(const ReadContext& context)
{
    RecordReader& file = context.file;
    SetTessalyState(Text::ReadingGraph);
    if (!ChartLibraryLoaded())
        throw Error(tsLangString(Text::GraphNeedsChartModule));
    DestroyLLGraph();
    tsRectangle::ImportCfg(context);

    SetTessalyState(Text::ReadingGraph);
    file.ReadPlain(graphVersion.size());
    InitLLGraph(ReadChartStream(file));
    ImportColumns(file);
    oAxisX->ImportCfg(file);
    oAxisYLeft->ImportCfg(file);

    if (file.ReadPlain(1) == "Y") {
        tsSection& holder = SectionBeingRead(context);
        oSection = std::make_unique<tsBaseSection>(holder.oTsReport, &holder);
        sectionConnected_ = false;
        oSection->ImportCfg(context);
    }
    return handle_ != ChartHandle::None;
}

/// The records say what columns there are; the stream only adds how they look.
void tsGraph::ImportColumns(RecordReader& file)
{
    const int count = CheckedCount(file, file.ReadNumber(numberWidth), numberWidth);
    for (int position = 1; position <= count; ++position) {
        aCols.push_back(std::make_unique<tsGraphColumn>(*this, ColInfo{}, GetLLColumn(position)));
        aCols.back()->ImportCfg(file);
    }
    // The stream's surplus columns go from the last, which keeps the time linear in their number.
    int surplus = count;
    while (GetLLColumn(surplus + 1) != ChartHandle::None)
        ++surplus;
    for (; surplus > count; --surplus)
        oDel(GetLLColumn(surplus));
}

void tsGraph::ExportCfg(RecordWriter& file) const
{
    tsRectangle::ExportCfg(file);
    file.FileWriteNoEncrypt(graphVersion);
    WriteChartStream(file, handle_);

    file.WriteNumber(std::ssize(aCols), numberWidth);
    for (const auto& column : aCols)
        column->ExportCfg(file);
    oAxisX->ExportCfg(file);
    oAxisYLeft->ExportCfg(file);

    file.FileWriteNoEncrypt(oSection ? "Y" : "N");
    if (oSection)
        oSection->ExportCfg(file);
}

void tsGraphColumn::ImportCfg(RecordReader& file)
{
    Record record = file.ReadRecord(numberWidth);
    SetTitle(record.Text());
    for (GraphExpression& expression : expressions_)
        expression = {record.Text()};
    TakeDepthFromTexts();
}

void tsGraphColumn::ExportCfg(RecordWriter& file) const
{
    Payload payload;
    payload.Text(Title());
    for (const GraphExpression& expression : expressions_)
        payload.Text(expression.text);
    file.WriteRecord(partVersion, numberWidth, payload);
}

void tsGraphAxisX::ImportCfg(RecordReader& file)
{
    SetAxisInfo({file.ReadRecord(numberWidth).Text()});
}

void tsGraphAxisX::ExportCfg(RecordWriter& file) const
{
    file.WriteRecord(partVersion, numberWidth, Payload().Text(cGetLabel));
}

void tsGraphAxisY::ImportCfg(RecordReader& file)
{
    cPicture = file.ReadRecord(numberWidth).Text();
}

void tsGraphAxisY::ExportCfg(RecordWriter& file) const
{
    file.WriteRecord(partVersion, numberWidth, Payload().Text(cPicture));
}

} // namespace tessaly
