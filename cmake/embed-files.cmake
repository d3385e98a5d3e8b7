# Writes a C++ source that holds files as constant byte arrays: one resource
# set of the settings application. Run in script mode:
#   cmake -DSET=DD -DOUTPUT=out.cpp -DFILES="DD1=a.png|DD2=b.png|DD50=c.xrc|DD51@Page=d.xrc" -P embed-files.cmake
# A file whose name ends in .xrc is one of the set's XRC files; every other
# file is a PNG picture. An XRC file named NAME@WINDOW holds the layout of
# that one window only, loaded when the window is made rather than with the
# set.
# The source defines kResourceSet<SET> (settings/ui/ui-resource-sets.h).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" entries "${FILES}")

# CMake's regular expressions know no {n}: a line of 24 bytes spelt out.
string(REPEAT "0x..," 24 line_of_bytes)

set(arrays "")
set(rows "")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "=" split)
  string(SUBSTRING "${entry}" 0 ${split} name)
  set(window "")
  string(FIND "${name}" "@" at)
  if(at GREATER 0)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${name}" ${after} -1 window)
    string(SUBSTRING "${name}" 0 ${at} name)
  endif()
  math(EXPR from "${split} + 1")
  string(SUBSTRING "${entry}" ${from} -1 path)

  # The bytes as 0x.. literals, 24 to a line.
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "embed-files: ${path} is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(${line_of_bytes})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char k${name}[] = {\n    ${bytes}\n};\n\n")

  if(path MATCHES "\\.xrc$")
    set(mime "text/xml")
  else()
    set(mime "image/png")
  endif()
  string(APPEND rows "    {\"${name}\", k${name}, sizeof k${name}, \"${mime}\", \"${window}\"},\n")
endforeach()

set(text "// Generated at build time by cmake/embed-files.cmake: resource set ${SET}.\n")
string(APPEND text "#include \"settings/ui/ui-resource-sets.h\"\n\nnamespace {\n\n${arrays}")
string(APPEND text "const ResourceFile kFiles[] = {\n${rows}};\n\n}  // namespace\n\n")
string(APPEND text "extern const ResourceSet kResourceSet${SET} = {\"${SET}\", kFiles, sizeof kFiles / sizeof kFiles[0]};\n")

# Rewrite only on change, so an unchanged set is not compiled again.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
