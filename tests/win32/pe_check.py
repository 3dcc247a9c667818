#!/usr/bin/env python3
"""What a program file of the Windows build must be, read with pefile.

A 32-bit (PE32) i386 GUI program, statically linked (it imports only from Windows' own DLLs)
and stripped; its resources: icon image 30001 (48x48, 8 bits per pixel, the bytes of the
window's icon), icon group 1 whose only entry is that image, and a version record for US
English in Unicode with the program's names.

Usage: pe_check.py PROGRAM.exe PROGRAM_NAME ICON.ico
"""
import struct
import sys

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
# What a program may import: Windows itself, no DLL of the toolchain.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "shlwapi.dll", "msimg32.dll",
               "ole32.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll"}

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def resources(pe, type_id):
    """{resource id: [(language, bytes)]} of one resource type."""
    found = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for entry in kind.directory.entries:
            found[entry.id] = [(language.id, pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size))
                               for language in entry.directory.entries]
    return found


def icon_file_image(ico):
    """The first image of an .ico file and its directory entry's first 12 bytes."""
    size, offset = struct.unpack_from("<II", ico, 14)
    return ico[offset:offset + size], ico[6:18]


def file_info(pe):
    return pe.FileInfo[0] if getattr(pe, "FileInfo", None) else []


def strings(pe):
    tables = {}
    for info in file_info(pe):
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
    return tables


def translations(pe):
    found = []
    for info in file_info(pe):
        if info.Key == b"VarFileInfo":
            for var in info.Var:
                found.extend(var.entry.values())
    return found


def main(path, name, icon_path):
    pe = pefile.PE(path)
    check(pe.OPTIONAL_HEADER.Magic == 0x10B, "PE32 (not PE32+)")
    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"], "machine i386")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"], "GUI subsystem")
    imported = {entry.dll.decode().lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])}
    check(imported and imported <= SYSTEM_DLLS, "imports only Windows' own DLLs: %s" % sorted(imported))
    check(pe.FILE_HEADER.PointerToSymbolTable == 0 and pe.FILE_HEADER.NumberOfSymbols == 0, "stripped")

    image, file_entry = icon_file_image(open(icon_path, "rb").read())
    icons = resources(pe, RT_ICON)
    check(list(icons) == [30001] and len(icons[30001]) == 1, "one icon image, 30001: %s" % list(icons))
    if 30001 in icons:
        data = icons[30001][0][1]
        _, width, height, _, bits = struct.unpack_from("<IiiHH", data, 0)
        check((width, height, bits) == (48, 96, 8), "icon 30001 is 48x48 at 8 bits per pixel (%d, %d, %d)"
              % (width, height, bits))
        check(data == image, "icon 30001 is the window's icon")

    groups = resources(pe, RT_GROUP_ICON)
    check(list(groups) == [1] and len(groups[1]) == 1, "one icon group, 1: %s" % list(groups))
    if 1 in groups:
        group = groups[1][0][1]
        reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        check((reserved, kind, count) == (0, 1, 1) and len(group) == 20, "group 1 holds one entry")
        width, height, colours, _, planes, bits, size, image_id = struct.unpack_from("<BBBBHHIH", group, 6)
        check((width, height, bits, image_id) == (48, 48, 8, 30001), "its entry: 48x48, 8 bpp, image 30001")
        check(group[6:18] == file_entry and size == len(image), "its entry matches the icon file's")

    check(list(resources(pe, RT_VERSION)) == [1], "one version record")
    fixed = pe.VS_FIXEDFILEINFO[0] if hasattr(pe, "VS_FIXEDFILEINFO") else None
    check(fixed is not None and (fixed.FileVersionMS, fixed.FileVersionLS) == (0x10000, 0),
          "file version 1.0.0.0")
    check(fixed is not None and (fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x10000, 0),
          "product version 1.0.0.0")
    tables = strings(pe)
    check(list(tables) == ["040904B0"], "one string table, US English in Unicode: %s" % list(tables))
    table = tables.get("040904B0", {})
    expected = {"FileVersion": "1.00", "ProductVersion": "1.00", "InternalName": name,
                "OriginalFilename": name + ".exe"}
    for key, value in expected.items():
        check(table.get(key) == value, "%s is %r (got %r)" % (key, value, table.get(key)))
    for key in ("CompanyName", "ProductName"):
        check(bool(table.get(key)), "%s given (%r)" % (key, table.get(key)))
    check(translations(pe) == ["0x0409 0x04b0"], "translation 0x409, 1200: %s" % translations(pe))

    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
