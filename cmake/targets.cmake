# The precompiled headers, and the few kinds of target that the project is made of.

# A set of headers that is compiled once and reused by every target given to tessaly_use().
function(tessaly_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    set(source ${PROJECT_BINARY_DIR}/${name}_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    list(TRANSFORM arg_HEADERS REPLACE "(.+)" "<\\1>")
    add_library(${name}_pch OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${name}_pch PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name}_pch PRIVATE ${arg_HEADERS})
endfunction()

function(tessaly_use target precompiled)
    get_target_property(libraries ${precompiled}_pch LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM ${precompiled}_pch)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

function(tessaly_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A module that the library loads at run time as lib<name>.so, made of the sources in a folder.
function(tessaly_module name folder precompiled)
    tessaly_sources(sources ${folder})
    add_library(${name} MODULE ${sources})
    tessaly_use(${name} ${precompiled})
    target_include_directories(${name} PRIVATE ${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(modules ${name})
endfunction()
add_custom_target(modules)

set(ENGINE_HEADERS
    algorithm array chrono cmath functional map memory optional ranges span string_view unordered_map utility
    variant vector QByteArray QFile QHash QImage QList QPainter QRect QString QStringList)
set(WIDGET_HEADERS
    ${ENGINE_HEADERS} QAction QApplication QCheckBox QComboBox QDialog QKeyEvent QLabel QLineEdit QListWidget
    QMenu QPointer QPushButton QRadioButton QTimer QWidget)
set(WIDGET_LIBRARIES Qt6::Widgets Qt6::PrintSupport)

tessaly_precompiled(engine HEADERS ${ENGINE_HEADERS} LIBRARIES Qt6::Gui)
tessaly_precompiled(widgets HEADERS ${WIDGET_HEADERS} LIBRARIES ${WIDGET_LIBRARIES})
