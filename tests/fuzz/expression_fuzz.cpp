// An expression is compiled and evaluated, and its value formatted with a picture and read back.
// The input is the expression, a line break and the picture.

#include "fuzz_support.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/picture.h"

using namespace tessaly;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromLatin1(fuzz::Bytes(data, size));
    const qsizetype end = input.indexOf(u'\n');
    const QString expression = input.left(end);
    const QString picture = end < 0 ? QString() : input.mid(end + 1);

    Value value;
    fuzz::Refusable([&] { value = Compile(expression)(); });
    fuzz::Refusable([&] {
        const QString shown = Transform(value, picture);
        for (const char type : {'N', 'D', 'L', 'C'})
            Unformat(shown, picture, type);
    });
    return 0;
}
