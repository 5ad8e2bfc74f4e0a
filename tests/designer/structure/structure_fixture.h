#pragma once

#include "harness/controls.h"
#include "harness/designer.h"
#include "harness/recording_prompts.h"
#include "harness/report_builder.h"

#include <QStringList>
#include <gmock/gmock.h>

#include <functional>

namespace tessaly::test {

/// A user at a designer window. Sections count from 1. A test fails if it meets an error.
class Designing : public testing::Test {
protected:
    ~Designing() override;

    /// Gives a section a name for `Outline`, where Undo keeps it.
    static tsSection& Named(const QString& name, tsSection& section);
    /// The sections in the order of their tabs, such as "Title A B<A new". "B<A" has the parent "A".
    QString Outline() const;

    void Build(const std::function<void(ReportDocument&)>& build) { report = &frame.Build(build); }
    ReportWindow& Window() const { return *report->Window(); }
    tsSection& Section(int number) const { return *report->Sections().at(number - 1); }

    void RightClickTab(int section);
    /// The popup of a section's tab.
    QStringList TabItems(int section);
    void ChooseOnTab(int section, const QString& item);
    /// Answers the next table chooser, or cancels it for an empty name.
    [[nodiscard]] static DialogDriver PickTable(const QString& table);
    /// Adds a section that needs no more than a table and a trigger.
    void Add(int from, const QString& kind, const QString& table = {}, const QString& trigger = {});

    void SetHeight(BandType band, const QString& inches);
    /// Draws with a tool in the current section, from `left` on in the first row of the band.
    void Draw(Command tool, BandType band, int left = 0);
    void DrawField(BandType band, const QString& expression, int left = 0);

    RecordingPrompts& user = Prompted();
    DesignerFrame frame;
    TsReport* report = nullptr;
};

} // namespace tessaly::test
