# Include directories every folder library sees, and the helper that makes one object
# library per source folder from the .cpp files it holds (program main files excluded).
add_library(bracket_includes INTERFACE)
target_include_directories(bracket_includes INTERFACE
  ${CMAKE_SOURCE_DIR}/platform/include
  ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/utools
  ${CMAKE_SOURCE_DIR}/material
  ${CMAKE_SOURCE_DIR}/nxelib
  ${CMAKE_SOURCE_DIR}/nad
  ${CMAKE_SOURCE_DIR}/vexoextr
  ${CMAKE_SOURCE_DIR}/stahl_ec3
  ${CMAKE_SOURCE_DIR}/stahl_ec3/konsole
  ${CMAKE_SOURCE_DIR}/stahl_ec3/anschluss
  ${CMAKE_SOURCE_DIR}/stahl_ec3/details
  ${CMAKE_SOURCE_DIR}/stahl_ec3/elements
  ${CMAKE_SOURCE_DIR}/sketchview)
target_compile_definitions(bracket_includes INTERFACE
  BRACKET_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

set(BRACKET_FOLDER_TARGETS "")
function(bracket_folder name dir)
  if(dir STREQUAL "stahl_ec3")
    # the sub-folders of stahl_ec3 have libraries of their own
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  list(FILTER srcs EXCLUDE REGEX "_main\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_library(${name} OBJECT ${srcs})
  target_link_libraries(${name} PUBLIC bracket_includes PkgConfig::CAIRO)
  if(FLTK_FOUND)
    target_include_directories(${name} PRIVATE ${FLTK_INCLUDE_DIR})
    target_compile_definitions(${name} PRIVATE PLATFORM_WITH_FLTK=1)
  endif()
  if(LPSOLVE_INCLUDE)
    target_include_directories(${name} PRIVATE ${LPSOLVE_INCLUDE})
  endif()
  set(BRACKET_FOLDER_TARGETS ${BRACKET_FOLDER_TARGETS} ${name} PARENT_SCOPE)
endfunction()
