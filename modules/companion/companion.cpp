// The companion module: the product's picture, apart from the library so that a host can bring its own.

#include <cstddef>
#include <string_view>

namespace {

constexpr std::string_view productPicture =
#include "ts20s.inc"
    ;

} // namespace

extern "C" {

/// Marks the version of the module that the About box accepts.
void TS28S32() {}

/// For a host to call that wants the linker to keep this module.
void ForceTS2S32Link() {}

const char* tsLoadPicture(const char* name, std::size_t* size)
{
    if (std::string_view(name) != "TS20S")
        return nullptr;
    *size = productPicture.size();
    return productPicture.data();
}
}
