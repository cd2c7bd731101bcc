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
