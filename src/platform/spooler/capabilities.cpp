/*
 * Works out what a printer can do, either from built-in assumptions or from the answer of a print
 * queue over IPP. A queue's description starts as a full copy of the built-in one, and the readers
 * then overwrite just what the answer mentions, so a silent server or a missing attribute leaves
 * usable values. Sizes are kept in tenths of a millimetre. The printer's own settings are kept in
 * step with its default paper and resolution.
 */
#include "platform/spooler/capabilities.h"

#include "platform/spooler/print_server.h"

#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <optional>

namespace tessaly {
namespace {

// The loop over the paper codes includes this one.
constexpr int highestCommonPaper = 118;

// IPP keywords of trays that have a common bin number. Other keywords get a number of the
// printer's own in `ReadBins`.
constexpr struct {
    const char* keyword;
    BinCode number;
} commonBins[] = {
    {"top", BinUpper},     {"bottom", BinLower},      {"middle", BinMiddle},
    {"manual", BinManual}, {"envelope", BinEnvelope}, {"large-capacity", BinLargeCapacity},
    {"main", BinCassette},
};

// The row that stands for a free size. Its dimensions are merely a starting value, that of Letter.
PaperRow UserDefinedPaper()
{
    return {"User-defined", PaperUserDefined, letterDimension.Width, letterDimension.Height};
}

std::vector<PaperRow> CommonPapers()
{
    std::vector<PaperRow> papers;
    for (int code = PaperLetter; code <= highestCommonPaper; ++code) {
        const auto id = QPageSize::id(code);
        // Qt may answer the same paper for several codes. Keeping a code only if Qt maps the paper
        // back to it lists each paper once.
        if (id == QPageSize::Custom || QPageSize::windowsId(id) != code)
            continue;
        // Up to `PaperLastFixed` the sizes come from our own table in inches; beyond it Qt gives
        // millimetres. Both branches end in tenths of a millimetre.
        const QSizeF tenths =
            code <= PaperLastFixed
                ? QSizeF(GetPaperSize(code, true), GetPaperSize(code, false)) * tenthsPerInch
                : QPageSize::size(id, QPageSize::Millimeter) * 10;
        papers.push_back({QPageSize::name(id), code, qRound(tenths.width()), qRound(tenths.height())});
    }
    papers.push_back(UserDefinedPaper());
    return papers;
}

// The resolution is held twice, in the capabilities and in the settings, so both are set together
// here.
void UseResolution(PrinterCapabilities& printer, int x, int y)
{
    printer.dotsPerInchX = x;
    printer.dotsPerInchY = y;
    printer.ownSettings.dmPrintQuality = static_cast<std::int16_t>(x);
    printer.ownSettings.dmYResolution = static_cast<std::int16_t>(y);
}

// `SetPaper` stores the code and the form name but not the size, so width and length must follow
// separately.
void UsePaper(DevMode& settings, const PaperRow& paper)
{
    settings.SetPaper(paper.number, &paper);
    settings.dmPaperWidth = static_cast<std::int16_t>(paper.width);
    settings.dmPaperLength = static_cast<std::int16_t>(paper.length);
}

std::optional<Dimension> SizeOf(const QByteArray& keyword)
{
    // CUPS counts in hundredths of a millimetre: A4 is 21000 by 29700 there and becomes 2100 by
    // 2970. A keyword that CUPS cannot resolve gives nothing.
    const pwg_media_t* media = pwgMediaForPWG(keyword.constData());
    if (!media)
        return std::nullopt;
    return Dimension{qRound(media->width / 10.0), qRound(media->length / 10.0)};
}

/// A paper without a common code gets `ownNumber`.
PaperRow PaperOf(Dimension size, int ownNumber)
{
    const QSizeF millimetres = QSizeF(size.Width, size.Height) / 10;
    const auto id = QPageSize::id(millimetres, QPageSize::Millimeter);
    const int code = QPageSize::windowsId(id);
    // A size unknown to Qt is named by its measures: 1234 by 2345 becomes "123.4 x 234.5 mm".
    const QString name = id != QPageSize::Custom
                             ? QPageSize::name(id)
                             : QString("%1 x %2 mm").arg(millimetres.width()).arg(millimetres.height());
    return {name, code > 0 && code != PaperUserDefined ? code : ownNumber, size.Width, size.Height};
}

void ReadPapers(ipp_t* answer, PrinterCapabilities& printer)
{
    // Without a list of media the built-in papers and limits stay untouched.
    const QByteArrayList keywords = TextsOf(answer, "media-supported");
    if (keywords.isEmpty())
        return;

    const QByteArray preferred = TextsOf(answer, "media-default").value(0, keywords.first());
    printer.papers.clear();
    // These limits hold unless the queue announces a custom range through the two keywords below.
    printer.smallestPaper = printer.largestPaper = letterDimension;
    int ownNumber = PaperFirstOfPrinter;
    bool takesAnySize = false;
    for (const QByteArray& keyword : keywords) {
        const auto size = SizeOf(keyword);
        if (!size)
            continue;
        if (keyword.startsWith("custom_min_")) {
            printer.smallestPaper = *size;
        } else if (keyword.startsWith("custom_max_")) {
            printer.largestPaper = *size;
            takesAnySize = true;
        } else {
            // The counter advances for each listed paper, even if a common code is used in the
            // end, so the printer's own numbers can have gaps but do not repeat.
            const PaperRow paper = PaperOf(*size, ownNumber++);
            // This comes before the check for duplicates, so the default paper reaches the
            // settings even when an earlier keyword already took its number.
            if (keyword == preferred)
                UsePaper(printer.ownSettings, paper);
            // Several keywords can lead to one common code; the first of them keeps the row.
            if (!printer.FindPaper(paper.number))
                printer.papers.push_back(paper);
        }
    }
    if (takesAnySize)
        printer.papers.push_back(UserDefinedPaper());
}

/// "large-capacity" reads "Large capacity".
QString BinName(const QByteArray& keyword)
{
    const QString words = QString::fromUtf8(keyword).replace('-', ' ');
    return words.left(1).toUpper() + words.mid(1);
}

void ReadBins(ipp_t* answer, PrinterCapabilities& printer)
{
    int ownNumber = BinFirstOfPrinter;
    for (const QByteArray& keyword : TextsOf(answer, "media-source-supported")) {
        // The built-in list already starts with the automatic bin.
        if (keyword == "auto")
            continue;
        const auto* common =
            std::ranges::find_if(commonBins, [&](auto bin) { return keyword == bin.keyword; });
        // Unlike with papers, the counter moves only when a keyword has no common number. The
        // keyword is kept beside the number, as the number alone does not tell which tray the
        // queue meant.
        printer.bins.push_back(
            {BinName(keyword), common != std::end(commonBins) ? common->number : ownNumber++, keyword});
    }
}

void ReadDefaults(ipp_t* answer, PrinterCapabilities& printer)
{
    if (auto* resolution = ippFindAttribute(answer, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int y = 0;
        ipp_res_t unit{};
        const int x = ippGetResolution(resolution, 0, &y, &unit);
        // The settings count dots per inch: 118 per centimetre times 2.54 is 299.72, rounded to
        // 300.
        const double scale = unit == IPP_RES_PER_CM ? 2.54 : 1;
        UseResolution(printer, qRound(x * scale), qRound(y * scale));
    }

    // One-sided printing, an unknown keyword or no answer leaves duplex as the built-in settings
    // have it. Colour below works alike.
    const QByteArray sides = TextsOf(answer, "sides-default").value(0);
    if (sides == CUPS_SIDES_TWO_SIDED_PORTRAIT)
        printer.ownSettings.dmDuplex = DuplexLongEdge;
    else if (sides == CUPS_SIDES_TWO_SIDED_LANDSCAPE)
        printer.ownSettings.dmDuplex = DuplexShortEdge;

    if (TextsOf(answer, "print-color-mode-default").value(0) == CUPS_PRINT_COLOR_MODE_MONOCHROME)
        printer.ownSettings.dmColor = ColorMonochrome;
}

} // namespace

PrinterCapabilities BuiltInCapabilities(const QString& name)
{
    PrinterCapabilities printer;
    printer.papers = CommonPapers();
    printer.bins = {{"Automatic", BinAuto}};
    printer.smallestPaper = {127, 127};
    printer.largestPaper = {32766, 32766}; // All that the settings can hold.

    printer.ownSettings.dmDeviceName = name;
    printer.ownSettings.dmFields = FieldOrientation | FieldPaperSize | FieldCopies | FieldDefaultSource |
                                   FieldPrintQuality | FieldColor | FieldDuplex | FieldYResolution |
                                   FieldFormName;
    // The front row is the first common paper, so the list must be filled before this.
    UsePaper(printer.ownSettings, printer.papers.front());
    UseResolution(printer, printer.dotsPerInchX, printer.dotsPerInchY);
    return printer;
}

PrinterCapabilities QueueCapabilities(PrintServer& server, const QString& queue)
{
    IppMessage request = PrintServer::NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    AskFor(request.get(), {"media-supported", "media-default", "media-source-supported", "sides-default",
                           "printer-resolution-default", "print-color-mode-default"});

    PrinterCapabilities printer = BuiltInCapabilities(queue);
    // The request is moved away here and must not be used afterwards. Without an answer the
    // built-in description is returned under the name of the queue.
    if (const IppMessage answer = server.Send(std::move(request))) {
        ReadPapers(answer.get(), printer);
        ReadBins(answer.get(), printer);
        ReadDefaults(answer.get(), printer);
    }
    return printer;
}

} // namespace tessaly
