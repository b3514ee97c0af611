# Fails when a source folder includes a header of a folder above it: the
# layers point one way, app -> ui -> document, wording -> usecases -> system ->
# readmeformats, scan -> encoding -> readme -> storage -> model, and the
# command-line tool stands beside the desktop program on wording. Run as:
# cmake -DSOURCE_DIR=<src> -P LayerIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(may_include_model model)
set(may_include_storage model storage)
set(may_include_readme model storage readme)
set(may_include_encoding model storage encoding)
set(may_include_readmeformats model storage readme encoding readmeformats)
set(may_include_scan model storage encoding scan)
set(may_include_system model storage readme encoding readmeformats scan system)
set(below_usecases model storage readme encoding readmeformats scan system)
set(may_include_usecases ${below_usecases} usecases)
set(may_include_document ${below_usecases} usecases document)
set(may_include_wording ${below_usecases} usecases wording)
set(may_include_ui ${below_usecases} usecases document wording ui)
set(may_include_app ${below_usecases} usecases document wording ui app)
set(may_include_cli ${below_usecases} usecases wording cli)

set(faults "")
foreach(folder model storage readme encoding readmeformats scan system usecases document wording ui app cli)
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
