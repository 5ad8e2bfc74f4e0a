#pragma once

#include "designer/designsurface/section_designer.h"
#include "engine/drawobjects/rectangle.h"
#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/pdf.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace tessaly::test {

/// A report over the orders in a real designer window. Its page header is 150 pixels high, and points are in
/// object coordinates.
class EditingTest : public testing::Test {
protected:
    using Script = std::function<void(DialogWindow&)>;

    void TearDown() override { EXPECT_THAT(Prompted().Shown(), testing::IsEmpty()); }

    /// Opens the report, after `build` has filled its page header or changed its section.
    void Start(const std::function<void(tsBand& header)>& build);

    ReportWindow& Window() const { return *report->Window(); }
    SectionDesigner& Designer() const { return *Window().Canvas().Current(); }
    tsBand& Header() const { return Band(*report->Section(), BandType::PageHeader); }
    tsBand& Body() const { return Band(*report->Section(), BandType::Body); }

    template <class Object = tsRectangle>
    Object& InHeader(std::size_t index) const
    {
        return dynamic_cast<Object&>(*Header().aObjList.at(index));
    }

    void ClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    /// Clicks these objects of the header, one after the other.
    void Select(std::initializer_list<std::size_t> indexes);

    /// Right-clicks the last selected object or, without one, the bare paper.
    void UseMenu(const std::function<void(QMenu&)>& script);
    /// The entries, parted by "|".
    QString MenuItems();
    /// Chooses an entry, and plays the user in its dialog.
    void Edit(const QString& item, const Script& script);

    bool CanvasIsFresh() const { return IsFreshOnScreen(Window().Canvas()); }
    Pdf Printed() const;

    DesignerFrame frame;
    TsReport* report = nullptr;
};

} // namespace tessaly::test
