/*
 * Checks the record format from both sides: a Payload gathers fields, RecordWriter frames them
 * with a version and a length, and RecordReader gives back a Record that is read field by field in
 * the same order. The writer refuses what would not read back, whereas old field contents are read
 * leniently and broken framing raises an error.
 */
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "engine/support/scrambler.h"
#include "harness/scratch.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>

namespace tessaly::test {
namespace {

struct Records : testing::Test {
    Records() { file.open(QIODevice::ReadWrite); }

    RecordReader Reading(const QByteArray& content)
    {
        // Replaces what was written before; the position must return to the start, as reader and
        // writer share this buffer.
        file.buffer() = content;
        file.seek(0);
        return RecordReader(file);
    }

    QBuffer file;
};

TEST_F(Records, AreFramedByteForByte)
{
    RecordWriter writer(file);
    writer.WriteClassHeader("tsBand");
    writer.WriteRecord(3, 5, Payload().Number(-100, 5).Logical(true).Text("").Text("€\1x").Decimal(1));
    writer.WriteNumber(0, 10);
    // The length 24 counts the fields with their \1 ends: 6 for the number, 2 for the logical, 1
    // for the empty text, 4 for "€\1x" and 11 for the decimal. The \1 inside the text becomes a
    // blank, since it would end the field.
    EXPECT_EQ(file.data(), "    6tsBand03   24 -100\1Y\1\1\x80 x\1     1.000\1         0");
}

TEST_F(Records, ReadBackPlainOrScrambled)
{
    const QString longText = QString("ÿ é").repeated(400);
    for (const bool scrambled : {false, true}) {
        file.buffer().clear();
        file.seek(0);
        RecordWriter writer(file);
        writer.SetScrambling(scrambled);
        writer.WriteRecord(12, 10, Payload().Text(longText).Decimal(-0.25).Number(7, 3));
        writer.FileWriteNoEncrypt("raw");
        // Unlike a field of a record, this text keeps its \1.
        writer.WriteText(10, "a\1b");
        EXPECT_EQ(file.data().contains("-0.250"), !scrambled);
        EXPECT_TRUE(file.data().contains("raw"));

        RecordReader reader = Reading(file.data());
        reader.SetScrambling(scrambled);
        Record record = reader.ReadRecord(10);
        EXPECT_EQ(reader.ReadPlain(3), "raw");
        EXPECT_EQ(reader.ReadText(10), "a\1b");
        EXPECT_EQ(record.Version(), 12);
        EXPECT_EQ(record.Text(), longText);
        EXPECT_EQ(record.Decimal(), -0.25);
        EXPECT_EQ(record.Number(), 7);
        EXPECT_TRUE(record.AtEnd());
    }
}

TEST_F(Records, OldAndOddFieldsReadLeniently)
{
    // The literal is split because \1 followed directly by the digit of 1e3 would be read as the
    // single character \11.
    Record record("y\1  0,5\1 12abc\1nan\1"
                  "1e3\1"
                  "99999999999\1last");
    EXPECT_FALSE(record.Logical());
    EXPECT_EQ(record.Decimal(), 0.5);
    // Leading digits count, so "12abc" gives 12 and "1e3" gives 1; "nan" gives 0 and a number too
    // large stops at the highest int.
    for (const int number : {12, 0, 1, 2147483647})
        EXPECT_EQ(record.Number(), number);
    EXPECT_EQ(record.Text(), "last");
    EXPECT_EQ(record.Text(), "");
    EXPECT_EQ(record.Number(), 0);
}

TEST_F(Records, AValueThatWouldNotReadBackIsRefused)
{
    EXPECT_THROW(Payload().Number(1000, 3), WriteFailure);
    EXPECT_THROW(Payload().Number(-100, 3), WriteFailure);
    // 1000000.000 takes 11 characters and the field has 10.
    EXPECT_THROW(Payload().Decimal(1e6), WriteFailure);
    EXPECT_THROW(Payload().Decimal(NAN), WriteFailure);
    // With its end mark the text takes 100000 bytes, one digit too many for a length of five.
    EXPECT_THROW(RecordWriter(file).WritePayload(5, Payload().Text(QString(99999, u'x'))), WriteFailure);
    try {
        Payload().Text("Total in Ω");
        ADD_FAILURE();
    } catch (const WriteFailure& failure) {
        EXPECT_TRUE(failure.Description.endsWith("Total in Ω")) << failure.Description;
    }
}

TEST_F(Records, AFullDiskRaisesTheWriteFailure)
{
    QFile full("/dev/full");
    // Unbuffered, so that the failure shows at the write itself and not at a later flush.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_THROW(RecordWriter(full).WriteVersion(1), WriteFailure);
}

TEST_F(Records, ADamagedFileRaisesAnError)
{
    for (const char* content : {"", "0", "01  ", "01    5abcd", "01   -1abcd"})
        EXPECT_THROW(Reading(content).ReadRecord(5), Error) << content;
    for (const char* content : {"9999999999abcd", "        -1abcd"})
        EXPECT_THROW(Reading(content).ReadCount(10), Error) << content;
}

TEST(Scrambler, GivesTheBytesOfTheFileFormat)
{
    // Reading back one's own output would also succeed with a changed scrambling; fixed bytes show
    // that existing files stay readable.
    EXPECT_EQ(Encrypt("         5", "Tessaly-RK").toHex(), "d0d4d5d6d7d8d9dadbf1");
}

TEST(Scrambler, TakesItsKeyFromTheSettings)
{
    for (auto [setting, key] : {std::pair{"0123456789", "0123456789"}, {"short", "Tessaly-RK"}}) {
        const ScratchSettings settings(QByteArray("[Engine]\nReportKey=") + setting);
        EXPECT_EQ(odbc_key2(), key);
    }
}

} // namespace
} // namespace tessaly::test
