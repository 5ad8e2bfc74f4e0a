#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <cups/cups.h>

#include <chrono>
#include <initializer_list>
#include <memory>

namespace tessaly {

/// A request to the print server, or its answer.
using IppMessage = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

/// A connection to the CUPS server. It never browses the network and never asks for a password, so it takes
/// no longer than it is told to.
class PrintServer {
public:
    /// Waits `patience` for the connection, and ten times as long for each answer.
    explicit PrintServer(std::chrono::milliseconds patience);

    /// `queue` is empty for a request to the server itself.
    static IppMessage NewRequest(ipp_op_t operation, const QString& queue = {});

    /// Sends the request, with the file as its document if one is named. Null when the server refused it or
    /// did not answer; `LastError` then says why.
    IppMessage Send(IppMessage request, const QString& file = {});
    QString LastError() const { return lastError_; }

    /// The user's default queue or else the server's; empty when there is none.
    QString DefaultQueue();

private:
    std::unique_ptr<http_t, decltype(&httpClose)> connection_;
    QString lastError_;
};

/// Limits the answer to these attributes.
void AskFor(ipp_t* request, std::initializer_list<const char*> attributes);

/// The values of an attribute that holds texts; none when the message lacks it.
QByteArrayList TextsOf(ipp_t* message, const char* attribute);

} // namespace tessaly
