#include "designer/sectiondialogs/section_type_dlg.h"

#include "harness/dialogs.h"

#include <gmock/gmock.h>

namespace tessaly::test {
namespace {

// Title and summary sections are never triggered, so the box is offered only for the other kinds; it keeps
// its tick all the same, and the caller ignores it for those two.
TEST(SectionTypeDialog, OffersTriggeringOnlyForKindsThatCanBeTriggered)
{
    tsSectionTypeDlg dialog(nullptr,
                            {SectionKind::Title, SectionKind::Plain, SectionKind::Label,
                             SectionKind::CrossTab, SectionKind::Summary},
                            true);
    Open(dialog);
    EXPECT_EQ(dialog.SectionType(), SectionKind::Title);
    EXPECT_FALSE(dialog.Get("TriggeredCheckBox").isEnabled());

    Choose(dialog, "SectionListBox", 1);
    EXPECT_TRUE(dialog.Get("TriggeredCheckBox").isEnabled());
    Click(dialog, "TriggeredCheckBox");
    Choose(dialog, "SectionListBox", 4);
    EXPECT_FALSE(dialog.Get("TriggeredCheckBox").isEnabled());
    EXPECT_TRUE(dialog.Triggered());

    DoubleClick(dialog, "SectionListBox", 2);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.SectionType(), SectionKind::Label);
}

} // namespace
} // namespace tessaly::test
