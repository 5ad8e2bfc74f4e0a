#pragma once

#include "platform/dbf/field_info.h"
#include "platform/runtime/value.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

// Writes tables and index files as other programs do, for tests and benchmarks. Failures raise an `Error`.

namespace tessaly::test {

using Row = std::vector<Value>;

/// A structure written as "NAME C 20, AMOUNT N 10 2, BORN D, ACTIVE L, NOTE M".
std::vector<FieldInfo> Structure(const QString& fields);

/// Writes a Windows-1252 table row by row, with the driver's kind of memo file if it has a memo field.
class DbfWriter {
public:
    DbfWriter(const QString& path, const QString& driver, std::vector<FieldInfo> fields);

    /// NIL, and a value that is left off, make an empty field.
    void Add(const Row& row, bool deleted = false);
    void Finish();

private:
    QByteArray Header() const;
    QByteArray Stored(const FieldInfo& field, const Value& value);
    qsizetype AddMemo(const QByteArray& text);

    QFile file_;
    std::vector<FieldInfo> fields_;
    char version_ = 0x03;
    RecordNumber count_ = 0;
    QByteArray memos_;
};

/// Writes a whole table and answers its path.
///
///     MakeTable(scratch.Path("items.dbf"), "DBFCDX", Structure("NAME C 9, PRICE N 7 2"), {{"Nail", 0.05}});
QString MakeTable(const QString& path, const QString& driver, const std::vector<FieldInfo>& fields,
                  const std::vector<Row>& rows, const std::vector<RecordNumber>& deleted = {});

/// An ascending order over a text, number or date.
struct Tag {
    QString name;
    QString key;
    /// The records to store, in this sequence. By default all of them, sorted by the key.
    std::vector<RecordNumber> records;
};

/// Writes an index file of the driver's kind for a table and answers its path. An NTX file takes one tag.
/// A CDX or MDX file of the table's own name becomes its production index.
QString MakeIndex(const QString& path, const QString& driver, const QString& table,
                  const std::vector<Tag>& tags);

} // namespace tessaly::test
