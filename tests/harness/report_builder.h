#pragma once

#include "engine/datasources/rdd_table.h"
#include "engine/drawobjects/field.h"
#include "engine/drawobjects/text.h"
#include "engine/model/report_document.h"
#include "engine/model/section.h"
#include "engine/support/bounding_box.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Small reports, built in code:
//
//     ReportDocument report;
//     tsSection& orders = AddSection(report, "ORDERS.DBF");
//     AddVariable(orders, "Total", "0", "Total + ORDERS.AMOUNT");
//     AddField(Band(orders, BandType::Body), "Total", {0, 0, 100, 20}, "99,999.99");
//     ASSERT_TRUE(report.Connect2Source());
//
// Tables are looked for in the report's data path, which is that of the samples unless the test has set one.
// Boxes are relative to their band, and bands are always stacked. Nothing is connected or compiled.

namespace tessaly::test {

// Sections. Without a table they get no data source. The first of a report becomes its current one.

tsSection& AddSection(ReportDocument& report, const QString& table = {},
                      SectionBandFlags bands = SectionBandFlags::All);
tsSection& AddTitleSection(ReportDocument& report);
tsSection& AddSummarySection(ReportDocument& report);
tsSection& AddTriggeredSection(tsSection& parent, const QString& table, const QString& trigger);
/// Puts a frame into the band, and answers its section.
tsSection& AddEmbeddedSection(tsBand& band, const QString& table, const BoundingBox& box);

// Tables. Their display name is the file's base name in upper case.

/// Gives the section a new data source over this table.
tsRDDTable& UseTable(tsBaseSection& section, const QString& table,
                     const QString& sourceClass = "tsDataSource");
tsRDDTable& RelateTable(tsRDDTable& parent, const QString& table, const QString& key,
                        const QString& parentKey);

// Bands, groups and variables

/// Raises an error when the section has no such band.
tsBand& Band(const tsSection& section, BandType type);
/// The same, after giving it that height and making it keep it.
tsBand& FixedBand(tsSection& section, BandType type, int height);

/// Adds an innermost group, whose bands are `GroupHeaderType(n)` and `GroupFooterType(n)`.
tsGroup& AddGroup(tsSection& section, const QString& name, const QString& expression, int bandHeight = 20);
/// Without a reset point it is reset with the section.
tsVariable& AddVariable(tsSection& section, const QString& name, const QString& initial,
                        const QString& update = {}, const QString& reset = {});

// Objects

template <class Object>
Object& AddObject(tsBand& band, const BoundingBox& box)
{
    auto object = std::make_unique<Object>(box.Origin() + QPoint(0, band.nCanvasTop), box.Size());
    return static_cast<Object&>(band.AddDrawObject(std::move(object)));
}

tsText& AddText(tsBand& band, const QString& text, const BoundingBox& box = {0, 0, 300, 20});
tsField& AddField(tsBand& band, const QString& expression, const BoundingBox& box = {0, 0, 300, 20},
                  const QString& picture = {});

// Files

/// Protects the report with this password, given in plain text.
void SetPassword(ReportDocument& report, const QByteArray& password);

/// Reads a sample such as "order-list", with the samples' data path.
[[nodiscard]] bool ReadSample(ReportDocument& report, const QString& name);

/// The report's file, and the report from such a file. Failures are raised.
QByteArray Saved(const ReportDocument& report);
void Load(ReportDocument& report, QByteArray file);

} // namespace tessaly::test
