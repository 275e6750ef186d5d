# game_module(<target> [DEPS <targets...>] [ALSO_FROM <folders...>])
#   A static library of every .cpp in the calling folder (not recursive).
#   Sources include headers by their path from the repository root
#   ("engine/base/Variant.h") or from Classes/ ("Core/DataManager.h").
#   ALSO_FROM adds the .cpp of sibling folders (paths relative to the calling
#   folder) whose code and this folder's call each other, so they link as one
#   library instead of two that need each other.
function(game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;ALSO_FROM" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_folder IN LISTS ARG_ALSO_FROM)
    file(GLOB _more CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_folder}/*.cpp)
    list(APPEND _src ${_more})
  endforeach()
  if(NOT _src)
    # A folder that holds only headers so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# game_test(<target> [DEPS <targets...>] [LABELS <labels...>])
#   One GoogleTest program of every .cpp in the calling folder.
function(game_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GAME_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# game_bench(<target> [DEPS <targets...>])
function(game_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
