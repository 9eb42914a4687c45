# Third-party packages the program is built on (all from Debian's packages).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Network Concurrent Test)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS regex filesystem)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)

# Firebird ships neither a CMake config nor a pkg-config file.
find_path(FIREBIRD_INCLUDE_DIR NAMES firebird/Interface.h REQUIRED)
find_library(FIREBIRD_LIBRARY NAMES fbclient REQUIRED)
if(NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION "${FIREBIRD_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${FIREBIRD_INCLUDE_DIR}")
endif()
