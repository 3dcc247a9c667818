#!/usr/bin/env python3
"""Renders one edition's task pictures from their sources into a temporary folder with the
project's renderer and holds each against the committed picture: the same size, palette and
pixels (read back with a GIF reader of its own), and the same bytes.

On this machine the renderer gives the same bytes for the same sources. The bytes do depend on
the versions of Qt, FreeType, HarfBuzz, fontconfig and the fonts, so a difference is reported
with the versions in use beside the ones recorded in tools/render_tasks/README.md, marking each
that differs.

Usage: rendered_pictures_test.py RENDER_TASKS YEAR EDITION_FOLDER README
"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

TASK_COUNT = 20


class GifError(Exception):
    pass


def lzw_decode(data, minimum_code_size, pixel_count):
    """The colour indexes of one image's LZW data (GIF's variable-width codes, LSB first)."""
    clear = 1 << minimum_code_size
    end = clear + 1
    out = bytearray()
    table = [bytes([i]) for i in range(clear)] + [b"", b""]
    code_size = minimum_code_size + 1
    previous = None
    bits = int.from_bytes(data, "little")
    position, total = 0, len(data) * 8
    while position + code_size <= total:
        code = (bits >> position) & ((1 << code_size) - 1)
        position += code_size
        if code == clear:
            table = table[:clear + 2]
            code_size = minimum_code_size + 1
            previous = None
            continue
        if code == end:
            break
        if previous is None:
            if code >= clear:
                raise GifError(f"first code {code} after a clear is not a colour")
            entry = table[code]
        elif code < len(table):
            entry = table[code]
            table.append(previous + entry[:1])
        elif code == len(table):
            entry = previous + previous[:1]
            table.append(entry)
        else:
            raise GifError(f"code {code} past the table's {len(table)} entries")
        out += entry
        previous = entry
        if len(table) == 1 << code_size and code_size < 12:
            code_size += 1
    if len(out) < pixel_count:
        raise GifError(f"{len(out)} pixels decoded, {pixel_count} wanted")
    return bytes(out[:pixel_count])


def deinterlaced(pixels, width, height):
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    order = [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)) for y in range(start, height, step)]
    result = [b""] * height
    for row, y in zip(rows, order):
        result[y] = row
    return b"".join(result)


def decode_gif(data):
    """(width, height, palette as (r, g, b) tuples, pixels as bytes, transparent index or None)
    of the first image of a GIF file."""
    if data[:6] not in (b"GIF87a", b"GIF89a"):
        raise GifError("no GIF signature")
    width, height = int.from_bytes(data[6:8], "little"), int.from_bytes(data[8:10], "little")
    flags = data[10]
    offset = 13
    palette = []
    if flags & 0x80:
        size = 2 << (flags & 7)
        palette = [tuple(data[offset + 3 * i:offset + 3 * i + 3]) for i in range(size)]
        offset += 3 * size
    transparent = None
    while offset < len(data):
        kind = data[offset]
        if kind == 0x21:  # an extension: its label, then sub-blocks
            label = data[offset + 1]
            offset += 2
            if label == 0xF9 and data[offset] == 4 and data[offset + 1] & 1:
                transparent = data[offset + 4]
            while data[offset]:
                offset += data[offset] + 1
            offset += 1
        elif kind == 0x2C:  # the image
            image_width = int.from_bytes(data[offset + 5:offset + 7], "little")
            image_height = int.from_bytes(data[offset + 7:offset + 9], "little")
            image_flags = data[offset + 9]
            offset += 10
            if image_flags & 0x80:
                size = 2 << (image_flags & 7)
                palette = [tuple(data[offset + 3 * i:offset + 3 * i + 3]) for i in range(size)]
                offset += 3 * size
            minimum_code_size = data[offset]
            offset += 1
            chunks = bytearray()
            while data[offset]:
                chunks += data[offset + 1:offset + 1 + data[offset]]
                offset += data[offset] + 1
            pixels = lzw_decode(bytes(chunks), minimum_code_size, image_width * image_height)
            if image_flags & 0x40:
                pixels = deinterlaced(pixels, image_width, image_height)
            if (image_width, image_height) != (width, height):
                raise GifError(f"image {image_width}x{image_height} on a {width}x{height} screen")
            return width, height, palette, pixels, transparent
        else:
            raise GifError(f"unknown block 0x{kind:02X} at byte {offset}")
    raise GifError("no image")


def differences(committed_bytes, rendered_bytes):
    """What differs between two pictures, in words; empty when they are the same."""
    try:
        committed = decode_gif(committed_bytes)
        rendered = decode_gif(rendered_bytes)
    except (GifError, IndexError) as error:
        return [f"cannot be read: {error}"]
    c_width, c_height, c_palette, c_pixels, c_transparent = committed
    r_width, r_height, r_palette, r_pixels, r_transparent = rendered
    found = []
    if (c_width, c_height) != (r_width, r_height):
        return [f"size {r_width}x{r_height} rendered, {c_width}x{c_height} committed"]
    if c_palette != r_palette:
        changed = [i for i in range(max(len(c_palette), len(r_palette)))
                   if c_palette[i:i + 1] != r_palette[i:i + 1]]
        found.append(f"palette: {len(changed)} of {len(c_palette)} entries differ "
                     f"(first at index {changed[0]})")
    if c_transparent != r_transparent:
        found.append(f"transparent index {r_transparent} rendered, {c_transparent} committed")
    colours = lambda palette, pixels: [palette[i] if i < len(palette) else None for i in pixels]
    differing = sum(a != b for a, b in zip(colours(c_palette, c_pixels), colours(r_palette, r_pixels)))
    if differing:
        found.append(f"{differing} of {c_width * c_height} pixels differ in colour")
    if not found and committed_bytes != rendered_bytes:
        found.append("same pixels and palette, different bytes")
    return found


def recorded_versions(readme):
    """The package versions the README records as those that made the committed pictures."""
    text = Path(readme).read_text(encoding="utf-8")
    section = text.split("## The versions that made the committed pictures", 1)
    if len(section) < 2:
        return {}
    table = section[1].split("\n## ", 1)[0]
    return dict(re.findall(r"^\| `([^`]+)` \| `([^`]+)` \|", table, re.M))


def installed_version(package):
    try:
        printed = subprocess.run(["dpkg-query", "-W", "-f=${Version}\\n", package],
                                 capture_output=True, text=True).stdout.split()
    except OSError:
        return "unknown"
    return printed[0] if printed else "not installed"


def version_report(readme):
    recorded = recorded_versions(readme)
    if not recorded:
        return [f"{readme} records no versions"]
    lines = ["versions: package, recorded in the README, in use here"]
    for package, version in recorded.items():
        in_use = installed_version(package)
        mark = "" if in_use == version else "   <-- DIFFERS"
        lines.append(f"  {package}: {version}, {in_use}{mark}")
    return lines


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    renderer, year, edition, readme = sys.argv[1], sys.argv[2], Path(sys.argv[3]), sys.argv[4]
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([renderer, "--edition", year, "--tasks", str(edition / "tasks"), "--out", out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{year}: the renderer failed (status {run.returncode}):\n{run.stderr}")
            return 1
        failures = []
        for number in range(1, TASK_COUNT + 1):
            name = f"a{number:02d}.gif"
            committed, rendered = edition / "pictures" / name, Path(out) / name
            if not committed.is_file() or not rendered.is_file():
                failures.append(f"{year} {name}: {'not committed' if rendered.is_file() else 'not rendered'}")
                continue
            for found in differences(committed.read_bytes(), rendered.read_bytes()):
                failures.append(f"{year} {name}: {found}")
    if failures:
        print("\n".join(failures))
        print(f"{year}: the committed pictures are not what the renderer makes of their sources; "
              "render them again and commit them, or see which version below differs")
        print("\n".join(version_report(readme)))
        return 1
    print(f"{year}: all {TASK_COUNT} pictures are what the renderer makes of their sources, byte for byte")
    return 0


if __name__ == "__main__":
    sys.exit(main())
