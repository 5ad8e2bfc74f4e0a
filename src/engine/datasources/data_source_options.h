#pragma once

#include <QByteArray>
#include <QString>

namespace tessaly {

/// The settings that go with a table tree built outside its data source: by a host, or by the reader of
/// version-1 report files.
struct DataSourceOptions {
    QString cFilterExp;

    // For DBF tables
    bool walkChildren = false; ///< every child delivers all its matching rows, not only the first
    int nStartRec = 0;
    QString cSeekExp;
    QString cWhileExp;

    // For an SQL query
    bool keepFilterLocal = false; ///< the filter is not handed to the server
    bool lSQLSelectAll = false;
    bool lSQLDistinct = false;
    QString cSQLUserCols;
    QString cSQLFrom;
    QString cSQLWhere;
    QString cSQLGroupBy;
    QString cSQLHaving;
    QString cSQLUnion;
    QString cSQLOrderBy;
    QString cSQLColDelim;
    bool lFromChg = false;
    bool lWhereChg = false;
    bool lOrderChg = false;
    QByteArray cUserID;   ///< scrambled
    QByteArray cPassword; ///< scrambled
};

using Version1SettingsValues = DataSourceOptions;

} // namespace tessaly
