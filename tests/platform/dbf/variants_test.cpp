// Forms of tables, memos and indexes that other programs write and that no sample has.

#include "harness/put_bytes.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/dbf_fixture.h"

namespace tessaly::test {
namespace {

using Variants = DbfTest;

// QByteArray::fromHex skips characters that are no hex digits, so the blanks in the arguments only
// group the bytes.
QByteArray Hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// A table of one record with the one field F.
QByteArray TableOf(int version, char type, const QByteArray& stored, int roomAfterFields)
{
    // The 65 bytes are 32 of file header, 32 for the one field and the closing carriage return.
    // With 263 bytes of room the records start at 328.
    QByteArray bytes(65 + roomAfterFields, '\0');
    PutLittle(bytes, 0, 1, version);
    PutLittle(bytes, 4, 4, 1);
    PutLittle(bytes, 8, 2, bytes.size());
    // A record is one byte longer than its field because the deletion mark comes first; the blank
    // added at the end of this function means not deleted.
    PutLittle(bytes, 10, 2, stored.size() + 1);
    bytes[32] = 'F';
    bytes[43] = type;
    PutLittle(bytes, 48, 1, stored.size());
    bytes[64] = '\r';
    return bytes + ' ' + stored;
}

// In every case the memo starts at byte 512, and the version decides how pointer and block size
// lead there. An fpt pointer of 8 times 64 gives 512, as does 512 times a block size of 1. Version
// 0x83 must ignore the 256 in its header, since its pointer 1 means 1 times 512, while 0xCB uses
// it: 2 times 256. The file names differ in case because the memo file has to be found regardless
// of it.
TEST_F(Variants, TheVersionByteChoosesTheStyleOfMemo)
{
    // The block size is stored high byte first at offset 6 here, and low byte first at offset 20
    // in the dbt header below.
    const QByteArray fptOf64 = Hex("00000009 0000 0040");
    const QByteArray dbtOf256 = QByteArray(20, '\0') + Hex("0001");
    // The stored length 12 includes the 8 bytes before the text, so 4 remain and "junk" must not
    // be read.
    const QByteArray counted = Hex("FFFF0800 0C000000") + "textjunk";
    const struct {
        int version;
        QByteArray pointer;
        const char* file;
        QByteArray header;
        QByteArray block;
    } cases[] = {
        {0x30, Hex("08000000"), "memo.fpt", fptOf64, Hex("00000001 00000004") + "textjunk"},
        {0x31, "         8", "MEMO.FPT", fptOf64, Hex("00000000 00000004") + "text"},
        {0x32, Hex("00020000"), "memo.fpt", Hex("00000000 0000 0001"), Hex("00000001 00000004") + "text"},
        {0x83, "         1", "memo.dbt", dbtOf256, "text"},
        {0x8B, "0000000001", "Memo.Dbt", {}, counted},
        {0x8B, "         1", "memo.dbt", {}, "text\x1Ajunk"},
        {0xCB, "         2", "memo.dbt", dbtOf256, counted},
    };
    for (const auto& [version, pointer, file, header, block] : cases) {
        const ScratchDirectory folder;
        // Padding the header to 512 bytes puts the block at the same place in each case, even
        // where the header is empty.
        folder.Write(file, header.leftJustified(512, '\0') + block);
        const QString table =
            folder.Write("memo.dbf", TableOf(version, 'M', pointer, version < 0x80 ? 263 : 0));
        EXPECT_EQ(OpenTable("DBFNTX", table, {}, 1).FieldGet(1).AsText(), "text") << version;
    }
}

// The memo starts at block 1, byte 512, and only an end mark or the end of the file may end it.
// Without a mark, a file that stops short of the next free block is accepted: with next free block
// 2, "text" ends at 516, before 1024. A file filled up to that block without a mark is damaged.
TEST_F(Variants, AMemoEndsWithinWhatItsFileHoldsForIt)
{
    const auto header = [](std::uint32_t nextFree) {
        QByteArray bytes(512, '\0');
        PutLittle(bytes, 0, 4, nextFree);
        return bytes;
    };
    const QString text = "text";
    // These 604 characters run from byte 512 to 1116, past the start of block 2 at 1024, so a next
    // free block of 2 lies inside the memo.
    const QString longText = QString(600, u'-') + text;
    // The cases that expect this do have an end mark, but only after 65 MiB, so the limit has to
    // apply before the mark is reached.
    const QString pastTheLimit = "at block 1, is longer than the 64 MiB that one memo may hold";
    const struct {
        QByteArray memos;
        QString read; ///< or a part of the complaint
    } cases[] = {
        // Where the header names no block after the memo, the end of the file may end it too.
        {header(0) + "text", text},
        {header(1) + "text", text},
        {header(3) + "text\x1A" + QByteArray(600, ' '), text},
        {header(2) + "text", text},
        {header(9) + "text", text},
        {header(2) + QByteArray("text").leftJustified(512, ' '), "record 1, at block 1, has no end mark"},
        {header(3) + QByteArray("text").leftJustified(1024, ' '), "has no end mark"},
        // A header whose next free block lies inside the memo is stale: the file has outgrown it.
        {header(2) + longText.toLatin1() + '\x1A', longText},
        {header(2) + longText.toLatin1() + "\x1A\x1A" + QByteArray(400, ' '), longText},
        {header(0) + QByteArray(65 << 20, ' ') + '\x1A', pastTheLimit},
        {header(200000) + QByteArray(65 << 20, ' ') + '\x1A', pastTheLimit},
    };
    for (const auto& [memos, read] : cases) {
        const ScratchDirectory folder;
        folder.Write("memo.dbt", memos);
        const QString table = folder.Write("memo.dbf", TableOf(0x83, 'M', "         1", 0));
        QString got;
        // A value and a complaint both end up in got, so one table of cases can cover both
        // outcomes.
        try {
            got = OpenTable("DBFNTX", table, {}, 1).FieldGet(1).AsText();
        } catch (const Error& error) {
            got = error.what();
        }
        CloseAllAreas();
        // Two of the expected texts are memo contents and must match exactly; others are parts of
        // a complaint, which must also name the memo file.
        if (read == text || read == longText)
            EXPECT_EQ(got, read);
        else
            EXPECT_THAT(got.toStdString(), testing::AllOf(testing::HasSubstr(read.toStdString()),
                                                          testing::HasSubstr("memo.dbt\" is damaged")));
    }
}

TEST_F(Variants, AStoredLengthWithinTheFileWinsOverAStaleHeader)
{
    // Builds a file whose claims may disagree with what it holds: length is what the memo says of
    // itself, held is how many characters really follow.
    const auto memos = [](std::uint32_t nextFree, std::uint32_t length, qsizetype held = 200) {
        QByteArray bytes(512, '\0');
        PutBig(bytes, 0, 4, nextFree);
        PutBig(bytes, 6, 2, 64);
        QByteArray prefix(8, '\0');
        PutBig(prefix, 0, 4, 1);
        PutBig(prefix, 4, 4, length);
        return bytes + prefix + QByteArray(held, 'x');
    };
    // The memo starts at byte 512, and with its prefix of 8 bytes and 200 characters it ends at
    // 720. Block 12 starts behind that at 768, block 9 inside it at 576. A length of 201 is one
    // more than the file holds. A claim of 70 MiB in a small file must bring the complaint about
    // the file, not the one about the limit, which needs a memo that is really there.
    const struct {
        QByteArray file;
        const char* read; ///< or a part of the complaint
    } cases[] = {
        {memos(12, 200), nullptr},
        {memos(9, 200), nullptr}, // the header's next free block is inside the memo
        {memos(9, 201), "at block 8, is longer than the file holds for it"},
        {memos(9, 70u << 20), "at block 8, is longer than the file holds for it"},
        {memos(9, 65u << 20, 65 << 20), "at block 8, is longer than the 64 MiB that one memo may hold"},
    };
    for (const auto& [file, read] : cases) {
        const ScratchDirectory folder;
        folder.Write("memo.fpt", file);
        const QString table = folder.Write("memo.dbf", TableOf(0x30, 'M', Hex("08000000"), 263));
        if (!read)
            EXPECT_EQ(OpenTable("DBFNTX", table, {}, 1).FieldGet(1).AsText(), QString(200, u'x'));
        else
            EXPECT_THAT([&] { OpenTable("DBFNTX", table, {}, 1).FieldGet(1); }, RaisesErrorNaming(read));
        CloseAllAreas();
    }
}

TEST_F(Variants, AMemoFileOfNothingButRoomEndsTheReadingOfItsMemo)
{
    // A file system makes room without storing it; reading it all would take hours.
    const ScratchDirectory folder;
    QFile memos(folder.Path("memo.dbt"));
    // The file reads as zeros: the header names no next free block and no byte is an end mark, so
    // only the limit can stop the search. The shift needs 64 bits, as 100 GiB does not fit an int.
    ASSERT_TRUE(memos.open(QIODevice::WriteOnly) && memos.resize(std::int64_t{100} << 30));
    memos.close();
    const QString table = folder.Write("memo.dbf", TableOf(0x83, 'M', "         1", 0));
    EXPECT_THAT([&] { OpenTable("DBFNTX", table, {}, 1).FieldGet(1); },
                RaisesErrorNaming("is longer than the 64 MiB that one memo may hold"));
}

TEST_F(Variants, MemosWhoseEndMarksAreLostAreDamage)
{
    // The pair is copied to the scratch folder so that the sample itself stays as it is.
    for (const char* name : {"PRODUCTS.DBF", "PRODUCTS.DBT"})
        scratch.Write(name, ReadFile(SourcePath(QString("samples/data/") + name)));
    QByteArray memos = scratch.Read("PRODUCTS.DBT");
    const QByteArray header = memos.left(512);
    // Only bytes after the header are replaced, since a byte of the same value in the header would
    // be part of its data and not an end mark.
    scratch.Write("PRODUCTS.DBT", header + memos.mid(512).replace('\x1A', ' '));
    WorkArea& area = OpenTable("DBFNTX", scratch.Path("PRODUCTS.DBF"));
    const int notes = area.FieldPos("NOTES");
    ASSERT_GT(notes, 0);
    EXPECT_THAT(
        [&] {
            // The complaint is expected for record 1, so the walk has to start at the top.
            for (area.GoTop(); !area.EoF(); area.Skip())
                area.FieldGet(notes);
        },
        RaisesErrorNaming("PRODUCTS.DBT\" is damaged or of another kind: the memo of record 1,"));
}

TEST_F(Variants, AnIntegerKeyIsSoughtByAnyNumber)
{
    // The keys -2, 5 and 257 get into the index as texts.
    const std::vector<Row> keys{
        {QString::fromUtf16(u"€\0\0\5", 4)}, {"\x7Fÿÿþ"}, {QString::fromUtf16(u"€\0\1\1", 4)}};
    // Each text holds a 32-bit number, high byte first with the top bit flipped, so that bytes
    // sort as numbers do: 5 is 80 00 00 05 and -2 is 7F FF FF FE. The euro sign is byte 80 in
    // Windows-1252.
    const QString texts = MakeTable(scratch.Path("texts.dbf"), "DBFCDX", Structure("ID C 4"), keys);
    // The list gives the records in key order: -2 is in record 2, 5 in record 1 and 257 in record
    // 3.
    const QString index = MakeIndex(scratch.Path("ids.cdx"), "DBFCDX", texts, {{"ID", "ID", {2, 1, 3}}});

    // This table has the same numbers in the same records but in a numeric field, so a number
    // sought has to be converted to the form of the stored keys.
    WorkArea& area = OpenTable(
        "DBFCDX", MakeTable(scratch.Path("numbers.dbf"), "DBFCDX", Structure("ID N 4"), {{5}, {-2}, {257}}));
    area.AddIndex(index);
    // The soft seek for 4.5 lands on 5 without counting as found. 1e12 is beyond 32 bits and must
    // end behind the last key instead of wrapping round to a smaller one.
    for (const auto& [sought, found, record] :
         {std::tuple{-2.0, true, 2}, {5.0, true, 1}, {257.0, true, 3}, {4.5, false, 1}, {1e12, false, 0}}) {
        EXPECT_EQ(area.Seek(sought, true), found) << sought;
        EXPECT_EQ(Place(area), record) << sought;
    }
}

TEST_F(Variants, AnNtxFileMayBeOldOrLockedAndMayNameItsOrder)
{
    const QString table = MakeTable(scratch.Path("t.dbf"), "DBFNTX", Structure("A C 1"), {{"b"}, {"a"}});
    QByteArray index = ReadFile(MakeIndex(scratch.Path("t.ntx"), "DBFNTX", table, {{"T", "A"}}));
    // A name written into the header takes the place of T, and is expected back in upper case.
    PutText(index, 538, "Letters");
    for (const int signature : {0x03, 0x26, 0x0127}) {
        PutLittle(index, 0, 2, signature);
        WorkArea& area = OpenTable("DBFNTX", table, {}, 1);
        area.AddIndex(scratch.Write("t.ntx", index));
        EXPECT_EQ(area.OrderName(1), "LETTERS");
        EXPECT_EQ(Walk(area), (Records{2, 1}));
    }
}

TEST_F(Variants, AnUpdatedMdxTagHasLooseBoundsAndEmptyLeaves)
{
    const QString table =
        MakeTable(scratch.Path("t.dbf"), "DBFMDX", Structure("A C 4"), {{"b"}, {"m"}, {"x"}});
    QByteArray index = ReadFile(MakeIndex(scratch.Path("other.mdx"), "DBFMDX", table, {{"A", "A"}}));
    // Appends a node of 1024 bytes and returns its number in blocks of 512, so the index must end
    // on a block boundary beforehand. The item count is at 0 and the items start at 8, each a
    // target of 4 bytes and a key of 4. Targets are records in a leaf and node numbers in a
    // branch. The child after the last item has no key, and 0 there makes a leaf.
    const auto addNode = [&](std::initializer_list<std::pair<qsizetype, const char*>> items,
                             qsizetype lastChild) {
        QByteArray node(1024, '\0');
        PutLittle(node, 0, 4, items.size());
        qsizetype at = 8;
        for (const auto& [target, key] : items) {
            PutLittle(node, at, 4, target);
            PutText(node, at + 4, QByteArray(key).leftJustified(4));
            at += 8;
        }
        PutLittle(node, at, 4, lastChild);
        index += node;
        return index.size() / 512 - 2;
    };
    const qsizetype first = addNode({{1, "b"}}, 0);
    const qsizetype emptied = addNode({}, 0);
    const qsizetype last = addNode({{2, "m"}, {3, "x"}}, 0);
    // The bound "f" is higher than the only key "b" below it, and the node bounded by "m" is
    // empty, while the key "m" itself is in the last node.
    const qsizetype root = addNode({{first, "f"}, {emptied, "m"}}, last);
    // The number at byte 544 leads to the tag's own header, whose first four bytes name the root;
    // changing them makes the tag use the new nodes.
    PutLittle(index, 512 * Bytes(index).U32(544), 4, root);

    WorkArea& area = OpenTable("DBFMDX", table);
    area.AddIndex(scratch.Write("other.mdx", index));
    EXPECT_EQ(Walk(area), (Records{1, 2, 3}));
    EXPECT_EQ(WalkBack(area), (Records{1, 2, 3}));
    // "c" falls under the bound "f" but after every key there, and "g" and "m" lead into the empty
    // leaf. In each case the seek has to go on to the next leaf, where "m" is record 2.
    for (const char* sought : {"c", "g", "m"}) {
        area.Seek(sought, true);
        EXPECT_EQ(Place(area), 2) << sought;
    }
}

} // namespace
} // namespace tessaly::test
