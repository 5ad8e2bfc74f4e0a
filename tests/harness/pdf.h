#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>

namespace tessaly::test {

/// A PDF file as the Poppler tools see it. Pages count from 1, and a file they reject fails the test.
class Pdf {
public:
    explicit Pdf(QString path);

    int PageCount() const { return static_cast<int>(PageSizes().size()); }
    /// In points.
    QList<QSizeF> PageSizes() const;
    /// The title of its document information.
    QString Title() const;

    /// The text of each page, laid out as it stands there.
    QStringList PageTexts() const;
    /// The page's lines that are not empty, trimmed and with single blanks between words.
    QStringList Lines(int page) const;

    /// How often pictures are drawn, and how many of them the file stores.
    int ImageCount() const;
    int StoredImageCount() const;

    bool FontsAreEmbedded() const;

    QImage Render(int page, int dotsPerInch = 96) const;

private:
    QString path_;
};

/// The characters that show, sorted: for comparing a page's text with the same in another reading order.
QString Letters(const QString& text);

} // namespace tessaly::test
