# Each NAME_fuzz.cpp is a libFuzzer program. The test fuzz.NAME runs it once on each starting input (samples, or
# seeds/NAME/) and on each input in cases/NAME/, which keeps what fuzzing has found at fault; these are run
# whole, as they were found. To fuzz, build the preset "fuzz" and run, for example:
#
#     cmake --build --preset fuzz
#     tests/fuzz/run rtf 600
#
# which starts from those inputs, keeps the corpus in build/fuzz/corpus/rtf and limits the length of new
# inputs to what tests/fuzz/max_len gives for the program. Without such a limit the corpus grows to inputs that
# take seconds each, and a run tries a few hundred in place of some hundred thousand; large files are made by
# the mutations that repeat a record instead. The script also sets the sanitizer's quarantine to 32 MB, which
# by default alone holds 256 MB, and stops an input at 4 GB.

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
