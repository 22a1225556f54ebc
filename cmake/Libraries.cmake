# dms_library(NAME [WIDGETS] [FAST] [USES public-libraries...] [PRIVATE libraries...])
#
# Makes one static library of all sources in and below the current folder. WIDGETS precompiles Qt Widgets in
# place of Qt Core. FAST optimises in every build type, for code that all tests spend their time in.
function(dms_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "WIDGETS;FAST" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY DMS_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_FAST)
        target_compile_options(${name} PRIVATE -O2)
        dms_precompile(${name} fast)
    elseif(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        dms_precompile(${name} widgets)
    else()
        dms_precompile(${name} core)
    endif()
endfunction()

# Adds every subfolder that is a library of its own.
function(dms_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# dms_precompiled(KIND HEADERS ... USES ...) declares a precompiled header; dms_precompile(TARGET KIND) uses it.
function(dms_precompiled kind)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;USES")
    add_library(precompiled_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(precompiled_${kind} PRIVATE ${ARG_USES})
    target_precompile_headers(precompiled_${kind} PRIVATE ${ARG_HEADERS})
    # No two builds of it are the same byte for byte, so ccache is told to go by what it is made of.
    file(CONFIGURE OUTPUT CMakeFiles/precompiled_${kind}.dir/cmake_pch.hxx${CMAKE_PCH_EXTENSION}.sum
        CONTENT "${ARG_HEADERS} Qt ${Qt6_VERSION} ${CMAKE_CXX_COMPILER_VERSION}")
endfunction()

function(dms_precompile target kind)
    target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
    # A target whose flags rule the precompiled header out simply reads the headers themselves.
    target_compile_options(${target} PRIVATE -Wno-error=invalid-pch)
endfunction()

set(DMS_CORE_HEADERS
    <algorithm> <chrono> <functional> <map> <memory> <optional> <source_location> <span> <variant> <vector>
    <QDateTime> <QHash> <QMap> <QString> <QStringList>)
set(DMS_WIDGET_HEADERS
    ${DMS_CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QFormLayout> <QGridLayout>
    <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPainter> <QPlainTextEdit>
    <QPointer> <QPushButton> <QRadioButton> <QSpinBox> <QTabWidget> <QTableView> <QTimer>)
dms_precompiled(core HEADERS ${DMS_CORE_HEADERS} USES Qt6::Core)
dms_precompiled(widgets HEADERS ${DMS_WIDGET_HEADERS} USES Qt6::Widgets)
dms_precompiled(fast HEADERS ${DMS_CORE_HEADERS} USES Qt6::Core)
target_compile_options(precompiled_fast PRIVATE -O2)
