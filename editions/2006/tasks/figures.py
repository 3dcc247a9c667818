#!/usr/bin/env python3
"""Writes the SVG figures of the 2006 tasks (the charts of A19 and the maze of A20).

The data the figures show is defined here once; check_answers.py imports it to work the
answers out from the same numbers the student sees.
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
FONT = 'font-family="DejaVu Sans"'

# A19: the bars of each offered chart, in the order A2, B2, C2, D2.
A19_CHART_BARS = {
    1: (2, 1, 3, 2),
    2: (4, 2, 6, 1),
    3: (6, 2, 6, 1),
    4: (4, 2, 5, 1),
}
A19_WIDTH, A19_HEIGHT = 128, 124

# A20: a 6 by 6 maze, columns A..F from left to right, rows 1..6 from bottom to top.
# Each inner wall lies between two neighbouring cells.
A20_SIZE = 6
A20_WALLS = (
    ("A1", "B1"), ("A2", "B2"), ("A4", "A5"), ("B1", "C1"), ("B4", "B5"), ("C1", "C2"),
    ("C1", "D1"), ("C3", "D3"), ("D1", "E1"), ("D2", "D3"), ("E3", "E4"), ("F2", "F3"),
)
A20_CELL = 40
A20_LABEL = 22


def cell_xy(name):
    return "ABCDEF".index(name[0]), int(name[1:]) - 1


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'<rect x="0" y="0" width="{width}" height="{height}" fill="#ffffff"/>\n'
            f'{body}</svg>\n')


def chart(bars):
    left, right, top, bottom = 26, A19_WIDTH - 4, 8, A19_HEIGHT - 22
    unit = (bottom - top) / 6
    parts = []
    for value in range(7):
        y = bottom - value * unit
        colour = "#000000" if value == 0 else "#b0b0b0"
        parts.append(f'<line x1="{left}" y1="{y:.1f}" x2="{right}" y2="{y:.1f}" '
                     f'stroke="{colour}" stroke-width="1"/>')
        if value % 2 == 0:
            parts.append(f'<text x="{left - 5}" y="{y + 5:.1f}" {FONT} font-size="13" '
                         f'text-anchor="end" fill="#000000">{value}</text>')
    parts.append(f'<line x1="{left}" y1="{top}" x2="{left}" y2="{bottom}" stroke="#000000" '
                 f'stroke-width="1"/>')
    slot = (right - left) / len(bars)
    for index, (value, name) in enumerate(zip(bars, ("A2", "B2", "C2", "D2"))):
        x = left + index * slot + slot * 0.2
        height = value * unit
        parts.append(f'<rect x="{x:.1f}" y="{bottom - height:.1f}" width="{slot * 0.6:.1f}" '
                     f'height="{height:.1f}" fill="#5a78b4" stroke="#000000" stroke-width="1"/>')
        parts.append(f'<text x="{x + slot * 0.3:.1f}" y="{A19_HEIGHT - 5}" {FONT} font-size="13" '
                     f'text-anchor="middle" fill="#000000">{name}</text>')
    return svg(A19_WIDTH, A19_HEIGHT, "\n".join(parts) + "\n")


def maze():
    cell, label, size = A20_CELL, A20_LABEL, A20_SIZE
    side = cell * size
    # The outer wall is 4 px thick and centred on the border of the grid: keep 3 px free around it.
    width, height = label + side + 3, 3 + side + label
    x0, y0 = label, 3

    def corner(column, row_from_top):
        return x0 + column * cell, y0 + row_from_top * cell

    parts = []
    for k in range(1, size):
        parts.append(f'<line x1="{x0 + k * cell}" y1="{y0}" x2="{x0 + k * cell}" y2="{y0 + side}" '
                     f'stroke="#a0a0a0" stroke-width="1"/>')
        parts.append(f'<line x1="{x0}" y1="{y0 + k * cell}" x2="{x0 + side}" y2="{y0 + k * cell}" '
                     f'stroke="#a0a0a0" stroke-width="1"/>')
    for first, second in A20_WALLS:
        (c1, r1), (c2, r2) = cell_xy(first), cell_xy(second)
        if r1 == r2:  # side by side: the wall is the vertical line between them
            column = max(c1, c2)
            xa, ya = corner(column, size - 1 - r1)
            xb, yb = xa, ya + cell
        else:  # one above the other: the wall is the horizontal line between them
            row_from_top = size - 1 - max(r1, r2)
            xa, ya = corner(min(c1, c2), row_from_top + 1)
            xb, yb = xa + cell, ya
        parts.append(f'<line x1="{xa}" y1="{ya}" x2="{xb}" y2="{yb}" stroke="#000000" '
                     f'stroke-width="4" stroke-linecap="square"/>')
    parts.append(f'<rect x="{x0}" y="{y0}" width="{side}" height="{side}" fill="none" '
                 f'stroke="#000000" stroke-width="4"/>')
    for k in range(size):
        parts.append(f'<text x="{x0 + k * cell + cell / 2:.0f}" y="{y0 + side + 18}" {FONT} '
                     f'font-size="14" text-anchor="middle" fill="#000000">{"ABCDEF"[k]}</text>')
        parts.append(f'<text x="{label / 2:.0f}" y="{y0 + (size - 1 - k) * cell + cell / 2 + 5:.0f}" '
                     f'{FONT} font-size="14" text-anchor="middle" fill="#000000">{k + 1}</text>')
    return svg(width, height, "\n".join(parts) + "\n")


def main():
    for number, bars in A19_CHART_BARS.items():
        (HERE / f"a19-chart{number}.svg").write_text(chart(bars), encoding="utf-8")
    (HERE / "a20-maze.svg").write_text(maze(), encoding="utf-8")


if __name__ == "__main__":
    main()
