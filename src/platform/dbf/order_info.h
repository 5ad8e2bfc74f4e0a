#pragma once

#include <QString>

namespace tessaly {

/// What an index file says about one of its orders.
struct OrderInfo {
    QString name; ///< upper case
    QString file;
    QString keyText;
    QString forText; ///< empty when every record takes part
    bool unique = false;
    bool descending = false;
};

} // namespace tessaly
