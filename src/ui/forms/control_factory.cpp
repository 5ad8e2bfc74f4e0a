/*
 * Turns one row of a form table into a Qt widget. MakeControl uses the row's own factory if it has
 * one, else the standard maker for its kind, and then applies what both share: name, state,
 * boldness and geometry. Sizes go through DialogPixels and fonts are inherited, so the parent must
 * have its dialog font before a control is made. What may be typed in a single-line edit is held
 * by a validator, which RestrictTyping can replace later.
 */
#include "ui/forms/control_factory.h"

#include "engine/support/language.h"
#include "ui/forms/artwork.h"
#include "ui/forms/dialog_units.h"
#include "ui/forms/painted_controls.h"
#include "ui/forms/picture_radio_button.h"
#include "ui/forms/text_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSpinBox>

#include <algorithm>

namespace tessaly {
namespace {

using namespace forms;

// In dialog units. A row gives a drop-down list the height it has when open, so the closed height
// has to come from here.
constexpr int closedListHeight = 13;
constexpr int fewestOpenRows = 8;
constexpr int largestButtonImage = 16;

Qt::Alignment Across(const Options& options)
{
    return options.Has(AlignRight) ? Qt::AlignRight : options.Has(Centred) ? Qt::AlignHCenter : Qt::AlignLeft;
}

QWidget* MakeLabel(const Control& control, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Across(control.options) | Qt::AlignTop);
    // Wrapping depends on the row's height: it is turned on only if two lines of the inherited
    // font fit, so a lower label stays on one line.
    label->setWordWrap(DialogPixels(control.place).height() >= 2 * label->fontMetrics().height());
    return label;
}

/// What the user may type, or nothing for anything. Unlike `maxLength` it never cuts a text set by code.
QString TypingPattern(const Options& options)
{
    // Decimals are tested first, then digits, so a character limit given along with either is
    // ignored. Digits(3, 2) accepts "-123,45" but not "1234". Each part may be empty, since a
    // number passes through states such as "-" or "12." while it is typed.
    if (options.decimals > 0)
        return QString(R"(-?[0-9]{0,%1}([.,][0-9]{0,%2})?)").arg(options.digits).arg(options.decimals);
    if (options.digits > 0)
        return QString("-?[0-9]{0,%1}").arg(options.digits);
    return options.limit > 0 ? QString(".{0,%1}").arg(options.limit) : QString();
}

QWidget* MakeEdit(const Options& options, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Across(options) | Qt::AlignVCenter);
    edit->setReadOnly(options.Has(ReadOnly));
    if (options.Has(ReadOnly)) {
        // Qt paints it like an edit that takes typing; the window's colour says that this one does not.
        QPalette palette = edit->palette();
        palette.setBrush(QPalette::Base, palette.window());
        edit->setPalette(palette);
    }
    edit->setEchoMode(options.Has(Password) ? QLineEdit::Password : QLineEdit::Normal);
    RestrictTyping(*edit, options);
    return edit;
}

QWidget* MakeTextEditor(const Options& options, QWidget* parent)
{
    auto* editor = new TextEditor(parent);
    editor->setReadOnly(options.Has(ReadOnly));
    editor->SetLimit(options.limit);
    if (options.Has(OneLine))
        editor->MakeOneLine();
    return editor;
}

QWidget* MakeButton(const Control& control, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    if (control.options.image) {
        // The image gets the button's area less 4 by 3 units, but at most 16 by 16 units. At
        // normal font size a 50 by 14 button leaves 69 by 18 pixels and the cap is 24 by 26, so
        // the icon size is 24 by 18.
        const QSize room = DialogPixels(control.place.width - 4, control.place.height - 3);
        button->setIcon(Artwork(control.options.image));
        button->setIconSize(room.boundedTo(DialogPixels(largestButtonImage, largestButtonImage)));
    }
    return button;
}

QWidget* MakeCheckBox(const Options& options, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    // Reversing the direction is what moves the box to the right of its caption.
    if (options.Has(TextLeft))
        box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

QWidget* MakeRadioButton(const Options& options, QWidget* parent)
{
    if (!options.image)
        return new QRadioButton(parent);
    auto* button = new PictureRadioButton(parent);
    button->setIcon(Artwork(options.image));
    // The icon is shown at the size it was drawn, not scaled to the row's place.
    button->setIconSize(ArtworkSize(options.image));
    return button;
}

QWidget* MakeComboBox(const Control& control, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    const int openHeight = DialogPixels(0, control.place.height - closedListHeight).height();
    // What remains below the closed part decides how many rows show. A height of 93 leaves 80
    // units, or 130 pixels, which is 10 rows of a 13 pixel font. A small or even negative
    // remainder still gives 8.
    combo->setMaxVisibleItems(std::max(fewestOpenRows, openHeight / combo->fontMetrics().height()));
    if (control.kind == ComboBox) {
        // The line edit, and with it a default completer, exists only once the box is editable, so
        // the completer is removed after that. Otherwise it would complete what the user types,
        // and without NoInsert, Enter would add the text to the list.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    return combo;
}

template <class Widget>
Widget* WithRange(Widget* widget, const Options& options)
{
    // Without a Range both ends are 0 and the widget keeps Qt's own range. Setting 0 to 0 would
    // leave a spinner stuck, and turn a progress bar into a busy indicator.
    if (options.minimum < options.maximum)
        widget->setRange(options.minimum, options.maximum);
    return widget;
}

QWidget* MakeScrollBar(Qt::Orientation orientation, const Options& options, QWidget* parent)
{
    auto* bar = WithRange(new QScrollBar(orientation, parent), options);
    // Qt gives scroll bars no focus by default, and without it the arrow keys would not reach this
    // one.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(orientation == Qt::Vertical); // or the left arrow key would move right
    return bar;
}

QWidget* MakeSpinner(const Options& options, QWidget* parent)
{
    auto* spinner = WithRange(new QSpinBox(parent), options);
    // Only the inner edit is made read-only, because a read-only spin box would refuse its arrows
    // too.
    spinner->findChild<QLineEdit*>()->setReadOnly(options.Has(ReadOnly)); // the arrows still work
    return spinner;
}

QWidget* MakePicture(const Control& control, QWidget* parent)
{
    auto* picture = new PaintedArea(parent);
    if (control.options.image) {
        // The icon is captured by value, so painting does not depend on the table row. A later
        // WhenPainted replaces this function.
        picture->paint = [image = Artwork(control.options.image)](QPainter& painter, const QRect& area) {
            image.paint(&painter, area);
        };
    }
    return picture;
}

QWidget* MakeStandard(const Control& control, QWidget* parent)
{
    const Options& options = control.options;
    // Reached only for rows without a factory of their own. Picture and Canvas leave the switch
    // and share MakePicture, where an image makes the difference.
    switch (control.kind.kind) {
    case Label: return MakeLabel(control, parent);
    case Edit: return MakeEdit(options, parent);
    case MultiLineEdit: return MakeTextEditor(options, parent);
    case Button: return MakeButton(control, parent);
    case CheckBox: return MakeCheckBox(options, parent);
    case RadioButton: return MakeRadioButton(options, parent);
    case GroupBox: return new GroupFrame(parent, GroupFrame::Shape::Box);
    case Separator: return new GroupFrame(parent, GroupFrame::Shape::Line);
    case ListBox: return new QListWidget(parent);
    case DropDownList:
    case ComboBox: return MakeComboBox(control, parent);
    case HScrollBar: return MakeScrollBar(Qt::Horizontal, options, parent);
    case VScrollBar: return MakeScrollBar(Qt::Vertical, options, parent);
    case Spinner: return MakeSpinner(options, parent);
    case ProgressBar: return WithRange(new QProgressBar(parent), options);
    case Picture:
    case Canvas: break;
    }
    return MakePicture(control, parent);
}

} // namespace

QString CaptionText(const Caption& caption)
{
    // A sign takes precedence and is used as it stands; only a text id goes through the language
    // lookup.
    return caption.sign ? QString(caption.sign) : tsLangString(caption.text);
}

void RestrictTyping(QLineEdit& edit, const Options& options)
{
    // The edit holds one validator but would keep a replaced one as its child, so the old one is
    // deleted first. When the new options set no bounds, the edit is left without any validator.
    delete edit.validator();
    if (const QString pattern = TypingPattern(options); !pattern.isEmpty())
        edit.setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), &edit));
}

QWidget* MakeControl(const Control& control, QWidget& parent)
{
    // A custom factory receives the parent alone, so options such as ReadOnly or Image have no
    // effect on its widget. Those applied below do.
    QWidget* widget = control.kind.make ? control.kind.make(&parent) : MakeStandard(control, &parent);
    widget->setObjectName(control.name);
    widget->setEnabled(!control.options.Has(Disabled));
    if (control.options.Has(Hidden))
        widget->hide();
    if (control.options.Has(Bold)) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }

    // A copy is changed, as the table is constant. A drop-down row 93 units high becomes a widget
    // of 13; one lower than 13 keeps its height.
    Place place = control.place;
    if (qobject_cast<QComboBox*>(widget))
        place.height = std::min(place.height, closedListHeight);
    widget->setGeometry(DialogPixels(place));
    // The frame goes beneath the siblings made so far, so a row that comes after its contents
    // neither covers them nor takes their clicks.
    if (qobject_cast<QGroupBox*>(widget))
        widget->lower();
    return widget;
}

} // namespace tessaly
