#pragma once

#include "export_types.h"
#include "platform/os/safe_file.h"

#include <QByteArray>
#include <QHash>
#include <QSizeF>

class QImage;

namespace tessaly {

/// One HTML file that needs no other. Each page is a drawing of its paper's size in which the text is real
/// text; a picture is stored once, however often it is shown. Pages are written as they come.
class HtmlDocument : public ExportDocument {
public:
    HtmlDocument(const QString& path, const QString& title);

    void AddPage(const RecordedPage& page) override;
    void Finish() override;

private:
    void WriteHead(QSizeF paperInches);
    QByteArray PictureId(const QImage& picture);
    void Write(const QByteArray& bytes);

    SafeFile file_;
    QString title_;
    int pageCount_ = 0;
    int nextId_ = 1;
    QHash<QByteArray, QByteArray> pictureIds_; ///< By the fingerprint of the picture.
};

} // namespace tessaly
