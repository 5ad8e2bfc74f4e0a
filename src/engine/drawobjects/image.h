#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

namespace tessaly {

class Block;
class DeviceContext;

/// A picture, or none. Copies share their pixels. Formats are recognised by content; every load but that of
/// a resource flattens transparency onto white, and a failed load leaves no picture.
class tsImage {
public:
    enum class ErrorCode { None, Unreadable, Unwritable };

    bool LoadFromFile(const QString& fileName);
    bool LoadFromBytes(QByteArrayView bytes);
    /// From a text whose characters stand for their Windows-1252 bytes.
    bool LoadFromDynaString(QStringView text);
    /// From the text that the block yields. A failing block shows nothing.
    bool LoadFromCodeBlock(const Block& block);
    /// Reads one BMP file and stops right behind it. Where none starts, the position does not move.
    bool LoadFromOpenFile(QIODevice& file);
    /// Our own artwork, by its path below ":/tessaly/".
    bool LoadFromResource(const QString& name);

    /// The picture as an uncompressed 24-bit BMP file; empty without one.
    QByteArray ToBmp() const;
    /// Appends `ToBmp()`. False without a picture or when the write fails.
    bool Write2OpenFile(QIODevice& file) const;
    /// Saves in the format that the extension names, or else as BMP.
    bool Write2File(const QString& fileName) const;

    /// Stretches the picture into the box; with `part`, only what lies right of and below the source corner.
    /// False without a picture.
    bool Draw(DeviceContext& context, int left, int top, int width, int height, int sourceLeft = 0,
              int sourceTop = 0, bool part = false) const;

    tsImage Clone() const { return *this; }
    void Destroy() { image_ = {}; }

    bool IsValid() const { return !image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    /// The size of the colour table; 0 for full colour.
    int Colors() const { return image_.colorCount(); }
    const QImage& Handle() const { return image_; }

    /// The outcome of the last load or write.
    ErrorCode LastError() const { return error_; }
    const QString& LastErrorMessage() const { return errorMessage_; }

private:
    bool Read(QIODevice& device);
    bool Conclude(ErrorCode error, const QString& message = {}) const;

    QImage image_;
    mutable ErrorCode error_ = ErrorCode::None;
    mutable QString errorMessage_;
};

/// The name of a picture file as messages give it: with what stands in its place at `path`, where it was
/// looked for, when that is no file at all.
QString PictureFileInMessage(const QString& fileName, const QString& path);
inline QString PictureFileInMessage(const QString& fileName)
{
    return PictureFileInMessage(fileName, fileName);
}

/// The size that the BMP file at the present position gives itself; nothing where none starts.
std::optional<qint64> PeekBmpSize(QIODevice& file);

} // namespace tessaly
