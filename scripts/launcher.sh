# Sourced by the build scripts: the CMake option that compiles through ccache
# where it is installed, so that a second build of unchanged sources, in any
# checkout, takes its objects from the cache.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
