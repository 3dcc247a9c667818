# Cross-compiling for 32-bit x86 Windows with Debian's mingw-w64 toolchain.
# The -posix thread model for the tests: the win32 model has no std::mutex, which GoogleTest
# needs. Its thread library asks for Windows Vista (GetTickCount64), so the programs themselves,
# which use no threads, are built apart with the win32 thread model (toolchain-mingw-i686-xp.cmake)
# and start on Windows XP.
# Every executable links statically (no DLL of the toolchain ships beside it) and is stripped.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s")

set(PRACTICE_PROGRAMS_TOOLCHAIN ${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-i686-xp.cmake)
