#pragma once

#include "engine/datasources/data_source.h"
#include "engine/datasources/report_context.h"
#include "harness/scratch.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tessaly::test {

class StubReport : public ReportContext {
public:
    bool Quit() override
    {
        ++polls;
        return cancelled;
    }

    int polls = 0;
    bool cancelled = false;
};

/// As much of a section as a data source needs: its fields, and variables that are constants.
class StubSection : public ExpressionScope {
public:
    struct Constant : ExpressionVariable {
        QString MacroExpression() const override { return text; }
        QString text;
    };

    FieldList Fields() override { return source->Fields(); }
    std::vector<ExpressionTable*> Tables() override { return source->Tables(); }
    std::vector<ExpressionVariable*> Variables() override;
    Block ExpBlk(const QString& text) override;

    void Define(const QString& name, const QString& text);

    const tsDataSource* source = nullptr;

private:
    std::vector<Constant> constants_;
};

/// A data source, and the calls that a report makes on it.
class SourceFixture : public testing::Test {
protected:
    SourceFixture();
    ~SourceFixture() override;

    /// Adds a DBF table of the scratch directory to the tree; the file is the name in lower case.
    tsRDDTable& AddTable(const QString& name, tsRDDTable* parent = nullptr, const QString& driver = "DBFCDX");
    tsRDDTable& Attach(std::unique_ptr<tsRDDTable> node);
    static void Relate(tsRDDTable& child, const QString& own, const QString& parent,
                       const QString& joinType = joinAllRows);

    /// Connects, prepares quickly and compiles, as before the first run.
    bool Connect();

    /// Compiles the expressions that `Row` shows, and prepares a run.
    bool Start(const QStringList& expressions);
    /// The trimmed values of those expressions, with a bar between them.
    QString Row() const;
    /// A whole run.
    QStringList Rows(const QStringList& expressions);
    QStringList RemainingRows();

    static QByteArray Written(const tsDataSource& written, bool scrambled = false);
    /// Reads a record into `source`.
    void Read(QByteArray record, const TableSwapList& swaps = {}, bool scrambled = false);

    /// The description of the error that the action raises.
    static QString ErrorOf(const std::function<void()>& action);

    ScratchDirectory scratch;
    StubReport report;
    StubSection section;
    tsDataSource source{section, report};
    ConnectRequest request{.dataPath = scratch.Path()};
    std::vector<Block> columns;
};

} // namespace tessaly::test
