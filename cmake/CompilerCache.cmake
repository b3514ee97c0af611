# Compiling through ccache, where it is installed and no other launcher is
# chosen. Paths below the source folder are hashed as relative ones and the
# build folder is not hashed, so that an unchanged source's object comes from
# the cache in any checkout and any build folder (its debug information may
# then name the build folder it was first compiled in). The sloppiness lets
# ccache cache compilations that use a precompiled header, which it cannot
# look into: a header it makes is new each time, and a source's own macros
# cannot change what the header was compiled with.
find_program(PANDOLIN_CCACHE ccache)
if(PANDOLIN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(PANDOLIN_ENV env REQUIRED)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${PANDOLIN_ENV} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${PANDOLIN_CCACHE})
endif()

# target_precompile_headers, and with GCC under ccache the option ccache
# needs to see where the precompiled header is used.
function(pandolin_precompile_headers target)
  target_precompile_headers(${target} ${ARGN})
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()
