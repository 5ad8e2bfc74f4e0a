# Each NAME_fuzz.cpp is a libFuzzer program. The test fuzz.NAME runs it once on each starting input (samples, or
# seeds/NAME/) and on each input in cases/NAME/, which keeps what fuzzing has found at fault. To fuzz, build the
# preset "fuzz" and run, for example:
#
#     cmake --build --preset fuzz
#     export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp
#     build/fuzz/bin/rtf_fuzz -max_total_time=600 -timeout=30 CORPUS tests/fuzz/seeds/rtf tests/fuzz/cases/rtf
#
# where CORPUS is an empty folder of one's own: new inputs go into the first folder named. The programs for
# tables, memos and indexes start from the sample tables in tests/data/tables, and the one for reports from the
# samples; give them as absolute paths, as the report program works in a folder of its own. To see memory
# that runs away, add -rss_limit_mb and ASAN_OPTIONS=quarantine_size_mb=32: the sanitizer's quarantine alone
# holds 256 MB by default, which in a long run passes any useful limit.

set(seeds_report ${PROJECT_SOURCE_DIR}/samples/*.rpt)
set(seeds_table ${PROJECT_SOURCE_DIR}/tests/data/tables/*/*.dbf)
set(seeds_memo ${PROJECT_SOURCE_DIR}/tests/data/tables/*/*.dbt ${PROJECT_SOURCE_DIR}/tests/data/tables/*/*.fpt)
set(seeds_index ${PROJECT_SOURCE_DIR}/tests/data/tables/*/*.?dx ${PROJECT_SOURCE_DIR}/tests/data/tables/ntx/*.ntx)

set(fuzz ${CMAKE_CURRENT_LIST_DIR})
add_library(fuzz_support STATIC ${fuzz}/fuzz_support.cpp ${fuzz}/table_files.cpp)
tessaly_use(fuzz_support tests)
target_link_libraries(fuzz_support PUBLIC harness)

add_custom_target(fuzzers)
file(GLOB programs CONFIGURE_DEPENDS ${fuzz}/*_fuzz.cpp)
foreach(source IN LISTS programs)
    cmake_path(GET source STEM program)
    string(REGEX REPLACE "_fuzz$" "" name ${program})
    add_executable(${program} ${source})
    tessaly_use(${program} tests)
    target_link_libraries(${program} PRIVATE fuzz_support)
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    add_dependencies(${program} modules)
    add_dependencies(fuzzers ${program})

    file(GLOB cases CONFIGURE_DEPENDS ${seeds_${name}} ${fuzz}/seeds/${name}/*
        ${fuzz}/cases/${name}/*)
    list(SORT cases)
    add_test(NAME fuzz.${name} COMMAND ${program} -timeout=60 ${cases})
    set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300)
endforeach()
