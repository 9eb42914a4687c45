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

# The test helpers: tocarra_add_gtest, tocarra_add_qtest and the executables they share.
include(${CMAKE_CURRENT_LIST_DIR}/TestGroups.cmake)
