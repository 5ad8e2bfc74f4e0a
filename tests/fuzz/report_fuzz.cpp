// A report file is read and, when that succeeds, printed to a PDF over the sample tables; one input in four
// is exported to a web page instead, whose writer sees the report's texts and pictures too. Now and then a
// mutation repeats what follows a count and raises the count to match, so that files with thousands of
// tables, variables, sections or objects are tried too, within the length that tests/fuzz/max_len allows.

#include "engine/model/file/report_reader.h"
#include "engine/model/report_document.h"
#include "engine/printing/ptr_device.h"
#include "fuzz_support.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using namespace tessaly;

namespace {

void ReadAndPrint(QByteArray bytes)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    ReportDocument report;
    report.cDefaultDataPath = fuzz::SourcePath("samples/data") + '/';
    bool loaded = false;
    fuzz::Refusable([&] { loaded = ReadReportFile(report, file); });
    if (!loaded)
        return;

    PtrDevice& device = *report.oPrinter;
    device.SetPrint2File(true);
    device.PromptForFile = false;
    // A stored count of copies, up to 32,767, repeats the same pages and only spends the fuzzer's time.
    device.SetCopies(std::min(device.Copies(), 2));
    report.cPrintFile = QDir::current().filePath("printed.pdf");
    if (qHash(bytes) % 4 == 0)
        fuzz::Refusable([&] {
            report.PrintExport(
                {.target = QString("HTML"), .fileName = QDir::current().filePath("exported.html")});
        });
    else
        fuzz::Refusable([&] { report.Print(); });
}

struct CountField {
    qsizetype at;
    int width;
};

/// The places that look like a count of 5 or 10 characters: blanks, then digits.
std::vector<CountField> CountFields(const QByteArray& bytes)
{
    static const QRegularExpression form("^ *[0-9]+$");
    std::vector<CountField> fields;
    for (const int width : {5, 10})
        for (qsizetype at = 0; at + width <= bytes.size(); ++at)
            if (bytes[at] == ' ' && form.match(QLatin1StringView(bytes.mid(at, width))).hasMatch())
                fields.push_back({at, width});
    return fields;
}

/// Repeats the piece after a count. The piece ends where what it begins with comes again, which for a list
/// of tables, bands or variables is the next of them; failing that, anywhere. The count is raised to match;
/// nothing comes back where it would no longer fit.
QByteArray RepeatCounted(QByteArray bytes, std::minstd_rand& random, qsizetype maxSize)
{
    const std::vector<CountField> fields = CountFields(bytes);
    if (fields.empty())
        return {};
    const auto [at, width] = fields[random() % fields.size()];
    const qsizetype start = at + width;
    if (start >= bytes.size())
        return {};
    const QByteArray lead = bytes.mid(start, 8);
    qsizetype end = bytes.indexOf(lead, start + 1);
    if (end < 0)
        end = start + 1 + static_cast<qsizetype>(random() % std::min<qsizetype>(bytes.size() - start, 4096));
    const QByteArray piece = bytes.mid(start, end - start);
    const qsizetype copies =
        std::min<qsizetype>(1 + random() % 5000, (maxSize - bytes.size()) / piece.size());
    const QByteArray count = QByteArray::number(bytes.mid(at, width).trimmed().toLongLong() + copies);
    if (copies < 1 || count.size() > width)
        return {};
    bytes.replace(at, width, count.rightJustified(width));
    return bytes.insert(end, piece.repeated(copies));
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    return fuzz::MutateOrGrow(data, size, maxSize, seed, RepeatCounted);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    // Whatever a damaged report names relative to here lands in the scratch folder.
    QDir::setCurrent(QFileInfo(fuzz::WriteScratch("printed.pdf", {})).path());
    // The font library keeps some of what it allocates on first use, which is not a leak of ours.
    QFile sample(fuzz::SourcePath("samples/order-list.rpt"));
    if (!sample.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(sample.fileName()));
    ReadAndPrint(sample.readAll());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ReadAndPrint(fuzz::Bytes(data, size));
    return 0;
}
