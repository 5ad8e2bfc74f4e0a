#include "engine/datasources/source_fixture.h"

#include "engine/datasources/field_names.h"
#include "engine/support/errors.h"
#include "engine/support/record_reader.h"
#include "engine/support/record_writer.h"
#include "platform/dbf/area_resolver.h"
#include "platform/dbf/work_areas.h"
#include "platform/runtime/compiler.h"

#include <QBuffer>

namespace tessaly::test {

std::vector<ExpressionVariable*> StubSection::Variables()
{
    std::vector<ExpressionVariable*> variables;
    for (Constant& constant : constants_)
        variables.push_back(&constant);
    return variables;
}

void StubSection::Define(const QString& name, const QString& text)
{
    Constant& constant = constants_.emplace_back();
    constant.cName = name;
    constant.text = text;
}

Block StubSection::ExpBlk(const QString& text)
{
    QString rewritten =
        ReplaceFieldNames(text, Fields(), ExpBlk_Search4LocalField,
                          [](const ExpressionField& field) { return field.MacroExpression(); });
    for (const Constant& constant : constants_)
        rewritten.replace(constant.cName, constant.text);
    const auto compileAndTry = [&] {
        const Block block = Compile(rewritten, AreaResolver(0));
        block();
        return block;
    };
    return Protected(compileAndTry).value_or(Block());
}

SourceFixture::SourceFixture()
{
    section.source = &source;
}

SourceFixture::~SourceFixture()
{
    source.Close();
    CloseAllAreas();
}

tsRDDTable& SourceFixture::AddTable(const QString& name, tsRDDTable* parent, const QString& driver)
{
    auto table = std::make_unique<tsRDDTable>(&source, driver, name.toLower() + ".dbf", parent);
    table->cAbsName = name;
    return Attach(std::move(table));
}

tsRDDTable& SourceFixture::Attach(std::unique_ptr<tsRDDTable> node)
{
    tsRDDTable& attached = *node;
    if (node->oParent)
        attached.oParent->aChildTables.push_back(std::move(node));
    else
        source.SetPrimary(std::move(node));
    return attached;
}

void SourceFixture::Relate(tsRDDTable& child, const QString& own, const QString& parent,
                           const QString& joinType)
{
    child.cRelationExp = own;
    child.cParentExp = parent;
    child.cJoinType = joinType;
}

bool SourceFixture::Connect()
{
    const bool connected = source.Connect2Source(request);
    source.PrepareData(true);
    source.InitExpressions(section, false);
    source.InitExpressions(section, true);
    return connected;
}

bool SourceFixture::Start(const QStringList& expressions)
{
    columns.clear();
    for (const QString& expression : expressions) {
        columns.push_back(section.ExpBlk(expression));
        EXPECT_TRUE(columns.back()) << expression;
    }
    // A run starts with no column marked, as the end of the one before leaves it.
    source.PrepareData(true);
    source.ExecuteExpressions();
    return source.PrepareData(false);
}

QString SourceFixture::Row() const
{
    QStringList values;
    for (const Block& column : columns) {
        const Value value = column();
        values.append(value.IsNil() ? "NIL" : value.IsDate() ? DToS(value.AsDate()) : value.ToText());
        values.back() = values.back().trimmed();
    }
    return values.join('|');
}

QStringList SourceFixture::RemainingRows()
{
    QStringList rows;
    for (; !source.lEOF; source.SkipNext())
        rows.append(Row());
    return rows;
}

QStringList SourceFixture::Rows(const QStringList& expressions)
{
    Start(expressions);
    const QStringList rows = RemainingRows();
    source.PrepareData(true);
    return rows;
}

QByteArray SourceFixture::Written(const tsDataSource& written, bool scrambled)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RecordWriter file(buffer);
    file.SetScrambling(scrambled);
    written.ExportCfg(file);
    return buffer.data();
}

void SourceFixture::Read(QByteArray record, const TableSwapList& swaps, bool scrambled)
{
    QBuffer buffer(&record);
    buffer.open(QIODevice::ReadOnly);
    RecordReader file(buffer);
    file.SetScrambling(scrambled);
    EXPECT_EQ(file.ReadClassHeader(), "tsDataSource");
    source.ImportCfg(file, swaps);
    EXPECT_EQ(file.BytesLeft(), 0);
}

QString SourceFixture::ErrorOf(const std::function<void()>& action)
{
    QString description;
    EXPECT_FALSE(Protected(action, [&](const Error& error) { description = error.Description; }));
    return description;
}

} // namespace tessaly::test
