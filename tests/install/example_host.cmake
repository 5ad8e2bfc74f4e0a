# Installs the build, moves the installation, and builds and runs the example host against it.
# Is given SOURCE and BUILD, the two trees, and the COMPILER and SANITIZERS of the build.

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(prefix ${scratch}/moved)

function(fail)
    file(REMOVE_RECURSE ${scratch})
    message(FATAL_ERROR ${ARGN})
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("${ARGN} ended with ${result}:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${scratch}/installed)
file(RENAME ${scratch}/installed ${prefix})
foreach(file lib/libllb32.so lib/libllo32.so lib/libts2s32.so share/tessaly/help/index.html share/tessaly/Labels.Sys)
    if(NOT EXISTS ${prefix}/${file})
        fail("${file} was not installed")
    endif()
endforeach()

if(SANITIZERS)
    set(ENV{CXXFLAGS} -fsanitize=${SANITIZERS})
endif()
file(COPY ${SOURCE}/examples/print_report DESTINATION ${scratch})
run(${CMAKE_COMMAND} -S ${scratch}/print_report -B ${scratch}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${COMPILER})
run(${CMAKE_COMMAND} --build ${scratch}/build)

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{CUPS_SERVER} /nonexistent/cups.sock)
set(report ${SOURCE}/samples/order-list.rpt)
set(data ${SOURCE}/samples/data)
run(${scratch}/build/print_report ${report} ${data} "RecNo() <= 3" ${scratch}/orders.pdf)
run(pdftotext -layout ${scratch}/orders.pdf -)
if(NOT output MATCHES "Page 1 of 1[^0-9]")
    fail("The example printed:\n${output}")
endif()

execute_process(COMMAND ${scratch}/build/print_report ${report} ${data} "Orders.Amont > 1000" ${scratch}/typo.pdf
                RESULT_VARIABLE failed ERROR_VARIABLE output)
if(NOT failed OR EXISTS ${scratch}/typo.pdf OR NOT output MATCHES "Orders.Amont > 1000")
    fail("With a filter that does not compile the example answered ${failed} and said: ${output}")
endif()

# Exporting takes the export module, and an error's wording the language module.
run(${prefix}/bin/tessaly export ${report} --data ${data} --type html --output ${scratch}/orders.html)
execute_process(COMMAND ${scratch}/build/print_report missing.rpt ERROR_VARIABLE output)
if(NOT output MATCHES "[a-z]+ [a-z]+ .*missing.rpt")
    fail("Without a report the example said: ${output}")
endif()

file(REMOVE_RECURSE ${scratch})
