#!/usr/bin/env python3
"""Works out the answer of every 2008 task again from the task's own data and holds it against
the edition's key.

For each task it reads the four offered answers from aNN.html (and, for the charts and the maze,
the figures themselves), decides for each whether it is right, and fails unless exactly one is
right and that one is the key's. It also checks that the solution's line "Ответ: N" agrees.
Run from the top of the tree:
    python3 check_answers.py $(build/tools/render_tasks/answer_key --edition 2008)
"""

import html
import itertools
import math
import re
import sys
from fractions import Fraction
from pathlib import Path

HERE = Path(__file__).resolve().parent
# The answer key as the edition's tables hold it, task 1 to 20, given on the command line.
if len(sys.argv) != 21 or any(number not in ("1", "2", "3", "4") for number in sys.argv[1:]):
    sys.exit(f"usage: {sys.argv[0]} KEY1 ... KEY20 (the key of the tables: answer_key --edition 2008)")
KEY = tuple(int(number) for number in sys.argv[1:])


def source(number):
    return (HERE / f"a{number:02d}.html").read_text(encoding="utf-8")


def plain(fragment):
    """Text of an HTML fragment: subscripts as _N, tags dropped, entities and spaces resolved."""
    fragment = re.sub(r"<sub>(.*?)</sub>", r"_\1", fragment)
    fragment = re.sub(r"<img src=\"([^\"]+)\"[^>]*>", r"[\1]", fragment)
    fragment = re.sub(r"<[^>]+>", "", fragment)
    return " ".join(html.unescape(fragment).replace("\xa0", " ").split())


def offered(number):
    """The four offered answers of task `number`, keyed by their numbers 1..4."""
    text = source(number)
    cells = re.findall(r'<td>(\d\) .*?)</td>', text, re.S) + re.findall(
        r'<p class="answer">(.*?)</p>', text, re.S)
    answers = {}
    for cell in cells:
        number_text, _, answer = plain(cell).partition(") ")
        answers[int(number_text)] = answer
    assert sorted(answers) == [1, 2, 3, 4], f"A{number}: answers {sorted(answers)}"
    return answers


failures = []


def judge(number, is_right):
    """is_right(answer text) -> bool, for each of the four offered answers."""
    answers = offered(number)
    right = [n for n, answer in answers.items() if is_right(answer)]
    if right != [KEY[number - 1]]:
        failures.append(f"A{number}: right options {right}, key {KEY[number - 1]}, offered {answers}")
    solution = (HERE / f"a{number:02d}.solution.md").read_text(encoding="utf-8")
    stated = re.findall(r"^Ответ: (\d)\s*$", solution, re.M)
    if stated != [str(KEY[number - 1])]:
        failures.append(f"A{number}: the solution answers {stated}, the key {KEY[number - 1]}")


def equals(value):
    return lambda answer: answer == str(value)


# A1: 8 pages of 40 lines of 64 characters, 16 bits a character.
judge(1, equals(f"{8 * 40 * 64 * 16 // 8 // 1024} Кбайт"))

# A2: three flags of five colours, repeats allowed, order matters.
judge(2, equals(5 ** 3))

# A3: whole temperatures from -30 to +40, the fewest equal number of bits each, 24 readings.
values = 40 - (-30) + 1
bits_each = math.ceil(math.log2(values))
assert 24 * bits_each % 8 == 0
judge(3, lambda answer: answer.split()[0] == str(24 * bits_each // 8) and answer.split()[1].startswith("байт"))


# A4: ones in the binary form of 13.625.
def binary(number, places=12):
    whole, fraction = int(number), Fraction(number) - int(number)
    digits = bin(whole)[2:] + ","
    for _ in range(places):
        fraction *= 2
        digits += str(int(fraction))
        fraction -= int(fraction)
    return digits.rstrip("0")


assert binary(Fraction(13625, 1000)) == "1101,101"
judge(4, equals(binary(Fraction(13625, 1000)).count("1")))

# A5: 1011011 in base 2 plus 35 in base 8, written in base 16.
judge(5, equals(format(int("1011011", 2) + int("35", 8), "X") + "_16"))

# A6: the flowchart's assignments, read from the figure.
flowchart = (HERE / "a06-flowchart.svg").read_text(encoding="utf-8")
steps = [html.unescape(s) for s in re.findall(r">([xy] := [^<]+)<", flowchart)]
variables = {}
for step in steps:
    name, expression = step.split(" := ")
    expression = expression.replace("−", "-").replace(" div ", " // ").replace(" mod ", " % ")
    variables[name] = eval(expression, {}, dict(variables))
assert len(steps) == 5, steps
judge(6, equals(f"x = {variables['x']}, y = {variables['y']}"))

# A7: the loop with a branch.
n, s = 1, 0
while n <= 20:
    s = s + n if n % 3 == 1 else s - 1
    n += 2
judge(7, equals(s))

# A8: the array and the sum of its elements greater than 3.
A = [i * 3 % 7 for i in range(1, 11)]
judge(8, equals(sum(v for v in A if v > 3)))


# Logic: formulas as written in the tasks, turned into Python.
def formula(text):
    text = text.replace("¬", " not ").replace("∧", " and ").replace("∨", " or ")
    return lambda **values: eval(text, {}, values)


def implies(a, b):
    return (not a) or b


# A9: ((X < 9) -> (X < 7)) and (X > 5).
assert "((X &lt; 9) → (X &lt; 7)) ∧ (X &gt; 5)" in source(9)
judge(9, lambda answer: implies(int(answer) < 9, int(answer) < 7) and int(answer) > 5)

# A10: equivalent to not(A or not B) and C on all eight rows.
assert "¬(A ∨ ¬B) ∧ C" in source(10)
given = formula("¬(A ∨ ¬B) ∧ C")
rows = list(itertools.product([False, True], repeat=3))
judge(10, lambda answer: all(bool(formula(answer)(A=a, B=b, C=c)) == bool(given(A=a, B=b, C=c))
                             for a, b, c in rows))

# A11: the formula that fits the rows of the truth-table fragment, read from the task.
table11 = source(11)
rows11 = [tuple(int(v) for v in re.findall(r">([01])<", row))
          for row in re.findall(r"<tr><td.*?</tr>", table11)]
assert len(rows11) == 3 and all(len(r) == 4 for r in rows11), rows11
judge(11, lambda answer: all(bool(formula(answer)(X=x, Y=y, Z=z)) == bool(f) for x, y, z, f in rows11))

# A12: the shortest road from A to E, the roads read from the task's table.
table12 = source(12)
towns = "ABCDE"
road_rows = re.findall(r"<tr><th>([A-E])</th>(.*?)</tr>", table12)
roads = {}
for town, cells in road_rows:
    for other, cell in zip(towns, re.findall(r"<td[^>]*>(.*?)</td>", cells)):
        if cell:
            roads[(town, other)] = int(cell)
assert all(roads[(p, q)] == roads[(q, p)] for p, q in roads), "the table is symmetric"
distance = {t: math.inf for t in towns}
distance["A"] = 0
for _ in towns:
    for (p, q), d in roads.items():
        distance[q] = min(distance[q], distance[p] + d)
judge(12, equals(distance["E"]))

# A13: the codes and the word read from the task.
text13 = plain(source(13))
codes = dict(re.findall(r"([АБВГ]) — ([01]{2})", text13))
assert len(codes) == 4 and "ГАБВ" in text13
judge(13, equals(format(int("".join(codes[c] for c in "ГАБВ"), 2), "X")))

# A14: chain n is chain n - 1, the n-th letter, chain n - 1 again; letter 24 of chain 5.
chain = "А"
for letter in "БВГД":
    chain = chain + letter + chain
assert plain(source(14)).count("А АБА АБАВАБА") == 1
judge(14, equals(chain[24 - 1]))


# A15: the mask that picks exactly the three files from the folder, both read from the task.
def mask_matches(mask, name):
    pattern = "".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in mask)
    return re.fullmatch(pattern, name) is not None


text15 = source(15)
folder = re.findall(r'<td class="code">(.*?)</td>', text15)
wanted = set(re.findall(r"<code>([^<]+)</code>", text15.split("ровно три файла")[1].split("</p>")[0]))
assert len(folder) == 8 and len(wanted) == 3 and wanted <= set(folder)
judge(15, lambda mask: {f for f in folder if mask_matches(mask, f)} == wanted)

# A16: (Пол = «ж» ИЛИ Класс = 11) И Информатика >= 80 over the records of the task.
assert "(Пол = «ж» ИЛИ Класс = 11) И Информатика ≥ 80" in source(16)
records = [[plain(c) for c in re.findall(r"<td[^>]*>(.*?)</td>", row)]
           for row in re.findall(r"<tr><td>.*?</tr>", source(16))]
records = [r for r in records if len(r) == 5]
assert len(records) == 15
judge(16, equals(sum(1 for _, sex, form, _, inf in records
                     if (sex == "ж" or form == "11") and int(inf) >= 80)))

# A17: #FFFF00: red and green at full strength, no blue.
code17 = re.search(r'bgcolor="#([0-9A-F]{6})"&gt;', source(17)).group(1)
red, green, blue = (int(code17[i:i + 2], 16) for i in (0, 2, 4))
colour_names = {(255, 0, 0): "красный", (0, 255, 255): "голубой", (255, 255, 0): "жёлтый",
                (0, 255, 0): "зелёный"}
judge(17, equals(colour_names[(red, green, blue)]))

# A18: =$A2+B$1*2 copied from C2 into D3 reads =$A3+C$1*2; the cells read from the task.
grid18 = {}
for row, cells in re.findall(r"<tr><th>(\d)</th>(.*?)</tr>", source(18)):
    for column, cell in zip("ABCD", re.findall(r"<td[^>]*>(.*?)</td>", cells)):
        grid18[column + row] = plain(cell)
assert grid18["C2"] == "=$A2+B$1*2"
judge(18, equals(int(grid18["A3"]) + int(grid18["C1"]) * 2))


# A19: the pie whose sectors, measured on the figure, have the shares of the clubs' totals.
def sector_shares(svg_name):
    svg = (HERE / svg_name).read_text(encoding="utf-8")
    shares = []
    for cx, cy, x0, y0, large, x1, y1 in re.findall(
            r'M ([\d.]+) ([\d.]+) L ([\d.]+) ([\d.]+) A [\d.]+ [\d.]+ 0 ([01]) 1 ([\d.]+) ([\d.]+) Z', svg):
        cx, cy, x0, y0, x1, y1 = map(float, (cx, cy, x0, y0, x1, y1))
        start = math.atan2(x0 - cx, cy - y0)
        end = math.atan2(x1 - cx, cy - y1)
        span = (end - start) % (2 * math.pi)
        if large == "1" and span < math.pi:
            span += 2 * math.pi
        shares.append(span / (2 * math.pi))
    return shares


forms = [[int(plain(c)) for c in re.findall(r'<td align="center">(\d+)</td>', row)]
         for row in re.findall(r"<tr><td>9 «[АБ]»</td>.*?</tr>", source(19))]
assert len(forms) == 2
totals = [a + b for a, b in zip(*forms)]
target = [t / sum(totals) for t in totals]
judge(19, lambda answer: all(abs(a - b) < 1e-3 for a, b in
                             zip(sector_shares(answer.strip("[]")), target)))

# A20: the robot's program run on the walls of the maze figure.
SIZE = 6
maze = (HERE / "a20-maze.svg").read_text(encoding="utf-8")
lines = [tuple(int(v) for v in m) for m in
         re.findall(r'<line class="wall" x1="(\d+)" y1="(\d+)" x2="(\d+)" y2="(\d+)"', maze)]
left = min(min(l[0], l[2]) for l in lines)
top = min(min(l[1], l[3]) for l in lines)
cell = (max(max(l[0], l[2]) for l in lines) - left) // SIZE
walls = set()
for x1, y1, x2, y2 in lines:
    if x1 == x2:  # a vertical wall: between columns c - 1 and c
        c, r = (x1 - left) // cell, (min(y1, y2) - top) // cell
        if 0 < c < SIZE:
            walls.add(frozenset({(c - 1, r), (c, r)}))
    else:  # a horizontal wall: between rows r - 1 and r
        c, r = (min(x1, x2) - left) // cell, (y1 - top) // cell
        if 0 < r < SIZE:
            walls.add(frozenset({(c, r - 1), (c, r)}))

program = re.findall(r"&lt;(справа|сверху|слева|снизу) свободно&gt;", source(20))
moves = {"справа": (1, 0), "сверху": (0, -1), "слева": (-1, 0), "снизу": (0, 1)}
assert program == ["справа", "сверху", "слева", "снизу"], program


def robot(x, y):
    for side in program:
        dx, dy = moves[side]
        while 0 <= x + dx < SIZE and 0 <= y + dy < SIZE and frozenset({(x, y), (x + dx, y + dy)}) not in walls:
            x, y = x + dx, y + dy
    return x, y


home = [(x, y) for y in range(SIZE) for x in range(SIZE) if robot(x, y) == (x, y)]
assert sorted("ABCDEF"[x] + str(SIZE - y) for x, y in home) == ["B1", "E3", "F4"], home
judge(20, equals(len(home)))

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("2008: every answer agrees with the key")
