#include "designer/objectdialogs/picture_dlg.h"

#include "designer/objectdialogs/picture_source.h"
#include "engine/drawobjects/picture.h"
#include "engine/support/texts/drawobjects.h"
#include "engine/support/texts/object_dialogs.h"

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"ExampleBox", Custom<SampleView>, {6, 7, 228, 100}},
    {"Sizing", Canvas, {14, 14, 212, 86}, Hidden},
    {"PictureGroup", GroupBox, {6, 111, 228, 69}, Text::PictureSourceGroup},
    {"FileBtn", RadioButton, {14, 122, 212, 11}, Text::PictureFromFile},
    {"ExpFileBtn", RadioButton, {14, 134, 212, 11}, Text::PictureFromFileExpression},
    {"ExpBmpBtn", RadioButton, {14, 146, 212, 11}, Text::PictureFromImageExpression},
    {"FileNameBtn", Button, {14, 161, 18, 13}, "...", OpensDialog},
    {"SourceEdit", Edit, {35, 161, 191, 13}, ReadOnly},
    {"RetainAspectBtn", CheckBox, {14, 184, 212, 11}, Text::KeepAspectRatio},
    {"EmbedPictureBtn", CheckBox, {14, 196, 212, 11}, Text::EmbedPicture},
    {"ApplyAllBtn", Button, {67, 212, 53, 14}, Text::ApplyToAll},
    {"CancelBtn", Button, {124, 212, 53, 14}, Text::Cancel},
    {"OkBtn", Button, {181, 212, 53, 14}, Text::Ok},
};

constexpr Control typeControls[] = {
    {"SourceGroup", GroupBox, {6, 3, 198, 52}, Text::PictureSourceGroup},
    {"FileBtn", RadioButton, {14, 15, 184, 11}, Text::PictureFromFile, Group(1)},
    {"ExpFileBtn", RadioButton, {14, 27, 184, 11}, Text::PictureFromFileExpression, Group(1)},
    {"ExpBmpBtn", RadioButton, {14, 39, 184, 11}, Text::PictureFromImageExpression, Group(1)},
    {"ImageTypeGroup", GroupBox, {6, 60, 198, 66}, Text::PictureFormatGroup},
    {"AutoBtn", RadioButton, {14, 75, 88, 11}, Text::PictureFormatAutomatic, Group(2)},
    {"BmpBtn", RadioButton, {14, 91, 88, 11}, "BMP", Group(2)},
    {"PcxBtn", RadioButton, {14, 107, 88, 11}, "PCX", Group(2)},
    {"PngBtn", RadioButton, {110, 75, 88, 11}, "PNG", Group(2)},
    {"JpgBtn", RadioButton, {110, 91, 88, 11}, "JPG", Group(2)},
    {"TgaBtn", RadioButton, {110, 107, 88, 11}, "TGA", Group(2)},
    {"OkBtn", Button, {211, 7, 53, 14}, Text::Ok},
    {"CancelBtn", Button, {211, 25, 53, 14}, Text::Cancel},
};

} // namespace

constexpr FormTable tsDOPictureDialog{
    "tsDOPictureDialog", {240, 232}, Text::PictureSpec, controls, "Picture Style"};
constexpr FormTable tsDOPictureTypeDialog{
    "tsDOPictureTypeDialog", {270, 133}, Text::PictureSpec, typeControls, "Picture Style"};

tsDOPictureDlg::tsDOPictureDlg(QWidget* owner, const tsPicture& picture, bool severalSelected,
                               tsSection& section)
    : OptionDlg(tsDOPictureDialog, owner, picture, severalSelected), section_(section)
{
    Image2Dlg();
    WhenClicked("FileNameBtn", [this] { OnFileNameBtn(); });
}

PictureSettings tsDOPictureDlg::Values() const
{
    return {.source = SourceText{Picture().cSource, Picture().bSourceExp},
            .isExpression = !IsChecked("FileBtn"),
            .expressionIsFile = IsChecked("ExpFileBtn"),
            .embed = IsChecked("EmbedPictureBtn"),
            .retainAspectRatio = IsChecked("RetainAspectBtn")};
}

tsPicture& tsDOPictureDlg::Picture() const
{
    return dynamic_cast<tsPicture&>(Sample());
}

void tsDOPictureDlg::Image2Dlg()
{
    tsPicture& picture = Picture();
    picture.LoadImage();
    CalcObjBoundingBox();
    View().update();

    SetTextValue("SourceEdit", picture.cSource);
    SetChecked(!picture.lExpression ? "FileBtn" : picture.lExpIsFile ? "ExpFileBtn" : "ExpBmpBtn");
    SetChecked("RetainAspectBtn", picture.lRetainAspectRatio);
    SetChecked("EmbedPictureBtn", picture.lEmbedPicture);
    Enable("EmbedPictureBtn", !picture.lExpression);
}

/// The image is shown as large as it can be, in the middle of the room's upper edge.
void tsDOPictureDlg::CalcObjBoundingBox()
{
    tsPicture& picture = Picture();
    if (!picture.Image().IsValid())
        return;
    const BoundingBox room = SampleRoom();
    const QSize size = picture.Image().Handle().size().scaled(room.Size(), Qt::KeepAspectRatio);
    picture.oBoundingBox = {room.Origin() + QPoint((room.Width() - size.width()) / 2, 0),
                            size.expandedTo({1, 1})};
}

void tsDOPictureDlg::OnFileNameBtn()
{
    ApplyToSample();
    GetSource(this, section_, Picture());
    Image2Dlg();
}

/// The image stays until a source has been asked for.
void tsDOPictureDlg::ApplyToSample()
{
    const PictureSettings values = Values();
    tsPicture& picture = Picture();
    Apply(picture.lExpression, values.isExpression);
    Apply(picture.lExpIsFile, values.expressionIsFile);
    Apply(picture.lEmbedPicture, values.embed);
    Apply(picture.lRetainAspectRatio, values.retainAspectRatio);
}

} // namespace tessaly
