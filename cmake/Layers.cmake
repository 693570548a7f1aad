# Two precompiled headers serve the whole tree: one for code without windows, one for code with them.
set(standard_headers <algorithm> <functional> <map> <memory> <optional> <set> <span> <stdexcept> <vector>)
set(core_headers <QDate> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QString> <QStringList> <QVariant>)
set(widget_headers <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit>
    <QPainter> <QPointer> <QPushButton> <QTimer>)
set(test_headers <gmock/gmock.h> <gtest/gtest.h>)

function(precompiled_header name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${core_headers} ${arg_HEADERS})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

precompiled_header(pch_core USES Qt6::Core)
precompiled_header(pch_widgets HEADERS ${widget_headers} USES Qt6::Widgets)
precompiled_header(pch_tests HEADERS ${widget_headers} ${test_headers} USES Qt6::Widgets GTest::gmock)

set(include_check ${CMAKE_CURRENT_LIST_DIR}/../scripts/check-includes)

# layer(NAME FOLDER [WIDGETS] [USES public libraries...] [HIDES private libraries...])
# One folder of src/ as a library, with every source and resource file below it. The folder need not exist yet.
#
# A layer's headers are reached through a tree of its own that holds only its folder, at the same place as in src/.
# Whoever links the layer gets that tree as an include path, so a library sees the headers of itself and of the
# layers that it uses, and an include that goes up or sideways does not compile. Before the layer compiles,
# scripts/check-includes refuses the two kinds of include that would get around the tree.
function(layer name folder)
    cmake_parse_arguments(arg "WIDGETS" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.qrc)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    file(GLOB_RECURSE code CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(checked ${PROJECT_BINARY_DIR}/layers/${name}.checked)
    add_custom_command(OUTPUT ${checked} COMMAND ${include_check} ${checked} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
        DEPENDS ${include_check} ${code} COMMENT "Checking the includes of ${folder}" VERBATIM)
    add_custom_target(${name}_includes DEPENDS ${checked})
    add_dependencies(${name} ${name}_includes)
    set_target_properties(${name} PROPERTIES AUTORCC ON)
    set(headers ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${headers}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${headers})
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES} PRIVATE ${arg_HIDES})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()
