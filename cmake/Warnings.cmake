# practice_warnings(<target>): the project's warning set, errors where asked.
function(practice_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
                                           # Members with defaults may be left out of designated initializers.
                                           -Wno-missing-field-initializers)
  if(PRACTICE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
