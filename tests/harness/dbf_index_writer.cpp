/*
 * Builds NTX, CDX and MDX index files byte by byte from a table's records. MakeIndex opens the
 * table in a work area, and Collect turns each tag into a Keys value: its expression evaluated on
 * the records, encoded by StoredKey for the driver, in final order. NtxFile, CdxFile or MdxFile
 * then lays the entries out as pages in one growing byte array. Child pages are appended before
 * the page that points to them, so that their offsets are known, while headers are reserved first
 * and filled in through their offsets.
 */
#include "harness/dbf_writer.h"

#include "harness/put_bytes.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/error.h"

#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace tessaly::test {
namespace {

constexpr int ntxNumberLength = 18;
constexpr int ntxDecimals = 4;

/// A key with the record, or the page, that it leads to.
struct Entry {
    QByteArray key;
    // In the directory of a CDX file this holds the offset of a tag's header instead.
    std::uint32_t record = 0;
    std::uint32_t page = 0;
};
using Entries = std::span<const Entry>;

// One tag, ready to be written. The page writers neither sort nor pad: they take the entries in
// this order and compute positions from `length`.
struct Keys {
    Tag tag;
    char type = 'C';
    qsizetype length = 0;
    std::vector<Entry> entries;
};

QByteArray BigEndianKey(double number)
{
    const auto bits = std::bit_cast<std::uint64_t>(number);
    QByteArray key(8, 0);
    // Setting the top bit lifts positive numbers above negative ones, and flipping all bits of a
    // negative one makes larger magnitudes sort lower. So 1.0 goes from 3FF0... to BFF0..., and
    // -1.0 from BFF0... to 400F.... Negative zero isn't less than 0 and gets the key of zero.
    PutBig(key, 0, 8, number < 0 ? ~bits : bits | std::uint64_t{1} << 63);
    return key;
}

QByteArray NtxNumber(double number)
{
    QByteArray key =
        QByteArray::number(std::abs(number), 'f', ntxDecimals).rightJustified(ntxNumberLength, '0');
    // Digits of a negative number are mirrored below '0', from ',' for 0 down to '#' for 9, so
    // that -2 sorts before -1 and both before 0. The point stays, and 12.5 becomes
    // 0000000000012.5000.
    for (char& digit : key)
        digit = number < 0 && digit != '.' ? static_cast<char>(0x2C - (digit - '0')) : digit;
    return key;
}

QByteArray MdxNumber(double number)
{
    // The 15 significant digits are packed two to a byte behind an exponent byte and a sign byte.
    // 12.5 prints as 1.25000000000000e+01 and becomes 36 3D 12 50, followed by eight zero bytes.
    const QList<QByteArray> parts = QByteArray::number(std::abs(number), 'e', 14).replace('.', "").split('e');
    QByteArray key = QByteArray(2, 0) + QByteArray::fromHex(parts[0].leftJustified(20, '0'));
    key[0] = static_cast<char>(0x35 + parts[1].toInt());
    key[1] = number < 0 ? '\xBD' : '\x3D';
    return key;
}

QByteArray MdxDate(Date date)
{
    QByteArray key(8, 0);
    // An empty date becomes a number beyond any real day, which is why Collect sorts it last for
    // MDX.
    PutLittle(key, 0, 8, std::bit_cast<std::uint64_t>(date.IsEmpty() ? 1e100 : date.JulianDay()));
    return key;
}

QByteArray StoredKey(DbfDriver driver, const Value& value)
{
    if (value.IsText())
        return ToWindows1252(value.AsText());
    if (driver == DbfDriver::Ntx)
        return value.IsDate() ? DToS(value.AsDate()).toLatin1() : NtxNumber(value.AsDouble());
    if (driver == DbfDriver::Mdx)
        return value.IsDate() ? MdxDate(value.AsDate()) : MdxNumber(value.AsDouble());
    return BigEndianKey(value.IsDate() ? value.AsDate().JulianDay() : value.AsDouble());
}

Keys Collect(WorkArea& area, DbfDriver driver, Tag tag)
{
    const Block expression = area.Compile(tag.key);
    const auto valueOn = [&](RecordNumber record) {
        // This moves the area's record pointer, and nothing here puts it back.
        area.GoTo(record);
        return area.Evaluate(expression);
    };
    // A sequence given by the caller is stored as it stands, even if its keys don't ascend.
    if (tag.records.empty()) {
        // MDX numbers and dates don't sort as their bytes do.
        std::vector<std::pair<QByteArray, RecordNumber>> sorted;
        for (RecordNumber record = 1; record <= area.LastRec(); ++record) {
            const Value value = valueOn(record);
            const bool comesLast = driver == DbfDriver::Mdx && value == Value(Date());
            // CDX keys compare bytewise in the order of their values, so they serve as sort keys
            // for every driver. Equal keys fall back on the record number, the second half of the
            // pair.
            sorted.emplace_back(comesLast ? QByteArray(8, '\xFF') : StoredKey(DbfDriver::Cdx, value), record);
        }
        std::ranges::sort(sorted);
        for (const auto& [key, record] : sorted)
            tag.records.push_back(record);
    }

    // Type and key length come from record 0, so they are known even for a table without records.
    // Keys from real records are then padded with blanks or cut to that length.
    Keys keys{tag, valueOn(0).TypeLetter(), StoredKey(driver, valueOn(0)).size()};
    for (const RecordNumber record : tag.records)
        keys.entries.push_back(
            {StoredKey(driver, valueOn(record)).leftJustified(keys.length, ' ', true), record});
    return keys;
}

/// Appends a page and answers its offset.
std::uint32_t Append(QByteArray& file, const QByteArray& page)
{
    file += page;
    return static_cast<std::uint32_t>(file.size() - page.size());
}

/// Writes leaves, and levels of interior pages above them until one is left. Answers that root.
template <class WritePage>
std::uint32_t WriteLevels(std::vector<Entry> level, std::size_t perPage, WritePage writePage)
{
    for (bool leaves = true;; leaves = false) {
        std::vector<Entry> above;
        // The test for 0 lets an empty index still get one empty leaf as its root. `perPage` must
        // be at least 2, or a level would never shrink.
        for (std::size_t at = 0; at == 0 || at < level.size(); at += perPage) {
            const Entries entries = Entries(level).subspan(at, std::min(perPage, level.size() - at));
            // The last entry of a page stands for it one level up, with its key and record. With
            // 30 to a page, 70 entries make leaves of 30, 30 and 10 and a root of three entries.
            above.push_back(entries.empty() ? Entry{} : entries.back());
            above.back().page = writePage(entries, leaves);
        }
        if (above.size() == 1)
            return above[0].page;
        level = std::move(above);
    }
}

std::uint32_t WriteNtxPage(QByteArray& file, Entries entries, qsizetype length, std::size_t perPage)
{
    const bool isLeaf = entries.size() <= perPage;
    // Unlike in WriteLevels, an entry that separates two children is stored only here and not
    // repeated in a leaf.
    const std::size_t count = isLeaf ? entries.size() : std::min(perPage, entries.size() / perPage);
    QByteArray page(1024, 0);
    PutLittle(page, 0, 2, count);
    for (std::size_t index = 0; index <= count; ++index) {
        const auto item = static_cast<qsizetype>(2 + 2 * (perPage + 1) + index * (length + 8));
        PutLittle(page, static_cast<qsizetype>(2 + 2 * index), 2, item);
        // Spreads what is left evenly over the remaining children, after setting aside the
        // separators. With 50 to a page, 120 entries get two separators and children of 39, 39 and
        // 40. The last round has no separator and takes the rest.
        const std::size_t below = isLeaf ? 0 : (entries.size() - (count - index)) / (count - index + 1);
        if (!isLeaf)
            PutLittle(page, item, 4, WriteNtxPage(file, entries.first(below), length, perPage));
        if (index < count) {
            PutLittle(page, item + 4, 4, entries[below].record);
            PutText(page, item + 8, entries[below].key);
            entries = entries.subspan(below + 1);
        }
    }
    return Append(file, page);
}

QByteArray NtxFile(const Keys& keys)
{
    // An entry takes its key, 4 bytes for the child, 4 for the record and 2 in the offset table.
    // One place is kept for the item that holds only the rightmost child: a key of 10 gives 1022 /
    // 20 - 1 = 50.
    const std::size_t perPage = 1022 / (keys.length + 10) - 1;
    QByteArray file(1024, 0);
    PutLittle(file, 0, 2, 6);
    PutLittle(file, 4, 4, WriteNtxPage(file, keys.entries, keys.length, perPage));
    PutLittle(file, 12, 2, keys.length + 8);
    PutLittle(file, 14, 2, keys.length);
    PutLittle(file, 16, 2, keys.type == 'N' ? ntxDecimals : 0);
    PutLittle(file, 18, 2, perPage);
    PutText(file, 22, ToWindows1252(keys.tag.key));
    PutText(file, 538, keys.tag.name.toUpper().toLatin1());
    return file;
}

/// Keys are stored whole, and pages aren't linked to their neighbours.
void WriteCdxTree(QByteArray& file, qsizetype header, const Keys& keys)
{
    const auto writePage = [&](Entries entries, bool isLeaf) {
        QByteArray page(512, 0);
        PutLittle(page, 0, 2, isLeaf ? 2 : 0);
        PutLittle(page, 2, 2, entries.size());
        PutText(page, 4, QByteArray(8, '\xFF'));
        if (isLeaf)
            PutText(page, 14, "\xFF\xFF\xFF\xFF\xFF\xFF\x20\x08\x08\x06");
        for (qsizetype index = 0; const Entry& entry : entries) {
            const qsizetype item = 12 + index * (keys.length + 8);
            // Leaf keys fill the page from its end backwards while their record numbers grow
            // forwards from byte 24. Interior items run forwards from byte 12.
            PutText(page, isLeaf ? 512 - (index + 1) * keys.length : item, entry.key);
            if (isLeaf)
                PutLittle(page, 24 + index * 6, 4, entry.record);
            else
                PutBig(page, item + keys.length, 8, std::uint64_t{entry.record} << 32 | entry.page);
            ++index;
        }
        return Append(file, page);
    };
    // One limit serves both kinds of page: a leaf needs 24 bytes and then length + 6 per entry, an
    // interior page 12 bytes and then length + 8.
    PutLittle(file, header, 4, WriteLevels(keys.entries, 488 / (keys.length + 8), writePage));
    PutLittle(file, header + 12, 2, keys.length);
    PutLittle(file, header + 14, 1, header == 0 ? 0xE0 : 0x60);
    PutLittle(file, header + 510, 2, keys.tag.key.size() + 1);
    PutText(file, header + 512, ToWindows1252(keys.tag.key));
}

QByteArray CdxFile(const std::vector<Keys>& tags)
{
    QByteArray file(1024, 0);
    Keys directory{.length = 10};
    for (const Keys& keys : tags) {
        const std::uint32_t header = Append(file, QByteArray(1024, 0));
        WriteCdxTree(file, header, keys);
        directory.entries.push_back({keys.tag.name.toUpper().toLatin1().leftJustified(10), header});
    }
    // The directory is itself a tree of keys, so names must ascend. It is written last because it
    // needs the offsets of all tag headers, but its own header stays at offset 0.
    std::ranges::sort(directory.entries, std::less{}, &Entry::key);
    WriteCdxTree(file, 0, directory);
    return file;
}

QByteArray MdxFile(const std::vector<Keys>& tags)
{
    QByteArray file(2048, 0);
    file[0] = 2;
    PutLittle(file, 20, 4, 2 | 1024 << 16);
    PutLittle(file, 28, 2, tags.size());
    // From byte 544, 47 entries of 32 bytes fit before the first tag's header at 2048.
    for (qsizetype tagEntry = 544; const Keys& keys : tags) {
        // A 4-byte number and the key, rounded up to a multiple of 4: a key of 10 takes 16 bytes.
        const qsizetype itemSize = (keys.length + 7) / 4 * 4;
        const auto writePage = [&](Entries entries, bool isLeaf) {
            QByteArray page(1024, 0);
            // An interior page counts one entry fewer than it holds, so its last child lies beyond
            // the count.
            PutLittle(page, 0, 4, entries.size() - (isLeaf ? 0 : 1));
            for (qsizetype item = 8; const Entry& entry : entries) {
                PutLittle(page, item, 4, isLeaf ? entry.record : entry.page);
                PutText(page, item + 4, entry.key);
                item += itemSize;
            }
            // Pages are addressed in blocks of 512 bytes. The division is exact, as the file
            // starts at 2048 bytes and grows by 1024.
            return Append(file, page) / 512;
        };
        const std::uint32_t header = Append(file, QByteArray(1024, 0));
        PutLittle(file, header, 4, WriteLevels(keys.entries, 1012 / itemSize, writePage));
        file[header + 9] = keys.type;
        PutLittle(file, header + 12, 2, keys.length);
        PutLittle(file, header + 18, 2, itemSize);
        PutText(file, header + 24, ToWindows1252(keys.tag.key));
        PutLittle(file, tagEntry, 4, header / 512);
        PutText(file, tagEntry + 4, keys.tag.name.toUpper().toLatin1());
        tagEntry += 32;
    }
    return file;
}

void ClaimProductionIndex(const QString& table)
{
    QFile file(table);
    // ReadWrite keeps the table's contents, where WriteOnly alone would truncate it. DbfWriter
    // leaves this byte zero.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(28) || !file.putChar(0x01))
        throw Error("Can't write " + table);
}

} // namespace

QString MakeIndex(const QString& path, const QString& driver, const QString& table,
                  const std::vector<Tag>& tags)
{
    const DbfDriver kind = DbfDriverNamed(driver);
    WorkArea& area = OpenTable("DBFNTX", table, "BEING_INDEXED");
    // Closes the table on every way out, also when a key expression raises an error.
    const auto close = qScopeGuard([&] { CloseArea(area.Number()); });
    std::vector<Keys> keys;
    for (const Tag& tag : tags)
        keys.push_back(Collect(area, kind, tag));
    if (!ReplaceFile(path, kind == DbfDriver::Ntx   ? NtxFile(keys.at(0))
                           : kind == DbfDriver::Cdx ? CdxFile(keys)
                                                    : MdxFile(keys)))
        throw Error("Can't write " + path);
    // Comes after the index has been written, so that a failed write leaves the table unmarked.
    if (kind != DbfDriver::Ntx && WithExtension(path, {}) == WithExtension(table, {}))
        ClaimProductionIndex(table);
    return path;
}

} // namespace tessaly::test
