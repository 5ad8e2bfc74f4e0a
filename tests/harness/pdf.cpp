/*
 * Each query runs a Poppler program anew on the file and parses what it prints; nothing is kept
 * between calls. `Run` turns a tool's failure into a failed expectation but still returns the
 * output, so the parsers must cope with none. The image and font queries read their tables through
 * `Rows`, by column.
 */
#include "harness/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>

namespace tessaly::test {
namespace {

QByteArray Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    const bool succeeded = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << tool << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

/// The words in each row of a listing, below its heading and rule.
QList<QStringList> Rows(const QString& tool, const QStringList& arguments)
{
    QList<QStringList> rows;
    for (const QString& line :
         QString::fromUtf8(Run(tool, arguments)).split(u'\n', Qt::SkipEmptyParts).mid(2))
        rows.append(line.split(u' ', Qt::SkipEmptyParts));
    return rows;
}

/// The number of the stored object behind each picture that is drawn.
QStringList ImageObjects(const QString& path)
{
    constexpr int typeColumn = 2;
    constexpr int objectColumn = 10;
    QStringList objects;
    // A soft mask has a row of its own beside its picture, so counting it would count a
    // transparent picture twice.
    for (const QStringList& row : Rows("pdfimages", {"-list", path})) {
        if (row.value(typeColumn) != "smask")
            objects.append(row.value(objectColumn));
    }
    return objects;
}

} // namespace

Pdf::Pdf(QString path) : path_(std::move(path)) {}

QList<QSizeF> Pdf::PageSizes() const
{
    // The sizes carry page numbers only when a page range is asked for, hence `-l -1`, which
    // reaches to the last page.
    const QRegularExpression sizeLine(R"(Page +\d+ size: +([\d.]+) x ([\d.]+))");
    QList<QSizeF> sizes;
    for (const auto& match : sizeLine.globalMatch(QString::fromUtf8(Run("pdfinfo", {"-l", "-1", path_}))))
        sizes.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
    return sizes;
}

QString Pdf::Title() const
{
    const QRegularExpression titleLine(R"(^Title: +(.*)$)", QRegularExpression::MultilineOption);
    return titleLine.match(QString::fromUtf8(Run("pdfinfo", {path_}))).captured(1);
}

QStringList Pdf::PageTexts() const
{
    QStringList pages =
        QString::fromUtf8(Run("pdftotext", {"-layout", "-enc", "UTF-8", path_, "-"})).split(u'\f');
    // Every page ends in a form feed, so the split leaves one empty piece behind the last page.
    pages.removeLast();
    return pages;
}

QStringList Pdf::Lines(int page) const
{
    QStringList lines;
    // A page number out of range gives an empty text here, and so no lines.
    for (const QString& line : PageTexts().value(page - 1).split(u'\n'))
        lines.append(line.simplified());
    lines.removeAll(QString());
    return lines;
}

int Pdf::ImageCount() const
{
    return static_cast<int>(ImageObjects(path_).size());
}

int Pdf::StoredImageCount() const
{
    const QStringList objects = ImageObjects(path_);
    // A logo drawn on three pages from one object gives three entries but one number: `ImageCount`
    // says 3, this says 1.
    return static_cast<int>(QSet(objects.begin(), objects.end()).size());
}

bool Pdf::FontsAreEmbedded() const
{
    // Counted from the end because a font type such as "CID TrueType" holds a blank and shifts the
    // columns after it.
    constexpr int embeddedColumnFromEnd = 5;
    return std::ranges::all_of(Rows("pdffonts", {path_}), [](const QStringList& row) {
        return row.value(row.size() - embeddedColumnFromEnd) == "yes";
    });
}

QImage Pdf::Render(int page, int dotsPerInch) const
{
    const QString number = QString::number(page);
    return QImage::fromData(
        Run("pdftoppm", {"-r", QString::number(dotsPerInch), "-f", number, "-l", number, path_}));
}

QString Letters(const QString& text)
{
    // Compatibility normalization splits ligatures, so that "ﬁ" compares equal to "f" and "i".
    QString letters = text.normalized(QString::NormalizationForm_KC).simplified().remove(u' ');
    std::ranges::sort(letters);
    return letters;
}

} // namespace tessaly::test
