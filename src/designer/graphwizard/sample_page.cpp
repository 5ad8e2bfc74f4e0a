/*
 * Ties the controls of a wizard page to the settings of the edited graph and paints a live sample
 * of it. Each `Bind` method for a stored value adds a loader, which copies the setting to the
 * control, and a change handler, which copies it back. `TabSelected` runs the loaders in the order
 * of binding, and `WhenEdited` wraps the handlers so that dependent controls and the sample
 * follow. Bound settings are copied into these functions, but the graph parts they refer to must
 * outlive the page's use of them.
 */
#include "designer/graphwizard/sample_page.h"

#include "engine/graphs/graph.h"
#include "platform/graphics/device_context.h"
#include "ui/controls/font_dlg.h"
#include "ui/forms/nested_loop.h"

#include <QColorDialog>
#include <QPainter>

namespace tessaly {
namespace {

/// In pixels, whatever the size of the page.
constexpr QRect sampleSquare(10, 10, 200, 200);
constexpr int sampleMargin = 4;

} // namespace

SamplePage::SamplePage(const FormTable& table, QWidget& wizard, EditedGraph& edited)
    : GraphPage(table, wizard, edited)
{
    // Replaces the place given in the table, so that the widget matches the pixel square that
    // `PaintGraph` reckons with.
    Get(sampleControl.name).setGeometry(sampleSquare);
    WhenPainted(sampleControl.name, [this](QPainter& painter, const QRect& area) {
        // The second fill is one pixel smaller on each side, which leaves the first one showing as
        // a frame.
        painter.fillRect(area, palette().mid());
        painter.fillRect(area.adjusted(1, 1, -1, -1), Qt::white);
        DeviceContext context(painter);
        PaintGraph(context);
    });
}

void SamplePage::PaintGraph(DeviceContext& context) const
{
    // With a 200-pixel square and a margin of 4, the numbers passed are 4, 4, 196 and 196.
    Graph().Display(context, {sampleMargin, sampleMargin, sampleSquare.width() - sampleMargin,
                              sampleSquare.height() - sampleMargin});
}

void SamplePage::TabSelected()
{
    for (const Handler& load : loaders_)
        load();
    // Comes after the loaders, so that an override sees controls that already show the graph's
    // settings.
    FollowSettings();
}

void SamplePage::WhenEdited(const Names& names, const Handler& change)
{
    // The setting must be written first, because `FollowSettings` and the repaint both read the
    // graph.
    WhenChanged(names, [this, change] {
        change();
        FollowSettings();
        Get(sampleControl.name).update();
    });
}

void SamplePage::BindCheckBox(const char* name, const GraphSetting<bool>& setting)
{
    loaders_.push_back([=, this] { SetChecked(name, setting.get()); });
    WhenEdited(name, [=, this] { setting.set(IsChecked(name)); });
}

void SamplePage::BindSpinner(const char* name, const GraphSetting<int>& setting)
{
    loaders_.push_back([=, this] { SetNumberValue(name, setting.get()); });
    WhenEdited(name, [=, this] { setting.set(WholeValue(name)); });
}

void SamplePage::BindText(const char* name, const GraphSetting<QString>& setting)
{
    loaders_.push_back([=, this] { SetTextValue(name, setting.get()); });
    WhenEdited(name, [=, this] { setting.set(TextValue(name)); });
}

void SamplePage::BindCaption(const char* edit, const GraphSetting<QString>& text, const char* button,
                             tsGraphFont& font)
{
    BindText(edit, text);
    BindFontButton(button, font);
    // Tests the edit and not the setting. As a loader it must therefore come after the one added
    // by `BindText`, which fills the edit.
    const Handler enableButton = [=, this] { Enable(button, !TextValue(edit).isEmpty()); };
    loaders_.push_back(enableButton);
    WhenChanged(edit, enableButton);
}

void SamplePage::BindColorButton(const char* name, const GraphSetting<Color>& setting)
{
    // There is no loader, as the button shows no value. The present colour is read at each press,
    // and a cancelled dialog returns an invalid colour, which leaves the setting alone.
    WhenEdited(name, [=, this] {
        const QColor color = InNestedLoop(
            [&] { return QColorDialog::getColor(setting.get().ToQColor(), window(), TextValue(name)); });
        if (color.isValid())
            setting.set(Color::FromQColor(color));
    });
}

void SamplePage::BindFontButton(const char* name, tsGraphFont& font)
{
    BindFontButton(name, [&font] { return Fonts{&font}; });
}

void SamplePage::BindFontButton(const char* name, const std::function<Fonts()>& fonts)
{
    // The list is asked for at each press, since the arrangement or the columns may have changed
    // since binding.
    WhenEdited(name, [=, this] { ChooseGraphFont(fonts()); });
}

void SamplePage::ChooseGraphFont(const Fonts& fonts)
{
    if (fonts.empty())
        return;
    const GraphFontStyle present = fonts.front()->Style();
    tsFontDlg dialog(this,
                     {.Name = present.name,
                      .Bold = present.bold,
                      .Italic = present.italic,
                      .Underline = present.underline,
                      .Color = present.color},
                     tsFontDlg::HideSize | tsFontDlg::HideStrikeOut);
    if (dialog.Show() != Accepted)
        return;
    const FontChoice chosen = dialog.Chosen();
    // All the fonts receive the whole chosen style, so differences between them in name, weight,
    // slant, underline or colour are lost.
    for (tsGraphFont* font : fonts)
        font->SetStyle({chosen.Name, chosen.Bold, chosen.Italic, chosen.Underline, chosen.Color});
}

SamplePage::Fonts SamplePage::ColumnFonts() const
{
    Fonts fonts;
    for (const auto& column : Graph().Columns())
        fonts.push_back(&column->oTitleFont);
    return fonts;
}

SamplePage::Fonts SamplePage::CategoryFonts() const
{
    // `SeriesFonts` makes the opposite choice. For an uncrossed graph with three columns, this
    // gives the axis font and that gives the three title fonts; crossing the graph swaps them.
    return Graph().IsCrossed() ? ColumnFonts() : Fonts{&Graph().oAxisX->oLabelFont};
}

SamplePage::Fonts SamplePage::SeriesFonts() const
{
    return Graph().IsCrossed() ? Fonts{&Graph().oAxisX->oLabelFont} : ColumnFonts();
}

} // namespace tessaly
