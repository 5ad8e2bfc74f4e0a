#include "harness/name_swapper.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>

namespace tessaly::test {

NameSwapper::NameSwapper(const QString& one, const QString& other)
    : one_(QFile::encodeName(one)), other_(QFile::encodeName(other)), thread_([this] {
          // At least once, so that no check made after the swapper starts can win by coming first.
          while (!stop_ || swaps_ == 0) {
              if (renameat2(AT_FDCWD, one_.constData(), AT_FDCWD, other_.constData(), RENAME_EXCHANGE) == 0)
                  ++swaps_;
          }
      })
{
    while (swaps_ == 0)
        std::this_thread::yield();
}

NameSwapper::~NameSwapper()
{
    stop_ = true;
    thread_.join();
}

} // namespace tessaly::test
