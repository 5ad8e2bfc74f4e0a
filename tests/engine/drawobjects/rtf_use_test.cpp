#include "engine/drawobjects/rtf/rtf.h"

#include "engine/printing/ptr_device.h"
#include "harness/page_records.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/graphics/device_context.h"

#include <QScopeGuard>
#include <gmock/gmock.h>

namespace tessaly {
namespace {

TEST(Rtf, DrawsItselfWithoutParagraphsColoursOrCache)
{
    RecordedPage page;
    DeviceContext context(page);
    PtrDevice device;
    device.SetDeviceContext(&context);
    RTF rtf;
    EXPECT_FALSE(rtf.DrawText(device));

    ASSERT_TRUE(rtf.LoadRTFFromDynaString(uR"({\rtf1{\fonttbl{\f0\fswiss Arial;}}one two three})"));
    EXPECT_TRUE(rtf.DrawText(device, 10, 0, 20, 55));
    EXPECT_EQ(std::pair(rtf.LastPrintedChar(), rtf.LastPrintedRow()), std::pair(8, 25));
    EXPECT_TRUE(rtf.DrawText(device, 25, 0, {}, {}, rtf.LastPrintedChar() + 1));
    EXPECT_EQ(test::TextsOf(page), QStringList({"one two", "three"}));
    EXPECT_EQ(context.State().font, Font{});
}

TEST(Rtf, LoadsFromAField)
{
    WorkArea& table = CreateTable("DBFNTX", "notes", {{"NOTE", FieldType::Character, 20}}, "NOTES");
    const auto close = qScopeGuard(CloseAllAreas);
    table.Append();
    table.FieldPut(1, R"({\rtf1 stored})");

    RTF rtf;
    EXPECT_TRUE(rtf.LoadRTFFromField("note", "notes") && rtf.TextBuffer().startsWith("stored"));
    EXPECT_TRUE(rtf.LoadRTFFromField(1, AreaNumber("NOTES")));
    EXPECT_FALSE(rtf.LoadRTFFromField("other", "notes"));
    EXPECT_FALSE(rtf.LoadRTFFromField(1, "closed"));
}

} // namespace
} // namespace tessaly
