# Compiler flags shared by every target.
function(ferrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# FERRIN_SANITIZE_FLAGS: the sanitizer flags every target is built and linked
# with; programs built outside this tree against the library need them too.
set(FERRIN_SANITIZE_FLAGS)
if(FERRIN_SANITIZE)
  string(REPLACE "," ";" _sans "${FERRIN_SANITIZE}")
  set(FERRIN_SANITIZE_FLAGS -fno-omit-frame-pointer)
  foreach(s ${_sans})
    list(APPEND FERRIN_SANITIZE_FLAGS -fsanitize=${s})
  endforeach()
  if("undefined" IN_LIST _sans)
    list(APPEND FERRIN_SANITIZE_FLAGS -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${FERRIN_SANITIZE_FLAGS})
  add_link_options(${FERRIN_SANITIZE_FLAGS})
endif()

if(FERRIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FERRIN_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# File names relative to the source root in everything the compiler records
# for the libraries: __FILE__ (the file argument of the unit's log lines,
# assertions) and the debug information, so that no path of the machine that
# built them ends up in them or in what they print. The second map covers a
# compiler started through ccache with a base folder, which is handed the
# paths relative to the build folder; the third the build folder itself (the
# compiler's working folder in the debug information) when it lies outside
# the source tree. ccache leaves the prefix maps out of its hash, so an
# object built without them (or with maps that did not match) would be taken
# from the cache for a build with them: the definition, which nothing reads,
# keeps the two kinds of objects apart in the cache.
file(RELATIVE_PATH _ferrin_src_from_build "${CMAKE_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "/+$" "" _ferrin_src_from_build "${_ferrin_src_from_build}")
set(FERRIN_FILE_NAME_FLAGS "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
if(_ferrin_src_from_build)
  list(APPEND FERRIN_FILE_NAME_FLAGS "-ffile-prefix-map=${_ferrin_src_from_build}/=")
endif()
file(RELATIVE_PATH _ferrin_build_from_src "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
if(_ferrin_build_from_src MATCHES "^\\.\\./")
  list(APPEND FERRIN_FILE_NAME_FLAGS "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
endif()
function(ferrin_relative_file_names target)
  target_compile_options(${target} PRIVATE ${FERRIN_FILE_NAME_FLAGS})
  target_compile_definitions(${target} PRIVATE FERRIN_FILE_NAMES_FROM_SOURCE_ROOT=1)
endfunction()
