#include "engine/printing/report_state.h"

#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "platform/runtime/functions.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

Value Call(const QString& name, const std::vector<Value>& arguments = {})
{
    return FindFunction(name)->body(Arguments(arguments));
}

struct TwoGroups : PrintedGroups {
    int GroupMembers(int group) const override { return group == 2 ? 7 : 0; }
};

TEST(ReportState, FunctionsReadItAndOutliveTheReport)
{
    {
        const PtrDevice device;
        const TwoGroups groups;
        CurrentReportState() = {3, 9, false, true, &groups, &device};
        EXPECT_EQ(Call("PgCount").AsInt(), 9);
        EXPECT_FALSE(Call("TsEOF").AsLogical());
        EXPECT_TRUE(Call("TsSectionEOF").AsLogical());
        EXPECT_EQ(Call("GroupMembers", {2}).AsInt(), 7);
        EXPECT_FALSE(Call("InPreview").AsLogical());
    }
    EXPECT_EQ(Call("PgNo").AsInt(), 3);
    EXPECT_EQ(Call("GroupMembers", {2}).AsInt(), 0);
    for (const char* flag : {"InPrint", "InPreview", "InExport"})
        EXPECT_TRUE(Call(flag).AsLogical()) << flag;
    CurrentReportState() = {};
}

TEST(GDIObjectCache, RecordsOnlyChangesAndCanRestoreAFreshContext)
{
    RecordedPage page;
    DeviceContext context(page);
    GDIObjectCache cache;
    const Font font{.faceName = "Arial", .bold = true};
    const Pen pen{.width = 3};
    for (int twice = 0; twice < 2; ++twice) {
        cache.Select(context, font);
        cache.Select(context, pen);
        cache.Select(context, HollowBrush);
        cache.SetTextColor(context, Colors::Grey);
    }
    EXPECT_EQ(page.records.size(), 4);

    context.Restart();
    cache.SyncGDIObjs(context);
    EXPECT_EQ(context.State().font, font);
    EXPECT_EQ(context.State().pen, pen);
    EXPECT_EQ(context.State().brush, HollowBrush);
    EXPECT_EQ(context.State().textColor, Colors::Grey);

    cache.ResetGDICache(context);
    cache.SyncGDIObjs(context);
    EXPECT_EQ(context.State().pen, BlackPen);
    EXPECT_EQ(context.State().textColor, Colors::Black);
    EXPECT_TRUE(cache.Select(context, pen));
}

} // namespace
} // namespace tessaly::test
