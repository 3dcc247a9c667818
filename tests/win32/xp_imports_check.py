#!/usr/bin/env python3
"""Whether a program file of the Windows build can start on Windows XP SP3.

The loader of Windows stops a program before any of its code runs when one function that the
program imports is missing from the system's DLLs, by the name or the ordinal it is imported
by. This reads the import table with pefile and counts a function as present on Windows XP
when mingw-w64's own headers declare it with WINVER and _WIN32_WINNT set to 0x0501 (the cross
compiler is asked, at test time), and it is not one of the few functions that XP exports by
ordinal only. The PE header must also ask for no Windows newer than 5.1.

Usage: xp_imports_check.py COMPILER PROGRAM.exe...
"""
import os
import re
import subprocess
import sys
import tempfile

import pefile

XP = (5, 1)

# Functions that Windows XP SP3 exports by ordinal only, by DLL: imported by name they stop the
# loader; later Windows versions export them by name too.
ORDINAL_ONLY_ON_XP = {
    "shlwapi.dll": {"SHCreateMemStream": 12, "IStream_Read": 184, "IStream_Write": 212, "IStream_Reset": 213,
                    "IStream_Size": 214},
}

# The C run-time library's start-up code (the mingw-w64 crt objects linked into every program)
# imports these from msvcrt.dll, which every Windows since NT 4 exports; no public header declares
# them, as no program calls them itself.
MSVCRT_START_UP = {"__getmainargs", "__wgetmainargs", "__initenv", "__winitenv", "__p__acmdln",
                   "__p__wcmdln", "__p__commode", "__p__fmode", "__set_app_type", "__setusermatherr",
                   "_amsg_exit", "_initterm", "_lock", "_unlock", "__lconv_init", "__dllonexit"}

HEADERS = ["windows.h", "shlwapi.h", "objbase.h", "stdio.h", "stdlib.h", "string.h", "wchar.h", "locale.h",
           "signal.h", "setjmp.h", "process.h", "errno.h", "assert.h", "io.h", "malloc.h", "time.h"]


def imports(pe):
    """[(dll in lower case, name or None, ordinal or None)] of the import table."""
    found = []
    for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
        dll = entry.dll.decode().lower()
        for function in entry.imports:
            found.append((dll, function.name.decode() if function.name else None,
                          None if function.name else function.ordinal))
    return found


def undeclared_on_xp(compiler, names):
    """The names that mingw-w64's headers do not declare for Windows XP (a macro counts as declared)."""
    names = sorted(set(names))
    lines = ["#define WINVER 0x0501", "#define _WIN32_WINNT 0x0501"]
    lines += ["#include <%s>" % header for header in HEADERS]
    first = len(lines) + 1
    for index, name in enumerate(names):
        lines.append("#ifndef %s\nvoid *check_%d = (void *)&%s;\n#endif" % (name, index, name))
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "imports.c")
        with open(source, "w") as out:
            out.write("\n".join(lines) + "\n")
        result = subprocess.run([compiler, "-x", "c", "-fsyntax-only", "-fmax-errors=0", source],
                                capture_output=True, text=True)
    # Line first + 3 * i + 1 takes the address of name i.
    missing = set()
    for match in re.finditer(r"imports\.c:(\d+):\d+: error:", result.stderr):
        offset = int(match.group(1)) - first - 1
        if offset >= 0 and offset % 3 == 0 and offset // 3 < len(names):
            missing.add(names[offset // 3])
    if result.returncode != 0 and not missing:
        raise RuntimeError("the headers did not compile:\n" + result.stderr)
    return missing


def check(compiler, path):
    pe = pefile.PE(path)
    failures = []
    header = pe.OPTIONAL_HEADER
    for what, version in (("operating system", (header.MajorOperatingSystemVersion,
                                                 header.MinorOperatingSystemVersion)),
                          ("subsystem", (header.MajorSubsystemVersion, header.MinorSubsystemVersion))):
        if version > XP:
            failures.append("%s version %d.%d is newer than Windows XP's 5.1" % ((what,) + version))
    table = imports(pe)
    missing = undeclared_on_xp(compiler, [name for dll, name, _ in table
                                          if name and not (dll == "msvcrt.dll" and name in MSVCRT_START_UP)])
    for dll, name, ordinal in table:
        if name is None:
            continue  # by ordinal: the ordinals that XP exports are the ones its headers give
        if name in ORDINAL_ONLY_ON_XP.get(dll, {}):
            failures.append("%s!%s is imported by name; Windows XP exports it by ordinal only" % (dll, name))
        elif name in missing:
            failures.append("%s!%s is not declared for Windows XP (WINVER 0x0501)" % (dll, name))
    print("%s: %d imports from %s" % (os.path.basename(path), len(table), sorted({dll for dll, _, _ in table})))
    for failure in failures:
        print("FAIL " + failure)
    return failures


def main(compiler, *paths):
    failed = [failure for path in paths for failure in check(compiler, path)]
    print("%d failed" % len(failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
