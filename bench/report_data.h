#pragma once

#include "platform/runtime/date.h"

#include <QString>

namespace tessaly::bench {

/// A row of the table that the benchmark reports read.
struct Booking {
    QString code;
    QString depot;
    Date booked;
    int quantity;
    double price;
    double amount;
};

/// The row of that number, counted from 1.
Booking MakeBooking(int number);

/// The file of a benchmark report such as "list".
QString ReportFile(const QString& name);

/// A data folder for those reports whose table has this many rows. It is made once, and removed at exit.
QString DataFolder(int rows);

/// The file of a sample report such as "sales-by-region".
QString SampleFile(const QString& name);

/// A data folder for the sample report "sales-by-region", with this many orders, ten to a customer, and the
/// customers in no order of region or name. It is made once, and removed at exit.
QString SalesFolder(int orders);

} // namespace tessaly::bench
