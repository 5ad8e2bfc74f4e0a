// A graph's stored settings are read into a graph, which is drawn over a few rows and stored again. What is
// stored a second time must read back to the same bytes. The input is the settings' entries, which are given
// the checksum that lets them be read. Now and then a mutation repeats one of the entries many times, so that
// settings with a great many columns or other parts are tried too.

#include "engine/graphs/chart_binding.h"
#include "engine/graphs/chart_codes.h"
#include "fuzz_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"

#include <QByteArrayList>
#include <QDataStream>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

using namespace tessaly;
using enum ChartPropertyId;

namespace {

constexpr int rowCount = 3;
constexpr qsizetype blockSize = 2048;
int row = 1;

int Skip(ChartHandle, int rows)
{
    const int from = row;
    row = std::clamp(row + rows, 1, rowCount);
    return row - from;
}

void GoTop(ChartHandle)
{
    row = 1;
}

void GoBottom(ChartHandle)
{
    row = rowCount;
}

QuadValue Values(ChartHandle)
{
    return {row * 10.0, -row * 2.5, row * 1e6, 0};
}

/// The stream's blocks; none when there is no stream.
QByteArrayList Blocks(ChartHandle stream)
{
    QByteArrayList blocks;
    for (int block = 0; block < ChartProperty<int>(stream, StreamBlockCount); ++block)
        blocks.append(ChartProperty<QByteArray>(stream, StreamBlock, block));
    return blocks;
}

/// A new graph from the component's own stream of these bytes.
ChartHandle GraphOf(const QByteArrayList& blocks, int mark, int version)
{
    const ChartHandle stream = oNew(ChartClass::Stream, ChartRoot());
    const auto deletion = qScopeGuard([stream] { oDel(stream); });
    oAssign(stream, StreamMark, mark);
    oAssign(stream, StreamVersion, version);
    for (int block = 0; block < blocks.size(); ++block)
        oAssign(stream, StreamBlock, blocks[block], block);
    return oCopy(ChartRoot(), stream, ChartCopy::StreamToGraph);
}

QByteArrayList Stored(ChartHandle graph)
{
    const ChartHandle stream = oCopy(ChartRoot(), graph, ChartCopy::GraphToStream);
    const auto deletion = qScopeGuard([stream] { oDel(stream); });
    return Blocks(stream);
}

void Draw(ChartHandle graph)
{
    RecordedPage page;
    DeviceContext context(page);
    oAssign(graph, GraphSkipper, &Skip);
    oAssign(graph, GraphGoTop, &GoTop);
    oAssign(graph, GraphGoBottom, &GoBottom);
    const std::vector<ChartHandle> columns = oWalk(graph);
    for (const ChartHandle column : columns)
        oAssign(column, ColumnValues, &Values);
    oAssign(graph, GraphDeviceContext, &context);
    oAssign(graph, GraphLeft, 10);
    oAssign(graph, GraphTop, 10);
    oAssign(graph, GraphRight, 400);
    oAssign(graph, GraphBottom, 300);
    oAssign(graph, GraphColumnCount, static_cast<int>(columns.size()));
    oAssign(graph, GraphRowCount, columns.empty() ? 0 : rowCount);
    bMove(graph);
    bStabilize(graph);
    oAssign(graph, GraphDeviceContext, static_cast<DeviceContext*>(nullptr));
}

int mark = 0;
int version = 0;

/// Where each entry at the top level begins and ends: a property number and a length of four bytes each, then
/// that many bytes.
std::vector<std::pair<qsizetype, qsizetype>> Entries(const QByteArray& bytes)
{
    std::vector<std::pair<qsizetype, qsizetype>> entries;
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const auto length = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        if (length > bytes.size() - at - 8)
            break;
        entries.emplace_back(at, at + 8 + length);
        at += 8 + length;
    }
    return entries;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    return fuzz::MutateOrGrow(data, size, maxSize, seed,
                              [](const QByteArray& bytes, auto& random, qsizetype most) {
                                  const auto entries = Entries(bytes);
                                  if (entries.empty())
                                      return QByteArray();
                                  const auto [start, end] = entries[random() % entries.size()];
                                  return fuzz::Repeated(bytes, start, end, 1 + random() % 100'000, most);
                              });
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    if (!BindChartComponent())
        qFatal("The charting component did not load");
    const ChartHandle graph = oNew(ChartClass::Graph, ChartRoot());
    const ChartHandle stream = oCopy(ChartRoot(), graph, ChartCopy::GraphToStream);
    mark = ChartProperty<int>(stream, StreamMark);
    version = ChartProperty<int>(stream, StreamVersion);
    oDel(stream);
    oDel(graph);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray entries = fuzz::Bytes(data, size);
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << qChecksum(entries) << entries;
    QByteArrayList blocks;
    for (qsizetype start = 0; start < bytes.size(); start += blockSize)
        blocks.append(bytes.mid(start, blockSize));

    const ChartHandle graph = GraphOf(blocks, mark, version);
    if (graph == ChartHandle::None)
        return 0;
    const auto deletion = qScopeGuard([graph] { oDel(graph); });
    fuzz::Refusable([&] { Draw(graph); });
    const QByteArrayList stored = Stored(graph);
    const ChartHandle again = GraphOf(stored, mark, version);
    if (again == ChartHandle::None || Stored(again) != stored)
        std::abort();
    oDel(again);
    return 0;
}
