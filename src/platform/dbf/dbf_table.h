#pragma once

#include "platform/dbf/memo_file.h"
#include "platform/dbf/paged_file.h"
#include "platform/dbf/table.h"

#include <optional>

namespace tessaly {

/// A user's DBF file with its memo file. Both are only read.
class DbfTable final : public Table {
public:
    explicit DbfTable(const QString& path);

    const QString& FileName() const override { return file_.Name(); }
    const CodePage& TextCodePage() const override { return *codePage_; }

    Value Get(RecordNumber record, std::size_t field) override;
    QByteArray GetBytes(RecordNumber record, std::size_t field) override;
    bool IsDeleted(RecordNumber record) override;
    bool Refresh() override;

private:
    void ReadRecordCount();
    void ReadFields();
    void CheckHeaderEnd(Bytes header, int terminator);
    bool RecordsFillFile();
    void CheckDeletionMark(RecordNumber record);
    void OpenMemoFile(std::uint8_t version);

    Bytes Stored(RecordNumber record, int offset, int length);
    MemoFile::Memo ReadMemo(RecordNumber record, std::size_t field);

    PagedFile file_;
    unsigned checkedGeneration_ = 0;
    RecordNumber markedRecord_ = 0; ///< the last record whose first byte was found to be a deletion mark
    std::optional<MemoFile> memos_;
    const CodePage* codePage_ = nullptr;
    int headerLength_ = 0;
    int recordLength_ = 0;
    std::vector<int> offsets_;
    QByteArray emptyRecord_;
};

} // namespace tessaly
