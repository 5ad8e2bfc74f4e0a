#pragma once

#include "platform/graphics/pdf_writer.h"
#include "platform/spooler/print_job.h"

#include <QFile>
#include <QScopeGuard>
#include <QString>

#include <functional>

namespace tessaly {

/// A temporary PDF file, which is removed when the job is done with it.
struct SpoolFile {
    explicit SpoolFile(const JobTicket& ticket) : path(ticket.newTempFile()), pdf(path, ticket.title) {}

    const QString path;
    const QScopeGuard<std::function<void()>> removal{[this] { QFile::remove(path); }};
    PdfWriter pdf;
};

} // namespace tessaly
