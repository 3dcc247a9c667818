#!/usr/bin/env python3
"""Draws the programs' icon and writes it as a Windows .ico file: one image of 48 by 48 pixels
with 256 colours (8 bits a pixel, a 256-entry palette, XOR and AND masks).

The picture: a green exam sheet with a white tick, on a transparent ground.
Usage: make_icon.py OUTPUT.ico
"""
import struct
import sys

SIZE = 48
SAMPLES = 4  # supersampling per axis for smooth edges


def palette():
    """A 6x6x6 colour cube followed by 40 greys: 256 entries."""
    levels = [0, 51, 102, 153, 204, 255]
    colours = [(r, g, b) for r in levels for g in levels for b in levels]
    colours += [(round(i * 255 / 39),) * 3 for i in range(40)]
    return colours


def inside_sheet(x, y):
    """A rounded square from 4 to 44 with corner radius 7."""
    lo, hi, r = 4.0, 44.0, 7.0
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi


def on_tick(x, y):
    """Two thick strokes: (13,25)-(21,33) and (21,33)-(36,15)."""
    def near(ax, ay, bx, by, width):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= width * width
    return near(13, 25, 21, 33, 3.2) or near(21, 33, 36, 15, 3.2)


def pixel(px, py):
    """Average colour and coverage of one pixel."""
    total = [0.0, 0.0, 0.0]
    covered = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            if not inside_sheet(x, y):
                continue
            covered += 1
            colour = (255, 255, 255) if on_tick(x, y) else (0, 160, 0)
            for i in range(3):
                total[i] += colour[i]
    if covered == 0:
        return None
    return tuple(t / covered for t in total), covered / (SAMPLES * SAMPLES)


def nearest(colours, rgb):
    return min(range(len(colours)),
               key=lambda i: sum((colours[i][c] - rgb[c]) ** 2 for c in range(3)))


def main(path):
    colours = palette()
    xor_rows, and_rows = [], []
    for y in range(SIZE):
        row, mask_bits = bytearray(), []
        for x in range(SIZE):
            p = pixel(x, y)
            if p is None or p[1] < 0.5:
                row.append(0)
                mask_bits.append(1)
            else:
                row.append(nearest(colours, p[0]))
                mask_bits.append(0)
        xor_rows.append(bytes(row))
        mask = bytearray()
        for i in range(0, SIZE, 8):
            byte = 0
            for bit in mask_bits[i:i + 8]:
                byte = (byte << 1) | bit
            mask.append(byte)
        mask += b"\0" * ((-len(mask)) % 4)  # rows of the mask are padded to 32 bits
        and_rows.append(bytes(mask))
    # Bitmaps are stored bottom-up.
    xor = b"".join(reversed(xor_rows))
    and_mask = b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 8, 0, len(xor) + len(and_mask), 0, 0, 256, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in colours)
    image = header + pal + xor + and_mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    with open(path, "wb") as out:
        out.write(icondir + entry + image)


if __name__ == "__main__":
    main(sys.argv[1])
