# Run by CPack on the staged files before it makes the package: strips the
# executables as Debian's dh_strip does. CPack's own stripping keeps the
# compiler's .comment section (GCC writes one), which Debian leaves out.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_SYMLINK "${path}")
    continue()
  endif()
  file(READ "${path}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND "${CPACK_TALVOR4_STRIP}" --remove-section=.comment --remove-section=.note "${path}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
