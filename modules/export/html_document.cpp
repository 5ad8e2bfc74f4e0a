#include "html_document.h"

#include "engine/support/language.h"
#include "engine/support/texts/exporting.h"
#include "markup.h"
#include "platform/graphics/recorded_page.h"
#include "platform/runtime/error.h"
#include "svg_page.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

namespace tessaly {
namespace {

using namespace markup;

// The browser is to set text as it was measured: unhinted, unkerned, and with every blank. It lays out only
// the pages that are in view, which keeps a report of thousands of them usable.
constexpr char styleSheet[] = R"(body { margin: 0; background: #e4e6ea }
body > svg { position: absolute; width: 0; height: 0 }
section { margin: 24px auto; background: #fff; box-shadow: 0 1px 4px #0006; content-visibility: auto }
section svg { display: block; width: 100%; height: 100%; fill-rule: evenodd; clip-rule: evenodd }
text { white-space: pre; text-rendering: geometricPrecision; font-kerning: none; font-variant-ligatures: none }
@media print {
  body { background: none }
  section { margin: 0; box-shadow: none; content-visibility: visible }
  section ~ section { break-before: page }
}
)";

QByteArray Inches(double length)
{
    return QByteArray::number(length, 'g', 5) + "in";
}

QByteArray Fingerprint(const QImage& picture)
{
    // This format has neither a palette nor padding, so equal pictures have equal bytes.
    const QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash({plain.constBits(), plain.sizeInBytes()}, QCryptographicHash::Sha256) +
           QByteArray::number(plain.width());
}

QByteArray DataUrl(const QImage& picture)
{
    QBuffer png;
    if (!picture.save(&png, "PNG"))
        throw Error(tsLangString(Text::PictureNotExported));
    return "data:image/png;base64," + png.data().toBase64();
}

} // namespace

HtmlDocument::HtmlDocument(const QString& path, const QString& title)
    : file_(path, SafeFile::NameMatch::Exact), title_(title)
{
    if (!file_.Open())
        throw Error(file_.ErrorText());
}

void HtmlDocument::AddPage(const RecordedPage& page)
{
    const QSizeF paper = page.geometry.paperInches;
    if (++pageCount_ == 1)
        WriteHead(paper);
    const QByteArray drawing = SvgPage(
        page, [this](const QImage& picture) { return PictureId(picture); }, nextId_);
    Write("<section id=\"page-" + QByteArray::number(pageCount_) + "\" style=\"width:" +
          Inches(paper.width()) + ";height:" + Inches(paper.height()) + "\">" + drawing + "</section>\n");
}

void HtmlDocument::Finish()
{
    Write("</body>\n</html>\n");
    if (!file_.Commit())
        throw Error(file_.ErrorText());
}

void HtmlDocument::WriteHead(QSizeF paperInches)
{
    Write("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"generator\" content=\"Tessaly\">\n<title>" +
          Escaped(title_) + "</title>\n<style>\n");
    Write(styleSheet);
    Write("@page { size: " + Inches(paperInches.width()) + ' ' + Inches(paperInches.height()) +
          "; margin: 0 }\n");
    Write("</style>\n</head>\n<body>\n");
}

/// A picture is written ahead of the page that first shows it, where later pages can use it too.
QByteArray HtmlDocument::PictureId(const QImage& picture)
{
    QByteArray& id = pictureIds_[Fingerprint(picture)];
    if (id.isEmpty()) {
        id = 'p' + QByteArray::number(nextId_++);
        Write("<svg><image" + Attribute("id", id) + R"( width="1" height="1" preserveAspectRatio="none")" +
              Attribute("href", DataUrl(picture)) + "/></svg>\n");
    }
    return id;
}

void HtmlDocument::Write(const QByteArray& bytes)
{
    if (file_.Device().write(bytes) != bytes.size())
        throw Error(file_.ErrorText());
}

} // namespace tessaly
