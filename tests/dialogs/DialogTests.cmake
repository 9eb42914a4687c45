# tocarra_add_dialogs_db_test(<name> SOURCES <src>... LIBS <lib>...): a test of document
# dialogs over the data module on a copy of the template database (label "db"), with the
# fixtures of the document tests and the window test helpers.
include_guard(GLOBAL)
function(tocarra_add_dialogs_db_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  tocarra_add_gtest(${name} LABELS db SOURCES ${T_SOURCES} LIBS dialogs Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/dialogs ${CMAKE_SOURCE_DIR}/tests/documents
                             ${CMAKE_SOURCE_DIR}/tests/records ${CMAKE_SOURCE_DIR}/tests/database
                             ${CMAKE_SOURCE_DIR}/tests/core/forms)
  target_compile_definitions(${name} PRIVATE TOCARRA_TEMPLATE_DB="${TOCARRA_PROGRAM_DIR}/db/Lumeno.fdb")
  add_dependencies(${name} template_database working_database)
endfunction()
