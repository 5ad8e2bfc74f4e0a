#pragma once

#include <compare>
#include <type_traits>

namespace tessaly {

/// The names of the language module's texts. Each area adds one unscoped enum, in texts/AREA.h, so that a new
/// text recompiles only the users of its area; the wording is in modules/language/english/AREA.h.
namespace Text {

/// Never defined: lookup by argument finds it for the enums of this namespace and for no others.
template <class Enum>
void BelongsToTexts(Enum);

} // namespace Text

template <class Enum>
concept TextName = std::is_enum_v<Enum> && requires(Enum name) { BelongsToTexts(name); };

/// Any text of any area, or none.
class TextId {
public:
    constexpr TextId() = default;
    constexpr TextId(TextName auto name) : number_(name) {}
    constexpr explicit TextId(int number) : number_(number) {}

    constexpr int Number() const { return number_; }
    constexpr explicit operator bool() const { return number_ > 0; }

    friend constexpr auto operator<=>(TextId, TextId) = default;

private:
    int number_ = 0;
};

} // namespace tessaly
