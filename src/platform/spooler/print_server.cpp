/*
 * Talks to the CUPS server over one connection that lasts as long as the object. A caller builds a
 * message with `NewRequest`, may narrow the answer with `AskFor`, passes it to `Send` and reads
 * the result with `TextsOf`. A failed connection or request leaves its reason in `lastError_`.
 * Once the connection is gone, `Send` and `DefaultQueue` return empty-handed at once.
 */
#include "platform/spooler/print_server.h"

#include <QFile>
#include <QUrl>

namespace tessaly {
namespace {

http_t* Connect(std::chrono::milliseconds patience)
{
    // The library's own callback would wait for a password on the terminal.
    cupsSetPasswordCB2(
        [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
        nullptr);
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                      static_cast<int>(patience.count()), nullptr);
    // The timeout is in seconds, unlike the milliseconds above: a patience of 200 ms becomes 2.0
    // here.
    if (connection)
        httpSetTimeout(connection, std::chrono::duration<double>(10 * patience).count(), nullptr, nullptr);
    return connection;
}

} // namespace

PrintServer::PrintServer(std::chrono::milliseconds patience) : connection_(Connect(patience), httpClose)
{
    if (!connection_)
        lastError_ = QString::fromUtf8(cupsLastErrorString());
}

IppMessage PrintServer::NewRequest(ipp_op_t operation, const QString& queue)
{
    IppMessage request(ippNewRequest(operation), ippDelete);
    if (!queue.isEmpty()) {
        // Encoding keeps a slash or a blank in the queue's name from changing the path of the URI.
        const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(queue);
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    }
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

IppMessage PrintServer::Send(IppMessage request, const QString& file)
{
    IppMessage answer(nullptr, ippDelete);
    if (!connection_)
        return answer;

    const QByteArray path = QFile::encodeName(file);
    // CUPS frees the request itself, hence `release`. On the early return above, the smart pointer
    // frees it.
    answer.reset(cupsDoFileRequest(connection_.get(), request.release(), "/",
                                   file.isEmpty() ? nullptr : path.constData()));
    // The statuses up to this one are successes, including those where the server ignored or
    // replaced some attributes.
    if (!answer || ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING) {
        lastError_ = QString::fromUtf8(cupsLastErrorString());
        // Nothing at all came back: don't wait for this server again.
        if (!answer)
            connection_.reset();
        answer.reset();
    }
    return answer;
}

QString PrintServer::DefaultQueue()
{
    if (!connection_)
        return {};
    cups_dest_t* destination = cupsGetNamedDest(connection_.get(), nullptr, nullptr);
    if (!destination)
        return {};
    // The name must be copied before the destination that owns it is freed.
    const QString name = QString::fromUtf8(destination->name);
    cupsFreeDests(1, destination);
    return name;
}

void AskFor(ipp_t* request, std::initializer_list<const char*> attributes)
{
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(attributes.size()), nullptr, attributes.begin());
}

QByteArrayList TextsOf(ipp_t* message, const char* attribute)
{
    QByteArrayList texts;
    // An answer about several printers repeats the attribute once for each. The search position is
    // kept in the message, so another search in it inside this loop would upset the iteration.
    for (auto* found = ippFindAttribute(message, attribute, IPP_TAG_ZERO); found;
         found = ippFindNextAttribute(message, attribute, IPP_TAG_ZERO)) {
        for (int i = 0; i < ippGetCount(found); ++i) {
            if (const char* text = ippGetString(found, i, nullptr))
                texts.append(text);
        }
    }
    return texts;
}

} // namespace tessaly
