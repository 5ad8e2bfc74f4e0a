// A report file is read and, when that succeeds, printed to a PDF over the sample tables.

#include "engine/model/file/report_reader.h"
#include "engine/model/report_document.h"
#include "engine/printing/ptr_device.h"
#include "fuzz_support.h"

#include <QBuffer>
#include <QDir>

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
    report.cPrintFile = QDir::current().filePath("printed.pdf");
    fuzz::Refusable([&] { report.Print(); });
}

} // namespace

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
