/*
 * Decodes pictures from files, memory, texts, expressions and resources, holds them as a QImage,
 * and writes or draws them. All loads but that of a resource pass their data to Read, which drops
 * the old picture, lets Qt recognise the format and flattens the result onto white. A picture
 * inside a longer stream is first cut out by the size in its BMP header. Loads and writes finish
 * in Conclude, which sets the last error and the return value together.
 */
#include "engine/drawobjects/image.h"

#include "engine/expressions/evaluation.h"
#include "platform/graphics/device_context.h"
#include "platform/os/file_identity.h"
#include "platform/os/paths.h"
#include "platform/os/safe_file.h"
#include "platform/os/windows1252.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

namespace tessaly {
namespace {

constexpr int BmpFileHeaderSize = 14;
constexpr int BmpSizeOffset = 2;

// A null image has no alpha channel and stays null in the conversion, so Read can flatten first
// and test IsValid afterwards.
QImage OnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(flat.rect(), image);
    return flat;
}

} // namespace

std::optional<qint64> PeekBmpSize(QIODevice& file)
{
    const QByteArray header = file.peek(BmpFileHeaderSize);
    if (header.size() < BmpFileHeaderSize || !header.startsWith("BM"))
        return std::nullopt;
    // The stored size is unsigned, and the wider return type keeps large values positive. The
    // bytes 36 10 00 00 give 0x1036, or 4150.
    return qFromLittleEndian<quint32>(header.constData() + BmpSizeOffset);
}

bool tsImage::Conclude(ErrorCode error, const QString& message) const
{
    error_ = error;
    errorMessage_ = message;
    return error == ErrorCode::None;
}

bool tsImage::Read(QIODevice& device)
{
    Destroy();
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return Conclude(ErrorCode::Unreadable, device.errorString());
    // Rows without a picture are common, and some of Qt's readers complain aloud when asked about nothing.
    if (device.atEnd())
        return Conclude(ErrorCode::Unreadable);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    image_ = OnWhite(reader.read());
    // A TGA file has its signature at the end, and its start passes for that of a cursor.
    if (!IsValid() && device.seek(0))
        image_ = OnWhite(QImageReader(&device, "tga").read());
    return IsValid() ? Conclude(ErrorCode::None) : Conclude(ErrorCode::Unreadable, reader.errorString());
}

bool tsImage::LoadFromFile(const QString& fileName)
{
    Destroy();
    if (fileName.isEmpty())
        return Conclude(ErrorCode::Unreadable);
    QFile file(ResolvePath(fileName));
    NoteInput(file.fileName());
    if (OpenToRead(file) != Opening::Opened)
        return Conclude(ErrorCode::Unreadable, qt_error_string(errno));
    return Read(file);
}

QString PictureFileInMessage(const QString& fileName, const QString& path)
{
    const QString kind = KindOtherThanFile(ResolvePath(path));
    return kind.isEmpty() ? fileName : fileName + ", which is " + kind + ", not a file that can be read";
}

bool tsImage::LoadFromBytes(QByteArrayView bytes)
{
    // The bytes are not copied, so they must last until Read returns; by then the pixels are
    // decoded into the image's own memory.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    return Read(buffer);
}

bool tsImage::LoadFromDynaString(QStringView text)
{
    return LoadFromBytes(ToWindows1252(text));
}

bool tsImage::LoadFromCodeBlock(const Block& block)
{
    const Value value = ExecuteCodeBlock(block);
    return LoadFromDynaString(value.IsText() ? value.AsText() : QString());
}

bool tsImage::LoadFromOpenFile(QIODevice& file)
{
    Destroy();
    const std::optional<qint64> size = PeekBmpSize(file);
    if (!size)
        return Conclude(ErrorCode::Unreadable);

    // The minimum keeps a false size from asking for more than the file holds. With 4150 announced
    // and 1000 bytes left, 1000 are read, the comparison fails and the load ends as Unreadable,
    // with the position already moved.
    const QByteArray bytes = file.read(std::min(*size, file.bytesAvailable()));
    return bytes.size() == *size ? LoadFromBytes(bytes) : Conclude(ErrorCode::Unreadable);
}

bool tsImage::LoadFromResource(const QString& name)
{
    QImageReader reader(":/tessaly/" + name);
    image_ = reader.read();
    return IsValid() ? Conclude(ErrorCode::None) : Conclude(ErrorCode::Unreadable, reader.errorString());
}

QByteArray tsImage::ToBmp() const
{
    QBuffer buffer;
    // A picture from a resource may still be transparent, so it is flattened here.
    return IsValid() && OnWhite(image_).save(&buffer, "BMP") ? buffer.data() : QByteArray();
}

bool tsImage::Write2OpenFile(QIODevice& file) const
{
    const QByteArray bytes = ToBmp();
    if (bytes.isEmpty())
        return Conclude(ErrorCode::Unwritable);
    return file.write(bytes) == bytes.size() ? Conclude(ErrorCode::None)
                                             : Conclude(ErrorCode::Unwritable, file.errorString());
}

bool tsImage::Write2File(const QString& fileName) const
{
    if (!IsValid())
        return Conclude(ErrorCode::Unwritable);
    const QByteArray named = ExtensionOf(fileName).mid(1).toLower().toLatin1();
    // An extension that Qt cannot write falls back to BMP content, while the file keeps the name
    // it was given.
    const QByteArray format = QImageWriter::supportedImageFormats().contains(named) ? named : "bmp";
    SafeFile file(fileName);
    // Commit comes last and is skipped when opening or encoding fails.
    const bool written = file.Open() && image_.save(&file.Device(), format.constData()) && file.Commit();
    return written ? Conclude(ErrorCode::None) : Conclude(ErrorCode::Unwritable, file.ErrorText());
}

bool tsImage::Draw(DeviceContext& context, int left, int top, int width, int height, int sourceLeft,
                   int sourceTop, bool part) const
{
    if (!IsValid())
        return false;
    // For a picture of 100 by 80 and a source corner at (30, 20), the rest is 70 by 60 and is
    // stretched over the whole target box. A corner beyond the right or lower edge draws nothing,
    // yet the result is still true because there is a picture.
    const QRect source = image_.rect() & QRect(QPoint(sourceLeft, sourceTop), image_.rect().bottomRight());
    if (!part || source == image_.rect())
        context.DrawImage(image_, left, top, width, height);
    else if (sourceLeft < Width() && sourceTop < Height())
        context.DrawImage(image_.copy(source), left, top, width, height);
    return true;
}

} // namespace tessaly
