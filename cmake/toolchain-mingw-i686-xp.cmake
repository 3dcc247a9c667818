# The programs of the Windows build: as toolchain-mingw-i686.cmake, but with the win32 thread
# model, whose run-time library imports nothing newer than Windows XP. The programs use no
# threads, so they need nothing from the posix model.
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-i686.cmake)
unset(PRACTICE_PROGRAMS_TOOLCHAIN)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
