#!/usr/bin/env python3
"""Works out the answer of every task of the 2008 edition independently of its solution file
and checks that exactly one of the four options is right and that it is the option the answer
key names. Run: python3 tools/render_tasks/checks/edition_2008.py"""
import itertools
import pathlib
import re
from fractions import Fraction

KEY = [1, 3, 1, 4, 3, 2, 4, 4, 2, 4, 1, 3, 2, 4, 2, 1, 3, 2, 4, 4]
failures = []


def check(task, options, right_value):
    """options: the four values as shown; exactly the key's one must equal right_value."""
    matches = [i + 1 for i, value in enumerate(options) if value == right_value]
    if matches != [KEY[task - 1]]:
        failures.append(f"A{task}: right {right_value!r}, options {options}, matching {matches}, key {KEY[task - 1]}")


# A1: 8 pages x 40 lines x 64 characters, 16 bits each.
bits = 8 * 40 * 64 * 16
check(1, ["40 Кбайт", "20 Кбайт", "320 Кбайт", "5 Кбайт"], f"{bits // 8 // 1024} Кбайт")

# A2: three flags, each of five colours, repeats allowed, order matters.
check(2, [15, 60, 125, 243], 5 ** 3)

# A3: whole temperatures from -30 to +40, 24 readings a day, fewest equal bits each.
values = 40 - (-30) + 1
bits_each = next(b for b in range(1, 16) if 2 ** b >= values)
assert 24 * bits_each % 8 == 0
check(3, ["21 байт", "24 байта", "168 байт", "18 байт"], f"{24 * bits_each // 8} байт")


# A4: ones in the binary form of 13.625.
def binary(number, places=10):
    whole, fraction = int(number), number - int(number)
    digits = bin(whole)[2:] + ","
    for _ in range(places):
        fraction *= 2
        digits += str(int(fraction))
        fraction -= int(fraction)
    return digits.rstrip("0")


assert binary(13.625) == "1101,101"
check(4, [3, 2, 8, 5], binary(13.625).count("1"))

# A5: 1011011 (base 2) + 35 (base 8), in base 16.
check(5, ["7E", "120", "78", "87"], format(int("1011011", 2) + int("35", 8), "X"))

# A6: assignments with div and mod.
x = 2750
y = x // 100
x = x % 100 + y
y = y * 3 - x // 10
x = (x + y) % 9
check(6, ["x = 16, y = 74", "x = 7, y = 74", "x = 5, y = 0", "x = 3, y = 73"], f"x = {x}, y = {y}")

# A7: a while loop with a branch.
n, s = 1, 0
while n <= 20:
    if n % 3 == 1:
        s += n
    else:
        s -= 1
    n += 2
check(7, [40, 15, 20, 34], s)

# A8: an array filled by a formula, then the sum of its elements greater than 3.
A = {i: i * 3 % 7 for i in range(1, 11)}
check(8, [27, 32, 4, 21], sum(v for v in A.values() if v > 3))

# A9: ((X < 9) -> (X < 7)) and (X > 5).
implies = lambda a, b: (not a) or b
truth9 = [implies(X < 9, X < 7) and X > 5 for X in (5, 6, 7, 8)]
check(9, truth9, True)


# A10: which expression is equivalent to not(A or not B) and C.
def table(formula):
    return [formula(a, b, c) for a, b, c in itertools.product([False, True], repeat=3)]


given10 = table(lambda a, b, c: (not (a or not b)) and c)
options10 = [
    lambda a, b, c: ((not a) or b) and c,
    lambda a, b, c: a and (not b) and c,
    lambda a, b, c: (not a) and (not b) and c,
    lambda a, b, c: (not a) and b and c,
]
check(10, [table(f) == given10 for f in options10], True)

# A11: which formula fits three rows of a truth table.
rows11 = [((0, 0, 1), 1), ((0, 1, 0), 0), ((1, 1, 1), 0)]
options11 = [
    lambda x, y, z: (not x) and ((not y) or z),
    lambda x, y, z: (not x) or ((not y) and z),
    lambda x, y, z: x or ((not y) and z),
    lambda x, y, z: ((not x) and (not y)) or z,
]
check(11, [all(bool(f(*map(bool, r))) == bool(v) for r, v in rows11) for f in options11], True)

# A12: shortest road from A to E.
roads = {("A", "B"): 2, ("A", "C"): 5, ("B", "C"): 2, ("B", "D"): 7, ("C", "D"): 3, ("C", "E"): 8, ("D", "E"): 2}
towns = "ABCDE"
length = {t: float("inf") for t in towns}
length["A"] = 0
for _ in towns:  # Bellman-Ford, small enough
    for (p, q), d in roads.items():
        length[q] = min(length[q], length[p] + d)
        length[p] = min(length[p], length[q] + d)
check(12, [10, 11, 9, 12], length["E"])

# A13: А=10, Б=11, В=00, Г=01; the word ГАБВ in hexadecimal.
codes = {"А": "10", "Б": "11", "В": "00", "Г": "01"}
check(13, ["C6", "6C", "108", "1230"], format(int("".join(codes[c] for c in "ГАБВ"), 2), "X"))

# A14: chain 1 is "А"; chain n is chain n-1, the n-th letter, chain n-1 again. Letter 24 of chain 5.
chain = "А"
for letter in "БВГД":
    chain = chain + letter + chain
check(14, ["А", "Б", "В", "Г"], chain[24 - 1])


# A15: which mask picks exactly mars.doc, mast.dot and mark.doc from the folder.
def mask_regex(mask):
    return re.compile("^" + "".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in mask) + "$")


folder15 = ["mars.doc", "marsh.docx", "smart.doc", "mast.dot", "mart.do", "mark.doc", "amars.doc", "mars1.dot"]
wanted15 = {"mars.doc", "mast.dot", "mark.doc"}
masks15 = ["ma*.do?", "ma??.do?", "*ma?*.doc", "ma?*.d*"]
check(15, [{f for f in folder15 if mask_regex(m).match(f)} == wanted15 for m in masks15], True)

# A16: (Пол = «ж» ИЛИ Класс = 11) И Информатика >= 80.
pupils = [
    ("Аксёнова", "ж", 10, 74, 80), ("Белов", "м", 11, 68, 91), ("Васильев", "м", 9, 85, 78),
    ("Громова", "ж", 11, 90, 65), ("Дьячков", "м", 10, 77, 80), ("Егорова", "ж", 9, 62, 88),
    ("Жуков", "м", 11, 93, 79), ("Зайцева", "ж", 10, 81, 72), ("Ильин", "м", 9, 70, 95),
    ("Кузнецова", "ж", 11, 55, 83), ("Лаптев", "м", 10, 88, 69), ("Морозова", "ж", 9, 79, 80),
    ("Новиков", "м", 11, 84, 86), ("Орлова", "ж", 10, 71, 77), ("Панин", "м", 9, 90, 99),
]
count16 = sum(1 for _, sex, form, _, inf in pupils if (sex == "ж" or form == 11) and inf >= 80)
check(16, [6, 4, 9, 1], count16)
slips16 = {
    "strict": sum(1 for _, s, f, _, i in pupils if (s == "ж" or f == 11) and i > 80),
    "priority": sum(1 for _, s, f, _, i in pupils if s == "ж" or (f == 11 and i >= 80)),
    "and": sum(1 for _, s, f, _, i in pupils if s == "ж" and f == 11 and i >= 80),
}
assert slips16 == {"strict": 4, "priority": 9, "and": 1}, slips16

# A17: #FFFF00 is red and green at full strength, no blue.
colour = "FFFF00"
rgb17 = tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))
names17 = {(255, 0, 0): "красный", (0, 255, 255): "голубой", (255, 255, 0): "жёлтый", (0, 255, 0): "зелёный"}
check(17, ["красный", "голубой", "жёлтый", "зелёный"], names17[rgb17])

# A18: C2 holds =$A2+B$1*2, copied into D3 it becomes =$A3+C$1*2.
cells = {"A1": 2, "B1": 5, "C1": 3, "D1": 4, "A2": 6, "B2": 1, "A3": 7, "B3": 8}
check(18, [16, 13, 17, 12], cells["A3"] + cells["C1"] * 2)

# A19: totals of both forms per club; the charts show the shares (informatics, chess, drawing).
form_a, form_b = (7, 3, 2), (5, 1, 6)
totals = tuple(a + b for a, b in zip(form_a, form_b))
charts19 = [(7, 3, 2), (5, 1, 6), (12, 8, 4), (12, 4, 8)]
shares = lambda counts: tuple(Fraction(v, sum(counts)) for v in counts)
check(19, [shares(c) == shares(totals) for c in charts19], True)

# A20: the robot's program RULD in the maze of a20-maze.svg.
SIZE = 6
# Walls between neighbouring cells (column, row), both 0 to 5 from the top left, read from the
# figure itself so that the check sees the maze the student sees.
svg = (pathlib.Path(__file__).resolve().parents[3] / "editions/2008/tasks/a20-maze.svg").read_text(encoding="utf-8")
lines = [tuple(int(v) for v in m) for m in
         re.findall(r'<line class="wall" x1="(\d+)" y1="(\d+)" x2="(\d+)" y2="(\d+)"', svg)]
left = min(min(l[0], l[2]) for l in lines)
top = min(min(l[1], l[3]) for l in lines)
cell = (max(max(l[0], l[2]) for l in lines) - left) // SIZE
WALLS = set()
for x1, y1, x2, y2 in lines:
    if x1 == x2:  # a vertical wall: between columns c - 1 and c
        c, r = (x1 - left) // cell, (min(y1, y2) - top) // cell
        if 0 < c < SIZE:
            WALLS.add(frozenset({(c - 1, r), (c, r)}))
    else:  # a horizontal wall: between rows r - 1 and r
        c, r = (min(x1, x2) - left) // cell, (y1 - top) // cell
        if 0 < r < SIZE:
            WALLS.add(frozenset({(c, r - 1), (c, r)}))


def robot(start, order="RULD"):
    steps = {"R": (1, 0), "U": (0, -1), "L": (-1, 0), "D": (0, 1)}
    x, y = start
    for move in order:
        dx, dy = steps[move]
        while 0 <= x + dx < SIZE and 0 <= y + dy < SIZE and frozenset({(x, y), (x + dx, y + dy)}) not in WALLS:
            x, y = x + dx, y + dy
    return x, y


home = [(x, y) for y in range(SIZE) for x in range(SIZE) if robot((x, y)) == (x, y)]
check(20, [1, 2, 4, 3], len(home))
print("A20 cells:", ["ABCDEF"[x] + str(SIZE - y) for x, y in home], "inner walls:", len(WALLS))

if failures:
    print("\n".join(failures))
    raise SystemExit(1)
print("all 20 answers agree with the key")
