#pragma once

#include "engine/support/text_id.h"

#include <QString>

#include <memory>
#include <span>

namespace tessaly {

struct RecordedPage;

/// A file in the making. One that is destroyed before `Finish` leaves nothing behind, and a file that was
/// there stays as it was. A failure raises an `Error` that gives the cause.
class ExportDocument {
public:
    virtual ~ExportDocument() = default;

    virtual void AddPage(const RecordedPage& page) = 0;
    virtual void Finish() = 0;
};

/// A kind of file that reports can be exported to.
struct tsExportType {
    const char* name; ///< What hosts call it.
    TextId title;
    TextId description;
    const char* filePatterns;
    std::unique_ptr<ExportDocument> (*open)(const QString& path, const QString& title);
};

std::span<const tsExportType> ExportTypes();

} // namespace tessaly
