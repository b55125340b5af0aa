# The source folders are layers, one object library each, stacked in the order of building.
# A layer links the layer below it (and through it every lower one) and puts only its own
# folder on its public include path: a header of a higher layer is not on a lower layer's
# include path, so an include against the order fails to compile.
#
# Object files are not passed on through links between object libraries, so a program or test
# names every layer it is made of with bracket_link_layers().

set(BRACKET_LAYER_ORDER
  platform core report pages materials annexes exchange section resistance members fasteners
  tstub connection components sketches joint verify drawing details bracket viewer)
set(BRACKET_LAYERS "")

# Adds the layer NAME from the folder of the same name; a folder without sources is skipped
# (folders are created with their first code).
function(bracket_layer name)
  if(name STREQUAL "platform")
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/src/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  endif()
  if(NOT srcs)
    return()
  endif()
  set(target layer_${name})
  add_library(${target} OBJECT ${srcs})
  if(name STREQUAL "platform")
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/platform/include)
    target_link_libraries(${target} PUBLIC PkgConfig::CAIRO PkgConfig::HARFBUZZ PkgConfig::LIBDEFLATE ZLIB::ZLIB m)
    if(FLTK_FOUND)
      target_include_directories(${target} PRIVATE ${FLTK_INCLUDE_DIR})
      target_compile_definitions(${target} PRIVATE PLATFORM_WITH_FLTK=1)
      target_link_libraries(${target} PUBLIC ${FLTK_LIBRARIES})
    endif()
  else()
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/${name})
    # a subsystem's sub-folder (details/fatigue) is on the same include path
    file(GLOB subdirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${name}/*)
    foreach(sub ${subdirs})
      if(IS_DIRECTORY ${sub})
        target_include_directories(${target} PUBLIC ${sub})
      endif()
    endforeach()
    list(GET BRACKET_LAYERS -1 below)
    target_link_libraries(${target} PUBLIC layer_${below})
  endif()
  list(APPEND BRACKET_LAYERS ${name})
  set(BRACKET_LAYERS ${BRACKET_LAYERS} PARENT_SCOPE)
endfunction()

# Links TARGET with the layers from the bottom up to and including TOP (all layers when TOP is
# ALL); EXCLUDE names layers a program does not carry, so that its link shows it needs none of
# them.
function(bracket_link_layers target top)
  cmake_parse_arguments(arg "" "" "EXCLUDE" ${ARGN})
  foreach(layer IN LISTS BRACKET_LAYERS)
    if(NOT layer IN_LIST arg_EXCLUDE)
      target_link_libraries(${target} PRIVATE layer_${layer})
    endif()
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()
