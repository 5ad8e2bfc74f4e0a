#pragma once

#include "platform/dbf/order_info.h"
#include "ui/forms/dialog_window.h"

#include <QString>

#include <vector>

namespace tessaly {

extern const FormTable tsRDDTagDialog;

/// Lists the orders of an index file with their keys.
class tsRDDTagDlg : public DialogWindow {
public:
    /// The current tag may be in any case. `allowNone` adds a first row for using no tag.
    tsRDDTagDlg(QWidget* owner, const QString& indexFile, const std::vector<OrderInfo>& orders,
                const QString& currentTag, bool allowNone);

    /// As the driver reports it; empty for no tag.
    QString Tag() const;
};

} // namespace tessaly
