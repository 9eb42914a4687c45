# Test executables are made per group: the tests that one top folder of tests/ registers
# share executables, so linking the libraries (and listing the GoogleTest cases) is paid once
# per group instead of once per test file. Each tocarra_add_gtest or tocarra_add_qtest call
# makes an object library under its own name, so a folder's CMakeLists gives it include
# folders, definitions, libraries, sources and dependencies as to any target; CTest sees
# every test under its own name, with the labels and environment of its call.
#
# The test files of a group share one program: their helpers live in anonymous namespaces
# or have names of their own (two fixtures of one name would be taken for one). A source
# that several calls of a group name is compiled once, in the first of them.

set(TOCARRA_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests-bin)

# tocarra_test_code(<target>): the target is test code, compiled with -O1 in an optimised
# build. What the tests test is the libraries, built as configured; more optimisation of the
# tests' own code makes them no better and costs a third more compile time. (Test code
# shares the tests' precompiled header, made with the same options.)
set(TOCARRA_TEST_COMPILE_OPTIONS $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>)
function(tocarra_test_code target)
  target_compile_options(${target} PRIVATE ${TOCARRA_TEST_COMPILE_OPTIONS})
  set_property(TARGET ${target} PROPERTY TOCARRA_TEST_CODE TRUE)
endfunction()

# tocarra_test_folder(<out-var>): the top folder of tests/ that the current folder is in.
function(tocarra_test_folder out)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top "${folder}")
  if(top STREQUAL "" OR top MATCHES "^\\.\\.")
    set(top "tests")
  endif()
  set(${out} ${top} PARENT_SCOPE)
endfunction()

# tocarra_add_test_part(<group> <kind> <name> <labels> <environment> [<discovery-argument>...]):
# records the object library <name> as a part of <group>, of kind "gtest" or "qtest".
function(tocarra_add_test_part group kind name labels environment)
  get_property(groups GLOBAL PROPERTY TOCARRA_TEST_GROUPS)
  if(NOT group IN_LIST groups)
    set_property(GLOBAL APPEND PROPERTY TOCARRA_TEST_GROUPS ${group})
    set_property(GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_KIND ${kind})
    set_property(GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_LABELS "${labels}")
    set_property(GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_ENVIRONMENT "${environment}")
    set_property(GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_DISCOVERY "${ARGN}")
  endif()
  set_property(GLOBAL APPEND PROPERTY TOCARRA_TEST_GROUP_${group}_PARTS ${name})
  set_property(TARGET ${name} PROPERTY TOCARRA_TEST_LABELS "${labels}")
  set_property(TARGET ${name} PROPERTY TOCARRA_TEST_ENVIRONMENT "${environment}")
endfunction()

# tocarra_add_gtest(<name> LABELS <label>... SOURCES <src>... LIBS <lib>... [ENVIRONMENT <var=value>...])
# GoogleTest sources whose cases CTest discovers one by one. The calls of a top folder with
# the same labels and environment share the executable tests-bin/<folder>_<labels>_tests.
function(tocarra_add_gtest name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_library(${name} OBJECT ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock)
  tocarra_test_code(${name})
  tocarra_test_folder(top)
  string(REPLACE ";" "_" label_part "${T_LABELS}")
  set(group "${top}_${label_part}_tests")
  if(T_ENVIRONMENT)
    # (one discovery gives all cases of an executable the same environment)
    string(MD5 hash "${T_ENVIRONMENT}")
    string(SUBSTRING "${hash}" 0 8 hash)
    string(APPEND group "_${hash}")
  endif()
  tocarra_add_test_part(${group} gtest ${name} "${T_LABELS}" "${T_ENVIRONMENT}")
endfunction()

# tocarra_add_qtest(<name> LABELS <label>... SOURCES <src>... LIBS <lib>... [ENVIRONMENT <var=value>...])
# A QTest test for windows, run offscreen as one CTest test. The window tests of a top
# folder share the executable tests-bin/<folder>_window_tests, which runs the test named
# by its first argument: the main of each test file (QTEST_MAIN) is compiled under a name
# of its own (tests/support/WindowTestMain.h).
function(tocarra_add_qtest name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_library(${name} OBJECT ${T_SOURCES})
  # (GoogleTest only so that the tests' precompiled header, which holds it, fits)
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support_common Qt6::Test GTest::gtest)
  tocarra_test_code(${name})
  string(MAKE_C_IDENTIFIER "tocarra_window_test_${name}" entry)
  target_compile_definitions(${name} PRIVATE TOCARRA_WINDOW_TEST_ENTRY=${entry})
  # The renaming header comes after the precompiled header, which fits only where main is
  # no macro yet; so this target names both itself, in that order.
  if(COMMAND tocarra_include_test_precompiled_header)
    tocarra_include_test_precompiled_header(${name})
  endif()
  target_compile_options(${name} PRIVATE "SHELL:-include ${CMAKE_SOURCE_DIR}/tests/support/WindowTestMain.h")
  tocarra_test_folder(top)
  tocarra_add_test_part(${top}_window_tests qtest ${name} "${T_LABELS}" "${T_ENVIRONMENT}")
endfunction()

# tocarra_link_test_groups(): makes the group executables and registers their tests; called
# once, after every test folder has been added.
function(tocarra_link_test_groups)
  get_property(groups GLOBAL PROPERTY TOCARRA_TEST_GROUPS)
  foreach(group ${groups})
    get_property(kind GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_KIND)
    get_property(parts GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_PARTS)
    tocarra_compile_shared_sources_once("${parts}")
    set(main ${CMAKE_CURRENT_BINARY_DIR}/${group}.cpp)
    if(kind STREQUAL "qtest")
      tocarra_write_window_test_main(${main} "${parts}")
      add_executable(${group} ${main})
      target_link_libraries(${group} PRIVATE ${parts} test_support_common Qt6::Test GTest::gtest)
    else()
      # The executable's own source only names the group; its tests come from the parts.
      file(CONFIGURE OUTPUT ${main} CONTENT "// The tests of ${group}: ${parts}.\n")
      add_executable(${group} ${main})
      target_link_libraries(${group} PRIVATE ${parts} test_support GTest::gtest GTest::gmock)
    endif()
    tocarra_test_code(${group})
    # The parts ran moc on their own sources; the main is a few lines without a header of
    # the project, quicker compiled alone than with the precompiled header loaded.
    set_target_properties(${group} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOCARRA_TEST_BIN_DIR}
      AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set_source_files_properties(${main} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    foreach(part ${parts})
      get_target_property(dependencies ${part} MANUALLY_ADDED_DEPENDENCIES)
      if(dependencies)
        add_dependencies(${group} ${dependencies})
      endif()
    endforeach()
    if(kind STREQUAL "qtest")
      tocarra_register_window_tests(${group} "${parts}")
    else()
      get_property(labels GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_LABELS)
      get_property(environment GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_ENVIRONMENT)
      get_property(discovery GLOBAL PROPERTY TOCARRA_TEST_GROUP_${group}_DISCOVERY)
      # The test main sets QT_QPA_PLATFORM, TOCARRA_PROGRAM_DIR and TOCARRA_SOURCE_DIR itself
      # (a list-valued ENVIRONMENT does not survive gtest_discover_tests' PROPERTIES).
      set(properties LABELS "${labels}")
      if(environment)
        list(APPEND properties ENVIRONMENT "${environment}")
      endif()
      gtest_discover_tests(${group} DISCOVERY_TIMEOUT 60 ${discovery} PROPERTIES ${properties})
    endif()
  endforeach()
endfunction()

# tocarra_write_window_test_main(<file> <parts>): the main of a window-test executable, which
# runs the test named by its first argument with the other arguments.
function(tocarra_write_window_test_main file parts)
  set(declarations "")
  set(entries "")
  foreach(part ${parts})
    string(MAKE_C_IDENTIFIER "tocarra_window_test_${part}" entry)
    string(APPEND declarations "int ${entry}(int argc, char** argv);\n")
    string(APPEND entries "      {\"${part}\", ${entry}},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} @ONLY CONTENT [=[
// The window tests of this executable: each runs by its name, given as the first argument.
#include <cstdio>
#include <cstring>

@declarations@
int main(int argc, char** argv) {
  struct Test {
    const char* name;
    int (*run)(int argc, char** argv);
  };
  static const Test tests[] = {
@entries@  };
  for (const Test& test : tests) {
    if (argc >= 2 && std::strcmp(argv[1], test.name) == 0) {
      argv[1] = argv[0];  // the test sees its own arguments only
      return test.run(argc - 1, argv + 1);
    }
  }
  std::fprintf(stderr, "usage: %s <test> [QTest options]; the tests:\n", argv[0]);
  for (const Test& test : tests) std::fprintf(stderr, "  %s\n", test.name);
  return 2;
}
]=])
endfunction()

# tocarra_register_window_tests(<group> <parts>): one CTest test per window test, by its name.
function(tocarra_register_window_tests group parts)
  foreach(part ${parts})
    get_target_property(labels ${part} TOCARRA_TEST_LABELS)
    get_target_property(environment ${part} TOCARRA_TEST_ENVIRONMENT)
    if(NOT environment)
      set(environment "")
    endif()
    get_target_property(folder ${part} BINARY_DIR)
    add_test(NAME ${part} COMMAND ${group} ${part} WORKING_DIRECTORY ${folder})
    set_tests_properties(${part} PROPERTIES
      LABELS "${labels}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;TOCARRA_PROGRAM_DIR=${TOCARRA_PROGRAM_DIR};TOCARRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};${environment}")
  endforeach()
endfunction()

# tocarra_compile_shared_sources_once(<parts>): a source file that several parts of one
# executable list is kept in the first of them only (its symbols would be defined twice).
function(tocarra_compile_shared_sources_once parts)
  set(seen "")
  foreach(part ${parts})
    get_target_property(sources ${part} SOURCES)
    get_target_property(part_folder ${part} SOURCE_DIR)
    set(kept "")
    foreach(source ${sources})
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${part_folder}")
      if(path MATCHES "\\.(cpp|cc|cxx)$" AND path IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${path}")
      list(APPEND kept "${source}")
    endforeach()
    set_property(TARGET ${part} PROPERTY SOURCES "${kept}")
  endforeach()
endfunction()
