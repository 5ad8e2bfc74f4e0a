#pragma once

#include "platform/dbf/paged_file.h"
#include "platform/dbf/table.h"

namespace tessaly {

/// A table in scratch space. Its records hold UTF-16 and binary numbers, so that nothing is lost or
/// converted on the way in and out.
class WorkTable final : public Table {
public:
    WorkTable(const QString& name, std::vector<FieldInfo> fields);

    const QString& FileName() const override { return records_.Name(); }
    const CodePage& TextCodePage() const override;

    Value Get(RecordNumber record, std::size_t field) override;
    QByteArray GetBytes(RecordNumber record, std::size_t field) override;
    bool IsDeleted(RecordNumber) override { return false; }

    void Put(RecordNumber record, std::size_t field, const Value& value);
    void Append();
    void Zap();

private:
    std::int64_t OffsetOf(RecordNumber record, std::size_t field) const;
    QByteArrayView EmptyField(std::size_t field) const;

    PagedFile records_;
    PagedFile memos_;
    std::vector<qsizetype> offsets_; ///< of each field, and of the record's end
    QByteArray emptyRecord_;
};

} // namespace tessaly
