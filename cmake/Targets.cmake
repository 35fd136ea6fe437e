# Every program holds a copy of the whole game, some hundreds of megabytes under the sanitizers: a build that
# links them all to one shared copy instead fits a small disk.
option(EMBERHORN_SHARED_GAME "Link the programs to one shared library of the game" OFF)
if(EMBERHORN_SHARED_GAME)
  add_compile_options(-fPIC)
endif()

# Sources are globbed, so adding a file edits no shared list.
function(glob_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(settings INTERFACE dependencies)

# One precompiled header serves every target but the tests, which add their framework to it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE settings)
target_precompile_headers(precompiled PRIVATE <engine/Precompiled.h>)

function(use_project_settings target)
  target_link_libraries(${target} PRIVATE settings)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Components register themselves and nothing names them, so the linker must be told to keep them all.
function(link_game_code target)
  if(EMBERHORN_SHARED_GAME)
    target_link_libraries(${target} PRIVATE game)
  else()
    target_link_libraries(${target} PRIVATE backend "$<LINK_LIBRARY:WHOLE_ARCHIVE,client>")
  endif()
endfunction()

function(link_whole_game target)
  link_game_code(${target})
  add_dependencies(${target} content)
endfunction()

function(add_game_program target)
  add_executable(${target} ${ARGN})
  use_project_settings(${target})
  link_whole_game(${target})
endfunction()
