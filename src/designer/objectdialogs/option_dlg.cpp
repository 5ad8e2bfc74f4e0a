#include "designer/objectdialogs/option_dlg.h"

namespace tessaly {

OptionDlg::OptionDlg(const FormTable& table, QWidget* owner, const tsRectangle& object, bool severalSelected)
    : DialogWindow(table, owner)
{
    const SampleFit fit = FigureAspectRatio({object.AbsWidth(), object.AbsHeight()}, SampleRoom().Size());
    View().ShowCopyOf(object);
    View().options.zoom = fit.zoom;
    Sample().oBoundingBox = View().Centred(fit.size);

    ShowControl("ApplyAllBtn", severalSelected);
    WhenClicked("ApplyAllBtn", [this] { OnApplyAllBtn(); });
}

BoundingBox OptionDlg::SampleRoom() const
{
    return View().Centred(Get("Sizing").size());
}

void OptionDlg::RepaintExample()
{
    ApplyToSample();
    View().update();
}

} // namespace tessaly
