# tocarra_add_dialog_db_test(<name> SOURCES <src>...): a window test of the editors over the
# data module on a copy of the template database (label "db"), with the records fixture and
# the modal-box answerer.
include_guard(GLOBAL)

function(tocarra_add_dialog_db_test name)
  cmake_parse_arguments(T "" "" "SOURCES" ${ARGN})
  tocarra_add_gtest(${name} LABELS db SOURCES ${T_SOURCES} LIBS dialogs Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/records ${CMAKE_SOURCE_DIR}/tests/database
                                             ${CMAKE_SOURCE_DIR}/tests/core/forms ${CMAKE_SOURCE_DIR}/tests/dialogs)
  target_compile_definitions(${name} PRIVATE TOCARRA_TEMPLATE_DB="${TOCARRA_PROGRAM_DIR}/db/Lumeno.fdb")
  add_dependencies(${name} template_database working_database)
endfunction()
