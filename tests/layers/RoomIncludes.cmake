# Compiles, with the include directories of one room's library, a source that
# includes a header of one folder of src, for every folder; fails when a room
# the room may use is not found, or when one it may not use is found (or fails
# to compile for any reason other than not being found).
# Run as: cmake -DROOM=<room> -DMAY_USE=<a,b,...> -DSOURCE_DIR=<src>
#   -DCOMPILER=<c++> -DINCLUDES_FILE=<file> -DIMPLICIT=<dirs,...>
#   -DWORK_DIR=<dir> -P RoomIncludes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" may_use "${MAY_USE}")
string(REPLACE "," ";" implicit "${IMPLICIT}")

file(STRINGS "${INCLUDES_FILE}" include_dirs)
set(flags "")
foreach(dir IN LISTS include_dirs)
  if(NOT dir IN_LIST implicit)
    list(APPEND flags "-I${dir}")
  endif()
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(faults "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    continue()
  endif()
  file(GLOB headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.h")
  if(NOT headers)
    continue()
  endif()
  list(SORT headers)
  list(GET headers 0 header)
  set(source "${WORK_DIR}/includes-${folder}.cpp")
  file(WRITE "${source}" "#include \"${header}\"\n")
  execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${source}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(folder IN_LIST may_use)
    if(NOT result EQUAL 0)
      string(APPEND faults "  ${ROOM} may use ${folder}, but #include \"${header}\" does not compile:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND faults "  ${ROOM} may not use ${folder}, but #include \"${header}\" compiles\n")
  elseif(NOT output MATCHES "${header}: No such file|'${header}' file not found")
    string(APPEND faults "  ${ROOM} may not use ${folder}; #include \"${header}\" fails, but not for want of the file:\n${output}\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The include roots of ${ROOM} do not hold what it may use:\n${faults}")
endif()
