/*
 * Shows the error dialog and the message boxes for real and checks their text, layout, size and
 * answers. The fixture puts DialogPrompts in force, so ShowError reaches it without being passed
 * one, while the box tests call ShowMessage directly. Handlers registered with Drive close each
 * window, since the showing call waits for that.
 */
#include "ui/prompts/dialog_prompts.h"

#include "engine/support/errors.h"
#include "harness/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

struct ShownPrompts : testing::Test {
    DialogPrompts dialogs;
    // Refers to dialogs, so it is declared after it and destroyed first.
    ScopedPrompts inForce{dialogs};
};

TEST_F(ShownPrompts, OnlyTheButtonAppliesTheSuppressBox)
{
    for (const bool byButton : {false, true}) {
        const auto user = Drive([=](DialogWindow& dialog) {
            EXPECT_EQ(dialog.TextValue("ErrorMsgText"),
                      "An error occurred while working on the report: \n\n<b>A & B</b> is unknown");
            // Ticked in both rounds, so only the way of closing differs: Escape must drop the
            // choice, the button must apply it.
            Click(dialog, "SuppressMsgBtn");
            if (byButton)
                Click(dialog, "CloseBtn");
            else
                Press(dialog, Qt::Key_Escape);
        });
        ShowError(Error("<b>A & B</b> is unknown"));
        // Answers the previous setting while switching suppression off, so the next round and
        // later tests still see their errors.
        EXPECT_EQ(SetTessalyErrorSuppression(false), byButton);
    }
}

TEST_F(ShownPrompts, ALongErrorIsShownWhole)
{
    const auto user = Drive([](DialogWindow& dialog) {
        EXPECT_FALSE(dialog.Get("SuppressMsgBtn").isVisible());
        EXPECT_THAT(LayoutFaults(dialog), testing::IsEmpty());
    });
    // The text is 790 characters: 720 that can wrap at blanks, then a run of 70 with no blank to
    // break at.
    ShowError(Error(QString("Many words. ").repeated(60) + QString(70, u'x')), Suppression::NotOffered);
}

TEST_F(ShownPrompts, BoxesShowPlainTextAndAnswerTheirCodes)
{
    // For this value button() finds nothing, so the handler clicks nothing. Ending without a
    // button then answers 1 for a plain message, 7 (as No) for YesNo and 2 for YesNoCancel.
    constexpr auto closeBox = QMessageBox::NoButton;
    for (auto [kind, button, code] : {std::tuple{MessageKind::Error, QMessageBox::Ok, 1},
                                      {MessageKind::Information, closeBox, 1},
                                      {MessageKind::YesNo, QMessageBox::Yes, 6},
                                      {MessageKind::YesNo, closeBox, 7},
                                      {MessageKind::YesNoCancel, QMessageBox::No, 7},
                                      {MessageKind::YesNoCancel, closeBox, 2}}) {
        const auto user = Drive<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            // A lone \r and a \r\n pair each become one line break, and the tag stays visible as
            // typed.
            EXPECT_EQ(box.text(), "<i>one\ntwo\nthree");
            if (QAbstractButton* pressed = box.button(button))
                pressed->click();
        });
        EXPECT_EQ(static_cast<int>(dialogs.ShowMessage(nullptr, kind, "Caption", "<i>one\rtwo\r\nthree")),
                  code);
    }
}

TEST_F(ShownPrompts, ABoxIsWideEnoughForItsWholeCaption)
{
    // ShowMessage returns only after the handler has clicked Ok, so width is set by the time it is
    // returned.
    const auto widthWith = [this](const QString& caption) {
        int width = 0;
        const auto user = Drive<QMessageBox>([&width](QMessageBox& box) {
            width = box.width();
            box.button(QMessageBox::Ok)->click();
        });
        dialogs.ShowMessage(nullptr, MessageKind::Information, caption, "Yes.");
        return width;
    };
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const QString caption = "The Expression Builder of the Report";
    // The title bar also holds the window's icon and three buttons.
    EXPECT_GE(widthWith(caption), title.horizontalAdvance(caption) + 4 * title.height());
    // Without this a box of one generous fixed width would pass; a short caption must give a box
    // narrower than the long caption's text.
    EXPECT_LT(widthWith("Ok"), title.horizontalAdvance(caption));
}

} // namespace
} // namespace tessaly::test
