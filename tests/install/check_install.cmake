# Installs BUILD_DIR into PREFIX and checks that the program, the CLI, the help pages, the
# catalogues, the desktop entry, the icon and the MIME types are where a desktop expects them,
# that the desktop entry is valid and that its types are the ones the MIME file defines.
# cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(desktop ${PREFIX}/share/applications/velomatix.desktop)
set(mime ${PREFIX}/share/mime/packages/velomatix.xml)
set(expected bin/velomatix bin/velomatix-cli share/applications/velomatix.desktop
  share/icons/hicolor/scalable/apps/velomatix.svg share/mime/packages/velomatix.xml)
file(GLOB pages RELATIVE ${SOURCE_DIR}/app/help ${SOURCE_DIR}/app/help/*.md)
foreach(page ${pages})
  list(APPEND expected share/velomatix/help/${page})
endforeach()
foreach(language de en es)
  list(APPEND expected share/velomatix/translations/velomatix_${language}.qm)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(program velomatix velomatix-cli)
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(FATAL_ERROR "${program} is installed without execute permission")
  endif()
endforeach()

# The entry starts the installed program with the file it is given, and offers exactly the
# types of the MIME file.
file(STRINGS ${desktop} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=velomatix %f")
  message(FATAL_ERROR "unexpected ${exec}")
endif()
file(STRINGS ${desktop} types REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=" "" types "${types}")
file(READ ${mime} mime_text)
string(REGEX MATCHALL "mime-type type=\"[^\"]+\"" defined "${mime_text}")
string(REGEX REPLACE "mime-type type=\"([^\"]+)\"" "\\1" defined "${defined}")
list(REMOVE_ITEM types "")
list(SORT types)
list(SORT defined)
if(NOT types STREQUAL defined)
  message(FATAL_ERROR "the desktop entry offers ${types}, the MIME file defines ${defined}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${output}")
  endif()
endif()

# The MIME database built from the installed file maps each extension to its type.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${PREFIX}/share/mime
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result)
    message(FATAL_ERROR "update-mime-database:\n${output}")
  endif()
  file(READ ${PREFIX}/share/mime/globs2 globs)
  foreach(pair "application/vnd.ant.fit:\\*\\.fit" "application/vnd.garmin.tcx\\+xml:\\*\\.tcx"
               "application/x-polar-hrm:\\*\\.hrm" "application/x-srm:\\*\\.srm"
               "application/x-velomatix-deo:\\*\\.deo")
    if(NOT globs MATCHES "${pair}")
      message(FATAL_ERROR "the MIME database lacks ${pair}:\n${globs}")
    endif()
  endforeach()
endif()
message(STATUS "installed layout complete under ${PREFIX}")
