#include "designer/objectdialogs/picture_source.h"

#include "designer/objectdialogs/edit_expression.h"
#include "engine/drawobjects/picture.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/file_folders.h"
#include "engine/support/language.h"
#include "engine/support/texts/object_dialogs.h"
#include "ui/controls/file_dialogs.h"

#include <QStringList>

namespace tessaly {

namespace {

constexpr struct {
    TextId name;
    TextId patterns;
} fileKinds[] = {
    {Text::PictureFiles, Text::PicturePatterns}, {Text::BmpFiles, Text::BmpPatterns},
    {Text::PngFiles, Text::PngPatterns},         {Text::JpegFiles, Text::JpegPatterns},
    {Text::GifFiles, Text::GifPatterns},         {Text::TiffFiles, Text::TiffPatterns},
    {Text::TgaFiles, Text::TgaPatterns},         {Text::WebPFiles, Text::WebPPatterns},
    {Text::PictureFiles, Text::PicturePatterns},
};

void GetSourceFile(QWidget* owner, const tsSection& section, tsPicture& picture)
{
    QStringList names;
    QStringList patterns;
    for (const auto& kind : fileKinds) {
        names << tsLangString(kind.name);
        patterns << tsLangString(kind.patterns);
    }
    const QString start = ProposedPath(FileKind::Picture, {}, section.oTsReport.ReportFolder());
    const QString file = OpenFileName32(owner, Text::ChoosePicture, start, names, patterns);
    NoteChosenFile(FileKind::Picture, file);
    if (!file.isEmpty())
        picture.SetPictureFile(owner, file);
}

void GetSourceExpression(QWidget* owner, tsSection& section, tsPicture& picture)
{
    if (auto source = EditExpression(owner, section, Text::PictureExpressionCaption, picture.cSource))
        picture._SetPictureSpec({.source = std::move(source)});
}

} // namespace

void GetSource(QWidget* owner, tsSection& section, tsPicture& picture)
{
    if (picture.lExpression)
        GetSourceExpression(owner, section, picture);
    else
        GetSourceFile(owner, section, picture);
}

} // namespace tessaly
