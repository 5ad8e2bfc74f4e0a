// Rich text is loaded and laid out, box after box, until all of it has been printed. Now and then a mutation
// repeats a group, such as a font or a paragraph, so that long font tables and long texts are tried too.

#include "engine/drawobjects/rtf/rtf.h"
#include "engine/printing/ptr_device.h"
#include "fuzz_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"

#include <algorithm>
#include <cstring>
#include <random>

using namespace tessaly;

namespace {

/// Where the group that opens at `start` closes, just after its brace; -1 when it does not.
qsizetype GroupEnd(const QByteArray& bytes, qsizetype start)
{
    int depth = 0;
    for (qsizetype at = start; at < bytes.size(); ++at) {
        if (bytes[at] == '\\')
            ++at;
        else if (bytes[at] == '{')
            ++depth;
        else if (bytes[at] == '}' && --depth == 0)
            return at + 1;
    }
    return -1;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    return fuzz::MutateOrGrow(
        data, size, maxSize, seed, [](const QByteArray& bytes, auto& random, qsizetype most) {
            const qsizetype start = bytes.isEmpty() ? -1 : bytes.indexOf('{', 1 + random() % bytes.size());
            return start > 0 ? fuzz::Repeated(bytes, start, GroupEnd(bytes, start), 1 + random() % 1000, most)
                             : QByteArray();
        });
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RTF rtf;
    fuzz::Refusable([&] {
        if (!rtf.LoadRTFFromDynaString(QString::fromLatin1(fuzz::Bytes(data, size))))
            return;
        RecordedPage page;
        DeviceContext context(page);
        PtrDevice device;
        device.SetDeviceContext(&context);
        // Narrow boxes break the text often; each box must take at least one character further.
        int next = 1;
        for (int box = 0; box < 50 && next <= rtf.TextBufferLength(); ++box) {
            if (!rtf.DrawText(device, 0, 0, 40, 60, next))
                break;
            if (rtf.LastPrintedChar() < next)
                break;
            next = rtf.LastPrintedChar() + 1;
        }
        device.SetDeviceContext(nullptr);
    });
    return 0;
}
