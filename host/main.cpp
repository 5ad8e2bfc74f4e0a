#include "api/version.h"

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("tessaly %s\n", tessaly::Version());
        return 0;
    }
    std::fputs("usage: tessaly --version\n", stderr);
    return 2;
}
