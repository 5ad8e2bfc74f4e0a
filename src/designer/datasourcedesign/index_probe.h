#pragma once

#include "engine/datasources/rdd_table.h"
#include "platform/dbf/order_info.h"

#include <QString>

#include <vector>

class QWidget;

namespace tessaly {

/// Whether the file can serve as an index of the table in a work area: it opens, and its first key can be
/// evaluated and sought. If so it is the only one open besides the production index, and its first order is
/// controlling. If not it is closed again and the user has been told.
bool OpenNtxValid(QWidget* owner, int area, const QString& file);

/// Whether the index files of a driver, or those with a file's extension, hold several orders.
bool HasTags(const QString& driverOrFile);

/// Looks into index files for a dialog. It opens the table once more for that, so that nothing the user tries
/// touches the table's own work area, which may be the host's or be in the middle of a preview.
class IndexProbe {
public:
    explicit IndexProbe(const tsRDDTable& table);

    /// Such as "CDX".
    QString Extension() const { return twin_.cDriver.trimmed().right(3).toUpper(); }

    /// Lets the user choose a file, and refuses any that fails `Test`. Empty after a cancel.
    QString AskForFile(QWidget* owner, const QString& caption, const QString& kindName);
    bool Test(QWidget* owner, const QString& file) { return OpenNtxValid(owner, twin_.nArea, file); }

    /// The orders of a file that has just passed `Test`, of which there is at least one.
    std::vector<OrderInfo> Orders(const QString& file) const;

    /// The production index; empty when there is none.
    QString DefaultIndex();

private:
    tsRDDTable twin_;
    QString tableFolder_; ///< Where the index files of a table usually lie.
};

} // namespace tessaly
