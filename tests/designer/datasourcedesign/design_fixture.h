#pragma once

#include "designer/context/source_set.h"
#include "designer/datasourcedesign/design_nodes.h"
#include "engine/datasources/data_source.h"
#include "engine/expressions/expression_request.h"
#include "engine/model/section.h"
#include "engine/support/texts/source_design.h"
#include "harness/designer.h"
#include "harness/dialogs.h"
#include "harness/recording_prompts.h"
#include "harness/scratch.h"
#include "platform/runtime/error.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace tessaly::test {

/// Also shows the real login dialog.
class DesignPrompts : public RecordingPrompts {
public:
    std::optional<QString> BuildExpression(QWidget* owner, const ExpressionRequest& request) override;
    bool AskForLogin(QWidget* owner, tsSQLQuery& query) override;

    bool builderValidated = false; ///< when it was last opened
};

/// A new report in a real designer window, over these tables and any rows that a test adds to `sources`:
///
///     Clients (CDX)   NO NAME    1 Cole, 2 Abel, 3 Bach
///     Orders (CDX)    ID NO SUM  10 3 5, 11 1 7, 12 3 9;  production index with the tags BYID and BYNO
///     Order (NTX)     CODE       "x"
class DesignTest : public testing::Test {
protected:
    DesignTest();

    /// Starts the report on the table of that caption, and answers whether that worked.
    bool StartOn(const QString& caption);

    tsSection& Section() const { return *report->Sections().at(0); }
    tsDataSource& Source() const { return *Section().DataSource(); }
    tsRDDTable& Primary() const { return *Source().oPrimary; }

    /// Runs the entry of the object's popup that has this text, and answers what that does.
    bool Run(DesignObject object, TextId option);
    /// Adds the table of that caption through the parent's popup.
    tsRDDTable& AddChild(tsRDDTable& parent, const QString& caption);

    /// Puts a field for each expression into the body.
    void ShowInBody(const QStringList& expressions);
    /// The lines that the report prints after it has been saved and read by a program without a designer.
    QStringList PrintedAfterReload();

    ScratchDirectory scratch;
    DesignerSourceSet sources;
    DesignPrompts prompts;
    ScopedPrompts inForce{prompts};
    DesignerFrame frame;
    std::unique_ptr<TsReport> report;
};

} // namespace tessaly::test
