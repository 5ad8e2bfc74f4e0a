#pragma once

#include "platform/dbf/field_info.h"
#include "platform/runtime/value.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tessaly {

class CodePage;

/// The records behind a work area. Fields are given by their index in Fields(). A number that is no record's
/// reads as an empty record.
class Table {
public:
    virtual ~Table() = default;

    virtual const QString& FileName() const = 0;
    virtual const CodePage& TextCodePage() const = 0;
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    /// Whether the table claims the index file of its own name.
    bool HasProductionIndex() const { return hasProductionIndex_; }
    RecordNumber RecordCount() const { return recordCount_; }
    bool Holds(RecordNumber record) const { return record >= 1 && record <= recordCount_; }

    virtual Value Get(RecordNumber record, std::size_t field) = 0;
    virtual QByteArray GetBytes(RecordNumber record, std::size_t field) = 0;
    virtual bool IsDeleted(RecordNumber record) = 0;

    /// Takes notice of what other programs have written, and answers whether there was anything.
    virtual bool Refresh() { return false; }

protected:
    std::vector<FieldInfo> fields_;
    RecordNumber recordCount_ = 0;
    bool hasProductionIndex_ = false;
};

} // namespace tessaly
