#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

namespace tessaly::test {

/// Exchanges the two names, each leading to what the other did, as fast as the system lets it, for as long
/// as it lives: the other process that a check by name followed by a use by name loses to.
class NameSwapper {
public:
    NameSwapper(const QString& one, const QString& other);
    ~NameSwapper();
    NameSwapper(const NameSwapper&) = delete;
    NameSwapper& operator=(const NameSwapper&) = delete;

    /// How many times it has exchanged them.
    long Swaps() const { return swaps_; }

private:
    QByteArray one_;
    QByteArray other_;
    std::atomic<bool> stop_ = false;
    std::atomic<long> swaps_ = 0;
    std::thread thread_;
};

} // namespace tessaly::test
