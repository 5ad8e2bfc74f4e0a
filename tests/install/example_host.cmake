# Installs the build, moves the installation, and builds and runs the example host against it.
# Is given SOURCE and BUILD, the two trees, and the COMPILER and SANITIZERS of the build.

cmake_policy(VERSION 3.25)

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

# The code of the README and of the host interface's page, as it stands: each whole program is built and run,
# and each part of one is compiled inside a function that gives it the report and the window that it uses, and run.
set(snippets ${scratch}/snippets)
set(programs)
set(parts)
foreach(page README.md docs/host-interface.md)
    file(READ ${SOURCE}/${page} text)
    cmake_path(GET page STEM stem)
    set(number 0)
    while(TRUE)
        # By position, not as a list: code holds semicolons.
        string(FIND "${text}" "```cpp\n" start)
        if(start EQUAL -1)
            break()
        endif()
        math(EXPR start "${start} + 7")
        string(SUBSTRING "${text}" ${start} -1 text)
        string(FIND "${text}" "\n```" end)
        string(SUBSTRING "${text}" 0 ${end} code)
        string(SUBSTRING "${text}" ${end} -1 text)
        math(EXPR number "${number} + 1")
        set(name ${stem}_${number})
        string(MAKE_C_IDENTIFIER ${name} name)
        if(code MATCHES "int main\\(")
            file(WRITE ${snippets}/${name}.cpp "${code}\n")
            list(APPEND programs ${name})
        else()
            file(WRITE ${snippets}/${name}.cpp "#include <QApplication>\n#include <api/tessaly.h>\n\n"
                "using namespace tessaly;\n\nvoid ${name}(QWidget* window, TsReport& report)\n{\n"
                "    (void)window;\n    (void)report;\n    {\n${code}\n    }\n}\n")
            list(APPEND parts ${name}.cpp)
        endif()
    endwhile()
endforeach()
if(NOT programs OR NOT parts)
    fail("No code was found in the pages")
endif()
# The parts run in their order on one report that prints to a file, unattended: what one leaves open, such as
# a preview, the next one meets.
set(declarations)
set(calls)
foreach(part IN LISTS parts)
    cmake_path(GET part STEM function)
    string(APPEND declarations "void ${function}(QWidget* window, TsReport& report);\n")
    string(APPEND calls "    std::fprintf(stderr, \"${function}\\n\");\n    ${function}(&window, report);\n")
endforeach()
file(WRITE ${snippets}/parts_main.cpp "#include <QApplication>\n#include <QFile>\n#include <api/tessaly.h>\n\n"
    "#include <cstdio>\n\nusing namespace tessaly;\n\n${declarations}\n"
    "int main(int argc, char* argv[])\n{\n    const QApplication application(argc, argv);\n"
    "    Prompts unattended;\n    const ScopedPrompts inForce(unattended);\n    QWidget window;\n"
    "    TsReport report(nullptr, argv[1]);\n    if (!report.IsValid())\n        return 1;\n"
    "    report.PrinterDevice().SetPrinterByName(BuiltInPrinter().name);\n"
    "    report.PrinterDevice().PromptForFile = false;\n    report.cPrintFile = argv[2];\n${calls}"
    "    return QFile::exists(argv[2]) ? 0 : 1;\n}\n")
file(WRITE ${snippets}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(Snippets LANGUAGES CXX)\n"
    "find_package(Tessaly 2.6 REQUIRED)\n"
    "foreach(program ${programs})\n"
    "    add_executable(\${program} \${program}.cpp)\n"
    "    target_link_libraries(\${program} PRIVATE Tessaly::tessaly)\n"
    "endforeach()\n"
    "add_executable(parts parts_main.cpp ${parts})\n"
    "target_link_libraries(parts PRIVATE Tessaly::tessaly)\n")
run(${CMAKE_COMMAND} -S ${snippets} -B ${snippets}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${COMPILER})
run(${CMAKE_COMMAND} --build ${snippets}/build)

# A program that takes a report and a PDF prints it; the README's takes a filter and the data too. The tables
# lie beside this copy of the report.
file(COPY ${report} DESTINATION ${scratch}/beside)
file(GLOB tables ${data}/*)
file(COPY ${tables} DESTINATION ${scratch}/beside)
foreach(program ${programs})
    set(pdf ${scratch}/${program}.pdf)
    if(program MATCHES "^README")
        run(${snippets}/build/${program} ${report} ${data} "RecNo() <= 3" ${pdf})
    else()
        run(${snippets}/build/${program} ${scratch}/beside/order-list.rpt ${pdf})
    endif()
    run(pdftotext -layout ${pdf} -)
    if(NOT output MATCHES "Page 1 of [0-9]")
        fail("${program} printed:\n${output}")
    endif()
endforeach()
run(${snippets}/build/parts ${scratch}/beside/order-list.rpt ${scratch}/parts.pdf)
run(pdftotext -layout ${scratch}/parts.pdf -)
if(NOT output MATCHES "Page 1 of [0-9]")
    fail("The parts printed:\n${output}")
endif()

file(REMOVE_RECURSE ${scratch})
