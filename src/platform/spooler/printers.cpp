/*
 * Keeps what is known about the printers in one static `KnownPrinters` and answers questions from
 * it. `Known` renews it from the server once it has expired, while capabilities are added when
 * somebody first asks for those of a queue. The built-in printer is answered for without the
 * server. Nothing here takes a lock.
 */
#include "platform/spooler/printers.h"

#include "platform/spooler/capabilities.h"
#include "platform/spooler/print_server.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <chrono>
#include <map>

namespace tessaly {
namespace {

using namespace std::chrono_literals;

// Every report asks for the printers when it is made, whether or not it will ever print on one.
constexpr auto patience = 200ms;
// Counts from the end of the query and covers the list, the default queue and the capabilities
// together.
constexpr auto memory = 5s;

struct KnownPrinters {
    std::vector<DevNames> installed;
    QString defaultQueue;
    std::map<QString, std::shared_ptr<const PrinterCapabilities>> capabilities;
    QDeadlineTimer validity; // Starts out expired.
};

KnownPrinters& Remembered()
{
    static KnownPrinters known;
    return known;
}

KnownPrinters AskServer()
{
    PrintServer server(patience);
    IppMessage request = PrintServer::NewRequest(IPP_OP_CUPS_GET_PRINTERS);
    AskFor(request.get(), {"printer-name"});

    KnownPrinters known;
    if (const IppMessage answer = server.Send(std::move(request))) {
        for (const QByteArray& bytes : TextsOf(answer.get(), "printer-name")) {
            const QString queue = QString::fromUtf8(bytes);
            known.installed.push_back({queue, "CUPS", "cups:" + queue});
        }
        // Asked only after the first request succeeded, so a server that is down costs no second
        // wait.
        known.defaultQueue = server.DefaultQueue();
    }
    known.installed.push_back(BuiltInPrinter());
    // Set after a failure too: a server that didn't answer is left alone until this runs out.
    known.validity.setRemainingTime(memory);
    return known;
}

KnownPrinters& Known()
{
    KnownPrinters& known = Remembered();
    if (known.validity.hasExpired())
        known = AskServer();
    return known;
}

bool SameName(const QString& one, const QString& other)
{
    return one.trimmed().compare(other.trimmed(), Qt::CaseInsensitive) == 0;
}

// The first match, or null. The pointer leads into `rows` and is valid only as long as that vector
// stays unchanged.
template <typename Row, typename Key, typename Projection>
const Row* Find(const std::vector<Row>& rows, const Key& key, Projection projection)
{
    const auto found = std::ranges::find(rows, key, projection);
    return found != rows.end() ? &*found : nullptr;
}

} // namespace

const PaperRow* PrinterCapabilities::FindPaper(int number) const
{
    return Find(papers, number, &PaperRow::number);
}

// Compares with the shortened name, so a `formName` of more than 31 characters finds nothing.
const PaperRow* PrinterCapabilities::FindForm(const QString& formName) const
{
    return Find(papers, formName, &PaperRow::FormName);
}

const BinRow* PrinterCapabilities::FindBin(int number) const
{
    return Find(bins, number, &BinRow::number);
}

DevNames BuiltInPrinter()
{
    // No queue can be called so: the name of a queue holds no blank.
    return {"Tessaly PDF", "Tessaly", "FILE:"};
}

bool IsBuiltInPrinter(const QString& name)
{
    return SameName(name, BuiltInPrinter().name);
}

std::vector<DevNames> InstalledPrinters()
{
    return Known().installed;
}

DevNames DefaultPrinter()
{
    const QString queue = Known().defaultQueue;
    // A default queue that isn't among the installed ones also ends up as the built-in printer.
    return FindPrinter(queue).value_or(BuiltInPrinter());
}

std::optional<DevNames> FindPrinter(const QString& name)
{
    if (IsBuiltInPrinter(name))
        return BuiltInPrinter();
    for (const DevNames& printer : Known().installed) {
        if (SameName(printer.name, name))
            return printer;
    }
    return std::nullopt;
}

std::shared_ptr<const PrinterCapabilities> CapabilitiesOf(const QString& name)
{
    if (IsBuiltInPrinter(name)) {
        // Made once and kept outside `Remembered`, so `ForgetPrinters` doesn't touch it.
        static const auto builtIn =
            std::make_shared<const PrinterCapabilities>(BuiltInCapabilities(BuiltInPrinter().name));
        return builtIn;
    }

    const auto printer = FindPrinter(name);
    if (!printer)
        return nullptr;
    // Must come after `FindPrinter`, which may replace all that is remembered and would leave this
    // reference dangling. The key is the installed spelling, so "office" and " Office " share one
    // entry.
    auto& capabilities = Remembered().capabilities[printer->name];
    if (!capabilities) {
        PrintServer server(patience);
        capabilities = std::make_shared<const PrinterCapabilities>(QueueCapabilities(server, printer->name));
    }
    // Shared ownership keeps the capabilities alive for the caller when the memory is renewed.
    return capabilities;
}

void ForgetPrinters()
{
    // A fresh value has an expired timer, which makes `Known` ask again.
    Remembered() = {};
}

} // namespace tessaly
