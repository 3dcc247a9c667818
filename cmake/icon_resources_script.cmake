# Writes OUTPUT: a resource script fragment holding the first image of the .ico file ICON as icon
# image 30001 (type 3, RT_ICON) and icon group 1 (type 14, RT_GROUP_ICON) whose only entry is
# that image. The types are written as numbers: windres would take the names for named types.
file(READ "${ICON}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")

# The little-endian number of count bytes at offset.
function(read_number out offset count)
  set(value 0)
  math(EXPR last "${offset} + ${count} - 1")
  foreach(i RANGE ${last} ${offset} -1)
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR value "(${value} << 8) + 0x${byte}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The bytes as the 16-bit words of a user-defined resource's data block.
function(words out hex_bytes)
  string(LENGTH "${hex_bytes}" length)
  math(EXPR odd "${length} % 4")
  if(NOT odd EQUAL 0)
    message(FATAL_ERROR "icon_resources: an odd number of bytes cannot be written as words")
  endif()
  string(REGEX REPLACE "(..)(..)" "0x\\2\\1, " list "${hex_bytes}")
  string(REGEX REPLACE "((0x...., ){16})" "\\1\n  " list "${list}")
  string(REGEX REPLACE ", *$" "" list "${list}")
  set(${out} "  ${list}" PARENT_SCOPE)
endfunction()

if(size LESS 22)
  message(FATAL_ERROR "icon_resources: ${ICON} is no icon file")
endif()
read_number(reserved 0 2)
read_number(type 2 2)
read_number(count 4 2)
if(NOT reserved EQUAL 0 OR NOT type EQUAL 1 OR count LESS 1)
  message(FATAL_ERROR "icon_resources: ${ICON} is no icon file")
endif()
read_number(image_size 14 4)
read_number(image_offset 18 4)
math(EXPR image_end "${image_offset} + ${image_size}")
if(image_end GREATER size)
  message(FATAL_ERROR "icon_resources: the image of ${ICON} lies beyond its end")
endif()

math(EXPR image_at "${image_offset} * 2")
math(EXPR image_hex_length "${image_size} * 2")
string(SUBSTRING "${hex}" ${image_at} ${image_hex_length} image_hex)
words(image_words "${image_hex}")

# GRPICONDIR (reserved, type 1, one entry) and the entry: the 12 bytes of the file's directory
# entry up to its image size, then the image's resource id 30001 (0x7531) in place of the offset.
string(SUBSTRING "${hex}" 12 24 entry_hex)
words(group_words "000001000100${entry_hex}3175")

get_filename_component(icon_name "${ICON}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${icon_name}; do not edit.\n30001 3\nBEGIN\n${image_words}\nEND\n\n1 14\nBEGIN\n${group_words}\nEND\n")
