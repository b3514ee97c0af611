# Every library sees only the folders of src it links. A library's include
# root is a folder of the build tree holding a link to its own folder of src
# and nothing else; a target that links the library gets that root through
# the link, so a source finds "model/Project.h" only when its target links,
# directly or through another library, the one that holds src/model. An
# include of a folder above (a model source including "ui/...") finds no such
# file and does not compile.
function(pandolin_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(REMOVE ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
