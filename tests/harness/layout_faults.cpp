/*
 * Looks for layout mistakes by working out the rectangle each control paints and comparing it with
 * the control's own bounds, the form and the controls before it. Each control yields at most one
 * fault of its own, the first found, and one more for each earlier control it overlaps.
 */
#include "harness/dialogs.h"

#include "ui/forms/artwork.h"
#include "ui/forms/control_factory.h"
#include "ui/forms/painted_controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace tessaly::test {
namespace {

/// Dialog units round to pixels, so controls that only touch may share one or two.
constexpr int slack = 2;

/// What a control paints, or would if it had the room, in its own coordinates.
QRect Inked(const QWidget& widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    // Only the caption counts, as the controls inside a frame would otherwise all overlap it.
    if (const auto* frame = dynamic_cast<const GroupFrame*>(&widget))
        return frame->CaptionRect();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // With a buddy, the ampersand marks a shortcut and takes up no room.
        const int flags = label->alignment().toInt() | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                          (label->buddy() ? Qt::TextShowMnemonic : 0);
        return label->text().isEmpty() ? QRect() : metrics.boundingRect(label->rect(), flags, label->text());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    if (!button || button->text().isEmpty())
        return widget.rect();

    const QSize caption = metrics.size(Qt::TextShowMnemonic, button->text());
    // A push button paints all of itself, and its caption needs two pixels more on either side:
    // one 50 wide with a caption of 60 needs 64.
    if (qobject_cast<const QPushButton*>(button))
        return widget.rect() | QRect(QPoint(), caption + QSize(2 * slack, 0));
    const int box = widget.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                    widget.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    // The indicator, the gap and the caption start at the leading edge, so the empty rest of a
    // wide check box may be shared with others.
    return QStyle::alignedRect(widget.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                               caption + QSize(box, 0), widget.rect());
}

bool LacksCaption(const Form& form, const forms::Control& control)
{
    if (control.caption)
        return CaptionText(control.caption).trimmed().isEmpty();
    const bool needsOne = control.kind == forms::Button || control.kind == forms::CheckBox ||
                          control.kind == forms::RadioButton;
    // A caption can also be set while the program runs, so a visible button without one in the
    // table is asked for its present text.
    return needsOne && !control.options.image && form.Get(control.name).isVisibleTo(&form.Body()) &&
           form.TextValue(control.name).isEmpty();
}

QString OwnFault(const Form& form, const forms::Control& control)
{
    const QWidget& widget = form.Get(control.name);
    const auto namesake = [&](const forms::Control& row) { return qstricmp(row.name, control.name) == 0; };
    // Names are compared without regard to case, and the control counts itself, hence more than
    // one.
    if (std::ranges::count_if(form.Table().controls, namesake) > 1)
        return "is named twice";
    if (LacksCaption(form, control))
        return "has no caption";
    if (control.options.image && Artwork(control.options.image).pixmap(widget.size()).isNull())
        return "has no picture";
    const QRect inked = Inked(widget);
    // Text may stand out by one pixel above and below but not at the sides. An empty label paints
    // nothing and cannot be clipped.
    if (!inked.isEmpty() && !widget.rect().adjusted(0, -1, 0, 1).contains(inked)) {
        return QString("is clipped: needs %1x%2 pixels and has %3x%4")
            .arg(inked.width())
            .arg(inked.height())
            .arg(widget.width())
            .arg(widget.height());
    }
    if (widget.isVisibleTo(&form.Body()) &&
        !form.Body().rect().adjusted(0, 0, 1, 1).contains(widget.geometry()))
        return "sticks out of the form";
    return {};
}

} // namespace

QStringList LayoutFaults(const Form& form)
{
    QStringList faults;
    std::vector<std::pair<const char*, QRect>> taken;
    for (const forms::Control& control : form.Table().controls) {
        // Comes before the test for visibility, so hidden controls are checked for faults of their
        // own too.
        if (const QString fault = OwnFault(form, control); !fault.isEmpty())
            faults << QString("%1 %2").arg(control.name, fault);

        const QWidget& widget = form.Get(control.name);
        // Overlays are not added to `taken` either, so they may cover controls before and after
        // them.
        if (!widget.isVisibleTo(&form.Body()) || control.options.Has(forms::Overlay))
            continue;
        // Cut to the control, since nothing is painted outside it, and moved to the coordinates of
        // its parent.
        const QRect inked = (Inked(widget) & widget.rect()).translated(widget.pos());
        for (const auto& [other, area] : taken) {
            const QRect shared = inked & area;
            // Both sides must exceed the slack: a shared strip of 2 by 40 pixels passes, a patch
            // of 3 by 3 does not. Comparing only with earlier controls reports each pair once.
            if (shared.width() > slack && shared.height() > slack)
                faults << QString("%1 overlaps %2").arg(control.name, other);
        }
        taken.emplace_back(control.name, inked);
    }
    return faults;
}

} // namespace tessaly::test
