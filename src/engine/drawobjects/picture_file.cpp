#include "engine/drawobjects/object_records.h"
#include "engine/drawobjects/picture.h"
#include "engine/drawobjects/read_context.h"
#include "engine/support/language.h"
#include "engine/support/texts/drawobjects.h"
#include "platform/os/paths.h"

namespace tessaly {

namespace {

constexpr int pictureVersion = 4;
constexpr int firstChunkedVersion = 3;
constexpr int sizeWidth = 10;

enum class ScaleCode { Stretch = 2, KeepAspect = 4 };

/// The image file that is stored in chunks, of which the short ones lost their closing zeros.
QByteArray ReadChunkedImage(RecordReader& file)
{
    constexpr qsizetype preambleSize = 729;
    // The zeros take no room in the file, so a damaged one could ask for any amount of memory.
    constexpr qsizetype largestImage = 256 << 20;

    const auto readSize = [&] { return qsizetype{ParseNumber(file.ReadPlain(sizeWidth))}; };
    const qsizetype chunkCount = readSize();
    const qsizetype chunkSize = readSize();
    readSize(); // the total
    if (chunkCount < 0 || chunkSize < 0)
        RaiseDamagedFile();

    QByteArray joined;
    for (qsizetype chunk = 0; chunk < chunkCount; ++chunk) {
        const qsizetype size = readSize();
        joined += file.ReadPlain(size);
        if (size >= chunkSize)
            continue;
        if (joined.size() + chunkSize > largestImage)
            RaiseDamagedFile();
        joined.append(chunkSize - size + 1, '\0');
    }
    // In place: a copy would need the memory twice.
    // In place: a copy would need the memory twice.
    joined.remove(0, preambleSize);
    return joined;
}

QString LocateLinkedFile(const QString& stored, const ReadContext& context)
{
    const QString name = FileNameOf(stored.trimmed());
    if (name.isEmpty())
        return stored;
    if (!context.dataFolder.isEmpty()) {
        if (const auto path = FindFile(WithSeparator(context.dataFolder) + name))
            return *path;
    }
    return FileExists(stored) ? stored : WithSeparator(context.reportFolder) + name;
}

} // namespace

bool tsPicture::ImportCfg(const ReadContext& context)
{
    tsRectangle::ImportCfg(context);
    Record record = context.file.ReadRecord(ObjectRecord::lengthWidth);
    cSource = record.Text();
    lRetainAspectRatio = ObjectRecord::ReadCode<ScaleCode>(record) == ScaleCode::KeepAspect;
    lEmbedPicture = record.Logical();
    if (record.Version() >= 1)
        lExpression = record.Logical();
    if (record.Version() >= 2)
        lExpIsFile = record.Logical();
    lExpression = lExpression || lExpIsFile;

    bool usable = true;
    if (lEmbedPicture) {
        usable = ReadEmbeddedImage(context.file, record.Version());
        loadedFrom_ = cSource;
    } else if (!lExpression) {
        linked_.emplace(cSource, LocateLinkedFile(cSource, context));
        LoadImageFromFile(LinkedFile());
    }
    AutoSize();
    return usable;
}

bool tsPicture::ReadEmbeddedImage(RecordReader& file, int version)
{
    if (version == pictureVersion) {
        // The size of the image is in its own header. Without that there is nothing to read past.
        const std::optional<qint64> size = PeekBmpSize(file.File());
        return size && image_.LoadFromBytes(file.ReadPlain(*size));
    }
    if (version < firstChunkedVersion)
        return image_.LoadFromBytes(file.ReadPlain(file.ReadNumber(sizeWidth)));

    // In this form a picture stays in the report even without an image.
    image_.LoadFromBytes(ReadChunkedImage(file));
    return true;
}

void tsPicture::ExportCfg(RecordWriter& file) const
{
    constexpr int reserved = 0;
    const bool embeds = lEmbedPicture && image_.IsValid();
    const QByteArray bitmap = embeds ? image_.ToBmp() : QByteArray();
    if (embeds && bitmap.isEmpty())
        throw WriteFailure(tsLangString(Text::ImageNotStorable) + cSource);

    tsRectangle::ExportCfg(file);
    Payload payload;
    payload.Text(cSource);
    ObjectRecord::AddCode(payload, lRetainAspectRatio ? ScaleCode::KeepAspect : ScaleCode::Stretch,
                          ObjectRecord::narrow);
    payload.Logical(embeds).Logical(lExpression).Logical(lExpIsFile).Number(reserved, sizeWidth);
    file.WriteRecord(pictureVersion, ObjectRecord::lengthWidth, payload);

    if (embeds)
        file.FileWriteNoEncrypt(bitmap);
}

} // namespace tessaly
