# Helpers shared by the library folders and the tests.

# tocarra_add_subfolders(): every subfolder of the current folder that has a
# CMakeLists.txt adds its sources to the folder's library with target_sources, so a
# folder's files are listed next to them and new folders need no edit here.
function(tocarra_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(child ${children})
    get_filename_component(sub ${child} DIRECTORY)
    add_subdirectory(${sub})
  endforeach()
endfunction()

set(TOCARRA_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests-bin)

# tocarra_add_gtest(<name> LABELS <label>... SOURCES <src>... LIBS <lib>...)
# A GoogleTest executable whose cases CTest discovers one by one.
function(tocarra_add_gtest name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOCARRA_TEST_BIN_DIR})
  # The test main sets QT_QPA_PLATFORM, TOCARRA_PROGRAM_DIR and TOCARRA_SOURCE_DIR itself
  # (a list-valued ENVIRONMENT does not survive gtest_discover_tests' PROPERTIES).
  set(properties LABELS "${T_LABELS}")
  if(T_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# tocarra_add_qtest(<name> LABELS <label>... SOURCES <src>... LIBS <lib>...)
# A QTest executable for windows, run offscreen as one CTest test.
function(tocarra_add_qtest name)
  cmake_parse_arguments(T "" "" "LABELS;SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support_common Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOCARRA_TEST_BIN_DIR})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;TOCARRA_PROGRAM_DIR=${TOCARRA_PROGRAM_DIR};TOCARRA_SOURCE_DIR=${CMAKE_SOURCE_DIR};${T_ENVIRONMENT}")
endfunction()
