# Keeps the folders of src/ in layers: a file may include headers of its own
# folder and of folders in lower layers, never of a higher layer nor of
# another folder of its own layer; and no window (frm_*) includes another.
#   cmake -DSRC=<src dir> -P check_includes.cmake
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src dir> -P check_includes.cmake")
endif()
get_filename_component(SRC "${SRC}" ABSOLUTE)

# The layers, bottom first; folders of one layer are separated by commas.
set(layers
  "app"
  "radio_data"
  "channels,features"
  "document"
  "link,print"
  "print/paint"
  "cli,sim/lib"
  "app/ui"
  "radio_data/ui,channels/ui,features/ui,link/ui,document/ui,print/ui"
  "shell"
  "main,sim")

set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE "," ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "_" key "${folder}")
    set(rank_${key} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  get_filename_component(from ${file} DIRECTORY)
  string(REPLACE "/" "_" from_key "${from}")
  if(NOT DEFINED rank_${from_key})
    message(SEND_ERROR "${file}: folder ${from} is in no layer of the include check")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SRC}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    get_filename_component(to ${header} DIRECTORY)
    # A window reaches another window through shared models, never its header.
    get_filename_component(own ${file} NAME_WE)
    get_filename_component(other ${header} NAME_WE)
    if(own MATCHES "^frm_" AND other MATCHES "^frm_" AND NOT own STREQUAL other)
      message(SEND_ERROR "${file}: includes \"${header}\": a window includes another window")
      math(EXPR faults "${faults} + 1")
    endif()
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    string(REPLACE "/" "_" to_key "${to}")
    if(NOT DEFINED rank_${to_key})
      message(SEND_ERROR "${file}: includes \"${header}\" from ${to}, which is in no layer")
      math(EXPR faults "${faults} + 1")
    elseif(NOT rank_${to_key} LESS rank_${from_key})
      if(rank_${to_key} EQUAL rank_${from_key})
        set(why "in the same layer as")
      else()
        set(why "in a higher layer than")
      endif()
      message(SEND_ERROR "${file}: includes \"${header}\": ${to} is ${why} ${from}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers of src/")
endif()
message(STATUS "includes follow the layers")
