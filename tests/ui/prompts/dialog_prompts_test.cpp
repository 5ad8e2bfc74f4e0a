#include "ui/prompts/dialog_prompts.h"

#include "engine/support/errors.h"
#include "harness/dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

struct ShownPrompts : testing::Test {
    DialogPrompts dialogs;
    ScopedPrompts inForce{dialogs};
};

TEST_F(ShownPrompts, OnlyTheButtonAppliesTheSuppressBox)
{
    for (const bool byButton : {false, true}) {
        const auto user = Drive([=](DialogWindow& dialog) {
            EXPECT_EQ(dialog.TextValue("ErrorMsgText"),
                      "An error occurred while working on the report: \n\n<b>A & B</b> is unknown");
            Click(dialog, "SuppressMsgBtn");
            if (byButton)
                Click(dialog, "CloseBtn");
            else
                Press(dialog, Qt::Key_Escape);
        });
        ShowError(Error("<b>A & B</b> is unknown"));
        EXPECT_EQ(SetTessalyErrorSuppression(false), byButton);
    }
}

TEST_F(ShownPrompts, ALongErrorIsShownWhole)
{
    const auto user = Drive([](DialogWindow& dialog) {
        EXPECT_FALSE(dialog.Get("SuppressMsgBtn").isVisible());
        EXPECT_THAT(LayoutFaults(dialog), testing::IsEmpty());
    });
    ShowError(Error(QString("Many words. ").repeated(60) + QString(70, u'x')), Suppression::NotOffered);
}

TEST_F(ShownPrompts, BoxesShowPlainTextAndAnswerTheirCodes)
{
    constexpr auto closeBox = QMessageBox::NoButton;
    for (auto [kind, button, code] : {std::tuple{MessageKind::Error, QMessageBox::Ok, 1},
                                      {MessageKind::Information, closeBox, 1},
                                      {MessageKind::YesNo, QMessageBox::Yes, 6},
                                      {MessageKind::YesNo, closeBox, 7},
                                      {MessageKind::YesNoCancel, QMessageBox::No, 7},
                                      {MessageKind::YesNoCancel, closeBox, 2}}) {
        const auto user = Drive<QMessageBox>([button = button](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.text(), "<i>one\ntwo\nthree");
            if (QAbstractButton* pressed = box.button(button))
                pressed->click();
        });
        EXPECT_EQ(static_cast<int>(dialogs.ShowMessage(nullptr, kind, "Caption", "<i>one\rtwo\r\nthree")),
                  code);
    }
}

} // namespace
} // namespace tessaly::test
