# Fails when a source folder includes a header of a folder above it: the
# layers point one way, app -> ui -> document -> usecases -> platform -> readme -> storage
# -> model, and the command-line tool stands beside the desktop program on
# usecases. Run as: cmake -DSOURCE_DIR=<src> -P LayerIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(may_include_model model)
set(may_include_storage model storage)
set(may_include_readme model storage readme)
set(may_include_platform model storage readme platform)
set(may_include_usecases model storage readme platform usecases)
set(may_include_document model storage readme platform usecases document)
set(may_include_ui model storage readme platform usecases document ui)
set(may_include_app model storage readme platform usecases document ui app)
set(may_include_cli model storage readme platform usecases cli)

set(faults "")
foreach(folder model storage readme platform usecases document ui app cli)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z]+)/.*$" "\\1" included "${line}")
      if(NOT included IN_LIST may_include_${folder})
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        string(APPEND faults "  ${name}: ${line} (${folder} may include only: ${may_include_${folder}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "A layer includes a layer above it:\n${faults}")
endif()
