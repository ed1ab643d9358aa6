# Removes every file listed in MANIFEST, as `cmake --install` wrote it, below
# $DESTDIR when that is set (the manifest names the files without it).
# Folders stay: they may have been there before.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to uninstall: ${MANIFEST} does not exist")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    message(STATUS "removed ${file}")
  endif()
endforeach()
file(REMOVE "${MANIFEST}")
