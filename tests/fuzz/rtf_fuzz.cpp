// Rich text is loaded and laid out, box after box, until all of it has been printed.

#include "engine/drawobjects/rtf/rtf.h"
#include "engine/printing/ptr_device.h"
#include "fuzz_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"

using namespace tessaly;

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
