#include "ui/prompts/message_box.h"

#include "ui/forms/artwork.h"
#include "ui/forms/dialog_units.h"
#include "ui/forms/dialog_window.h"
#include "ui/forms/line_breaks.h"
#include "ui/forms/nested_loop.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <span>

namespace tessaly {
namespace {

struct Choice {
    QMessageBox::StandardButton button;
    TextId text;
    Answer answer;
};

constexpr Choice acknowledgement[] = {{QMessageBox::Ok, Text::Ok, Answer::Ok}};
constexpr Choice replies[] = {
    {QMessageBox::Yes, Text::YesButton, Answer::Yes},
    {QMessageBox::No, Text::NoButton, Answer::No},
    {QMessageBox::Cancel, Text::Cancel, Answer::Cancel},
};

/// Enter makes the first choice; Escape and the close box make the last.
struct Look {
    const char* image;
    std::span<const Choice> choices;
};

Look LookOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return {"warning", acknowledgement};
    case MessageKind::YesNo: return {"question", std::span(replies).first(2)};
    case MessageKind::YesNoCancel: return {"question", replies};
    default: return {"information", acknowledgement};
    }
}

/// What the window manager's title bar needs to show the caption whole: the caption in a bold face, beside
/// the window's icon and three buttons, each about as wide as the bar is high.
int TitleWidth(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar =
        std::max(metrics.height() + 8, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return metrics.horizontalAdvance(caption) + 4 * bar + 16;
}

/// A short message would make a box too narrow for its caption.
void FitCaption(QMessageBox& box, const QString& caption)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(TitleWidth(caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

Answer RunMessageBox(QWidget* owner, MessageKind kind, const QString& caption, const QString& message)
{
    const auto [image, choices] = LookOf(kind);
    QMessageBox box(QMessageBox::NoIcon, caption, {}, QMessageBox::NoButton, OwnerWindow(owner));
    box.setIconPixmap(Artwork(image).pixmap(DialogPixels(27, 25)));
    box.setFont(DialogFont());
    box.setTextFormat(Qt::PlainText);
    box.setText(WithLineFeeds(message));
    FitCaption(box, caption);
    for (const Choice& choice : choices) {
        QPushButton* button = box.addButton(choice.button);
        // The box must work without a language module, to complain of just that.
        if (const QString words = tsLangString(choice.text); !words.isEmpty())
            button->setText(words);
    }
    box.setDefaultButton(choices.front().button);
    box.setEscapeButton(choices.back().button);

    if (kind == MessageKind::Error)
        QApplication::beep();
    const int pressed = InNestedLoop([&] { return box.exec(); });
    for (const Choice& choice : choices) {
        if (pressed == choice.button)
            return choice.answer;
    }
    return choices.back().answer;
}

} // namespace tessaly
