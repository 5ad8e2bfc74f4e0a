#pragma once

#include "platform/dbf/field_info.h"
#include "platform/dbf/order_info.h"
#include "platform/runtime/value.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace tessaly {

/// The value of an order's key expression on a record.
using KeyFunction = std::function<Value(RecordNumber)>;

/// A sequence of a table's records, sorted by a key. Where there is no such record, the answer is 0.
/// Each order keeps a cursor, so going on from the record it last answered costs no search.
class Order {
public:
    struct Hit {
        RecordNumber record = 0;
        bool matches = false;
    };

    explicit Order(OrderInfo info) : info_(std::move(info)) {}
    virtual ~Order() = default;

    const OrderInfo& Info() const { return info_; }

    virtual RecordNumber First() = 0;
    virtual RecordNumber Last() = 0;
    /// For a record that is not in the order, these are the neighbours of the place its key would have.
    virtual RecordNumber After(RecordNumber record) = 0;
    virtual RecordNumber Before(RecordNumber record) = 0;

    /// The first record whose key is not before the value.
    virtual Hit Seek(const Value& key) = 0;
    /// The record after the last hit, held against the same value.
    virtual Hit SeekNext() = 0;

    /// Takes notice of what other programs have written to the index file.
    virtual void Refresh() {}
    /// Says that this record, and maybe later ones, have changed or gone.
    virtual void Invalidate(RecordNumber) {}

protected:
    /// Raises an error unless the value that is sought has the keys' type.
    void RequireKeyType(ValueType keyType, const Value& key) const;

private:
    OrderInfo info_;
};

/// The number's bits, changed so that they sort as an unsigned integer like the number itself.
std::uint64_t SortableBits(double number);

/// The number cut to the 15 significant digits by which numbers are compared.
double Significant(double number);

} // namespace tessaly
