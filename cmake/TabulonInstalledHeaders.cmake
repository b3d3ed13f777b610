# Writes the public headers as they are installed: side by side in one folder, each
# including the others by a relative quoted path ("Rect.h"), so that a program
# needs only <prefix>/include on its include path, writes <tabulon/Window.h>, and no
# generic name (List.h, Debug.h) lands on its path. The sources keep their angle
# brackets, which the layers' include folders resolve.
#
# cmake -DHEADERS=FILE -DOUTPUT=DIR -P TabulonInstalledHeaders.cmake, FILE listing
# the headers' paths one a line.
file(STRINGS ${HEADERS} headers)
set(names)
foreach(header ${headers})
  get_filename_component(name ${header} NAME)
  list(APPEND names ${name})
endforeach()
file(MAKE_DIRECTORY ${OUTPUT})
foreach(header ${headers})
  get_filename_component(name ${header} NAME)
  file(READ ${header} text)
  foreach(other ${names})
    string(REPLACE "#include <${other}>" "#include \"${other}\"" text "${text}")
  endforeach()
  file(WRITE ${OUTPUT}/${name} "${text}")
endforeach()
