# Builds beside the address and undefined-behaviour one (BRIMVALE_SANITIZE): each wants its own
# build directory, since the runtimes cannot be mixed.
option(BRIMVALE_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
# The first name of the same build, kept so existing build directories and notes still work.
option(BRIMVALE_TSAN "Same as BRIMVALE_SANITIZE_THREAD" OFF)
if(BRIMVALE_TSAN)
  set(BRIMVALE_SANITIZE_THREAD ON)
endif()
option(BRIMVALE_FUZZ "Build the fuzz targets as libFuzzer binaries, with AddressSanitizer and UBSan (clang only)" OFF)

if(BRIMVALE_SANITIZE_THREAD)
  if(BRIMVALE_SANITIZE OR BRIMVALE_FUZZ)
    message(FATAL_ERROR "BRIMVALE_SANITIZE_THREAD cannot be combined with BRIMVALE_SANITIZE or BRIMVALE_FUZZ; use another build directory")
  endif()
  # The ad networks and the scene loader report from threads of their own; their hand-over to the
  # main loop is what this build checks.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

if(BRIMVALE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRIMVALE_FUZZ needs clang (scripts/fuzz-deps.sh installs it; configure with CXX=clang++)")
  endif()
  if(NOT BRIMVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
  # clang's function-type check cannot compile a coroutine that is not a member function
  # ("Cannot represent a difference across sections"); the scripted player has such routines.
  add_compile_options(-fno-sanitize=function)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
