# practice_warnings(<target>): the project's warning set for the C++ sources, errors where asked.
function(practice_warnings target)
  set(cxx "$<COMPILE_LANGUAGE:CXX>")
  target_compile_options(${target} PRIVATE "$<${cxx}:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion>"
                                           "$<${cxx}:-Wnon-virtual-dtor;-Wcast-align;-Woverloaded-virtual>"
                                           # Designated initializers leave members at their defaults on purpose.
                                           "$<${cxx}:-Wno-missing-field-initializers>")
  if(PRACTICE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE "$<${cxx}:-Werror>")
  endif()
endfunction()
