// The sample tables are read with the input in place of their index file. A walk that raises nothing must
// have met no record twice, and every record in an order without a condition.

#include "fuzz_support.h"
#include "table_files.h"

using namespace tessaly;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::StartQuietly(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ReadPeopleWith(fuzz::TableFile::Index, fuzz::Bytes(data, size));
    return 0;
}
