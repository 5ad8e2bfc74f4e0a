// The default language module, TS2ENG32.DLL in the settings.

#include "areas.h"
#include "wording.h"

#include <array>
#include <stdexcept>

namespace {

constexpr int firstNumber = 4000;
constexpr int numberLimit = 10000;

// Made by the compiler, so a number worded twice or out of range fails the build.
constexpr auto wordsByNumber = [] {
    std::array<const char*, numberLimit - firstNumber> table{};
    for (const tessaly::Area area : tessaly::english::areas) {
        for (const auto& [text, words] : area) {
            const char*& place = table.at(text.Number() - firstNumber);
            if (place)
                throw std::logic_error("a text is worded twice");
            place = words;
        }
    }
    return table;
}();

} // namespace

/// Marks this as a language module.
extern "C" void TSVERSION26() {}

extern "C" const char* tsLoadString(int number)
{
    return number >= firstNumber && number < numberLimit ? wordsByNumber[number - firstNumber] : nullptr;
}
