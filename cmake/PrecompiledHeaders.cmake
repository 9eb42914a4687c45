# Precompiled headers: the Qt and standard headers that nearly every source includes, directly
# or through the project's headers, are parsed once per build instead of once per source
# (parsing them is most of the compile time of a small source). Four targets make the
# precompiled headers and every other target reuses the one that fits it: test code (see
# tocarra_test_code) or not, Qt Core only or Qt Widgets too. GCC takes a precompiled header only when the
# macros it was made with are defined alike; so each is made with the usage requirements of
# the fewest libraries its users share, and none of these headers reads a macro that differs
# between them (such as QT_NETWORK_LIB). Where one does not fit, GCC says so (-Winvalid-pch)
# and compiles the source from the headers as before: the result never depends on it.

set(TOCARRA_PCH_CORE_HEADERS
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QObject> <QRegularExpression>
  <QString> <QStringList> <QVariant>
  <algorithm> <functional> <map> <memory> <optional> <stdexcept> <string> <vector>)
set(TOCARRA_PCH_WIDGETS_HEADERS <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QTableView> <QWidget>)

set(TOCARRA_PCH_SOURCE ${CMAKE_BINARY_DIR}/tocarra_pch.cpp)
file(CONFIGURE OUTPUT ${TOCARRA_PCH_SOURCE} CONTENT "// Carries a precompiled header; compiles to nothing.\n")

# tocarra_add_pch_target(<name> LIBS <lib>... HEADERS <header>...)
function(tocarra_add_pch_target name)
  cmake_parse_arguments(P "" "" "LIBS;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${TOCARRA_PCH_SOURCE})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  target_precompile_headers(${name} PRIVATE ${P_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

tocarra_add_pch_target(tocarra_pch_core LIBS Qt6::Core HEADERS ${TOCARRA_PCH_CORE_HEADERS})
tocarra_add_pch_target(tocarra_pch_widgets LIBS Qt6::Widgets
  HEADERS ${TOCARRA_PCH_CORE_HEADERS} ${TOCARRA_PCH_WIDGETS_HEADERS})
tocarra_add_pch_target(tocarra_pch_test_core LIBS Qt6::Core GTest::gtest
  HEADERS ${TOCARRA_PCH_CORE_HEADERS} <gtest/gtest.h>)
tocarra_add_pch_target(tocarra_pch_test_widgets LIBS Qt6::Widgets GTest::gtest
  HEADERS ${TOCARRA_PCH_CORE_HEADERS} ${TOCARRA_PCH_WIDGETS_HEADERS} <gtest/gtest.h>)
tocarra_test_code(tocarra_pch_test_core)
tocarra_test_code(tocarra_pch_test_widgets)

# tocarra_include_test_precompiled_header(<target>): test code that needs a forced include
# of its own after the precompiled header names the tests' Widgets header itself (CMake would
# put its own after every other option).
function(tocarra_include_test_precompiled_header target)
  add_dependencies(${target} tocarra_pch_test_widgets)
  target_compile_options(${target} PRIVATE -Winvalid-pch
    "SHELL:-include ${CMAKE_BINARY_DIR}/CMakeFiles/tocarra_pch_test_widgets.dir/cmake_pch.hxx")
  set_property(TARGET ${target} PROPERTY TOCARRA_PRECOMPILED_HEADER_NAMED TRUE)
endfunction()

# tocarra_links_to(<target> <library> <out-var>): whether the target links the library,
# directly or through the libraries it links.
function(tocarra_links_to target library out)
  set(queue ${target})
  set(seen "")
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    set(links "")
    if(NOT imported)
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# tocarra_compile_moc_output_alone(<target>): outside src/ a target's moc output
# (mocs_compilation.cpp) is empty, as test code includes the moc output of its Qt objects in
# its own sources; loading a precompiled header costs more than compiling the empty file, so
# it is compiled without one.
function(tocarra_compile_moc_output_alone target)
  get_target_property(automoc ${target} AUTOMOC)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(NOT automoc OR source_dir MATCHES "^${CMAKE_SOURCE_DIR}/src(/|$)")
    return()
  endif()
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# tocarra_reuse_precompiled_headers(<folder>): every C++ target made in the folder and its
# subfolders reuses the precompiled header that fits it.
function(tocarra_reuse_precompiled_headers folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    if(target MATCHES "^tocarra_pch_")
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(named ${target} TOCARRA_PRECOMPILED_HEADER_NAMED)
    if(own OR reused OR named)
      continue()
    endif()
    # A header made with other code generation options does not fit (GCC may even fail on
    # it): test code takes the tests' header, other code with options of its own none.
    get_target_property(test_code ${target} TOCARRA_TEST_CODE)
    get_target_property(options ${target} COMPILE_OPTIONS)
    if(NOT test_code AND options MATCHES "(^|;)-[Of]")
      continue()
    endif()
    tocarra_links_to(${target} Qt6::Core with_core)
    if(NOT with_core)
      continue()
    endif()
    tocarra_links_to(${target} Qt6::Widgets with_widgets)
    tocarra_links_to(${target} GTest::gtest with_gtest)
    set(pch tocarra_pch)
    if(test_code)
      if(NOT with_gtest)
        continue()  # (its header would not fit)
      endif()
      string(APPEND pch _test)
    endif()
    if(with_widgets)
      string(APPEND pch _widgets)
    else()
      string(APPEND pch _core)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${pch})
    tocarra_compile_moc_output_alone(${target})
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    tocarra_reuse_precompiled_headers(${subfolder})
  endforeach()
endfunction()
