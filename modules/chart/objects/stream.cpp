/*
 * Packs a graph into bytes on a stream node and builds a graph from them again. The bytes are
 * nested entries of id, length and content, where the content of a part or column is itself a run
 * of entries. Writing puts a checksum in front and cuts the whole into blocks; reading joins the
 * blocks, checks them and fills the graph recursively. Settings without an entry keep the values
 * the graph already has.
 */
#include "objects/stream.h"

#include "engine/support/language.h"
#include "engine/support/texts/graphs.h"
#include "objects/node.h"
#include "platform/runtime/error.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace tessaly::chart {
namespace {

using enum ChartPropertyId;

constexpr int ourMark = 0x54534348; // "TSCH"
constexpr int ourVersion = 1;
constexpr qsizetype blockSize = 2048;
/// More columns than any graph can show apart. A stream of more is damaged or hostile, and each would cost
/// memory until the graph is told how many it has; those beyond are passed over.
constexpr qsizetype maxColumns = 10'000;

[[noreturn]] void RaiseDamaged()
{
    throw Error(tsLangString(Text::ChartStreamDamaged));
}

template <class... Fields>
QByteArray Pack(const Fields&... fields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << fields);
    return bytes;
}

template <class Field>
Field Take(QDataStream& in)
{
    // Input that ends too early raises an error here, so no caller works with a half-read field.
    Field field{};
    if ((in >> field).status() != QDataStream::Ok)
        RaiseDamaged();
    return field;
}

QByteArray Encode(const ChartValue& value)
{
    // Text is stored as bare UTF-8, because Entry already records its length.
    if (const auto* text = std::get_if<QString>(&value))
        return text->toUtf8();
    if (const auto* color = std::get_if<Color>(&value))
        return Pack(color->Packed());
    if (const auto* real = std::get_if<double>(&value))
        return Pack(*real);
    if (const auto* logical = std::get_if<bool>(&value))
        return Pack(*logical);
    return Pack(std::get<int>(value));
}

/// The value of the same type as `model`.
ChartValue Decode(const QByteArray& bytes, const ChartValue& model)
{
    if (std::holds_alternative<QString>(model))
        return QString::fromUtf8(bytes);
    QDataStream in(bytes);
    if (std::holds_alternative<Color>(model))
        return Color::FromPacked(Take<std::uint32_t>(in));
    if (std::holds_alternative<double>(model))
        return Take<double>(in);
    if (std::holds_alternative<bool>(model))
        return Take<bool>(in);
    return Take<int>(in);
}

QByteArray Entry(Id id, const QByteArray& content)
{
    // A 32-bit length followed by the bytes is how QDataStream itself writes a QByteArray, which
    // is why DecodeObject can take the content as one. A bool gives length 1 and one byte.
    return Pack(id, static_cast<std::uint32_t>(content.size())) + content;
}

QByteArray EncodeObject(const Node& node)
{
    QByteArray entries;
    for (const PropertySpec& setting : Settings()) {
        // A shade that was never set must go on following its fill colour.
        if (ClassOf(setting.id) == node.Kind() && (!setting.shade || node.IsAssigned(setting.id)))
            entries += Entry(setting.id, Encode(node.Access(setting.id)));
    }
    for (const auto& [id, part] : node.FixedParts())
        entries += Entry(id, EncodeObject(*part));
    // The columns share one id, so their order in the stream is what keeps their order in the
    // graph.
    for (const auto& column : node.Children())
        entries += Entry(GraphColumn, EncodeObject(*column));
    return entries;
}

/// Entries that a later version has added are passed over.
void DecodeObject(const QByteArray& entries, Node& node)
{
    for (QDataStream in(entries); !in.atEnd();) {
        const auto id = Take<Id>(in);
        // The content is taken whole before the id is judged, so skipping an entry leaves the
        // reading at the start of the next.
        const auto content = Take<QByteArray>(in);
        if (ClassOf(id) != node.Kind())
            continue;
        const auto settings = Settings();
        if (id == GraphColumn) {
            // AddChild first gives the column a colour and symbol of its own, which the stored
            // settings then replace.
            if (std::ssize(node.Children()) < maxColumns)
                DecodeObject(content, node.AddChild(ChartClass::Column));
        } else if (node.FixedParts().contains(id)) {
            DecodeObject(content, node.Part(id));
        } else if (const auto setting = std::ranges::find(settings, id, &PropertySpec::id);
                   setting != settings.end()) {
            node.Assign(id, Decode(content, setting->initial));
        }
    }
}

} // namespace

void WriteStream(const Node& graph, Node& stream)
{
    const QByteArray entries = EncodeObject(graph);
    const QByteArray bytes = Pack(qChecksum(entries), entries);
    stream.Assign(StreamMark, ourMark);
    stream.Assign(StreamVersion, ourVersion);
    // Blocks are appended, so the stream has to start out empty, as the new node from Convert
    // does. 5000 bytes make blocks of 2048, 2048 and 904.
    for (qsizetype start = 0; start < bytes.size(); start += blockSize)
        stream.blocks.append(bytes.mid(start, blockSize));
}

void ReadStream(const Node& stream, Node& graph)
{
    // A stream without blocks or with another mark leaves the graph at its defaults and raises no
    // error.
    if (stream.blocks.isEmpty() || stream.Get<int>(StreamMark) != ourMark)
        return;
    QDataStream in(stream.blocks.join());
    const auto checksum = Take<quint16>(in);
    const auto entries = Take<QByteArray>(in);
    // The checksum covers the entries without their length, just as WriteStream computed it. It is
    // compared before decoding, so a mismatch raises the error while the graph is still untouched.
    if (checksum != qChecksum(entries))
        RaiseDamaged();
    DecodeObject(entries, graph);
}

} // namespace tessaly::chart
