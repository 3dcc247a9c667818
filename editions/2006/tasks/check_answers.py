#!/usr/bin/env python3
"""Works out the answer of every 2006 task from its own data and holds it against the
edition's key.

For each task it reads the four offered answers from aNN.html, decides for each of them
whether it is right, and fails unless exactly one is right and that one is the key's. It also
checks that the solution's "Ответ: N" line agrees. Run from the top of the tree:
    python3 check_answers.py $(build/tools/render_tasks/answer_key --edition 2006)
"""

import fnmatch
import html
import re
import sys
from itertools import product
from pathlib import Path

import figures

HERE = Path(__file__).resolve().parent
# The answer key as the edition's tables hold it, task 1 to 20, given on the command line.
if len(sys.argv) != 21 or any(number not in ("1", "2", "3", "4") for number in sys.argv[1:]):
    sys.exit(f"usage: {sys.argv[0]} KEY1 ... KEY20 (the key of the tables: answer_key --edition 2006)")
KEY = tuple(int(number) for number in sys.argv[1:])


def offered_answers(number):
    """The four answers of task `number` as plain text, keyed by their numbers 1..4."""
    source = (HERE / f"a{number:02d}.html").read_text(encoding="utf-8")
    answers_table = source[source.index('<table class="answers">'):]
    cells = re.findall(r"<td>(.*?)</td>", answers_table, re.S)
    answers = {}
    for cell in cells:
        text = re.sub(r"<sub>(.*?)</sub>", r"_\1", cell)
        text = re.sub(r"<img src=\"([^\"]+)\"[^>]*>", r"\1", text)
        text = html.unescape(re.sub(r"<[^>]+>", " ", text))
        match = re.match(r"\s*([1-4])\)\s*(.*?)\s*$", text, re.S)
        answers[int(match.group(1))] = match.group(2)
    assert sorted(answers) == [1, 2, 3, 4], f"task {number}: answers {sorted(answers)}"
    return answers


def grid_rows(number):
    """The rows (inner HTML of each <tr>) of the first data table of task `number`."""
    source = (HERE / f"a{number:02d}.html").read_text(encoding="utf-8")
    table = source[source.index('<table class="grid"'):source.index("</table>")]
    return re.findall(r"<tr>(.*?)</tr>", table)


def equals(value):
    return lambda answer: answer == value


def implies(a, b):
    return (not a) or b


# Each entry: task number -> predicate telling a right answer (text as offered) from a wrong one.

def a01():
    characters = 12 * 32 * 64
    kbytes = characters * 16 / 8 / 1024
    return equals(f"{kbytes:g} Кбайт")


def a02():
    count = 3 ** 4  # each of 4 lamps: red, green or dark; all dark counts too
    return equals(str(count))


def a03():
    bits = (64).bit_length() - 1  # 2**bits == 64 equally likely numbers
    assert 2 ** bits == 64
    return lambda answer: answer.split()[0] == str(bits)


def a04():
    return equals(str(bin(173).count("1")))


def a05():
    total = int("1011011", 2) + int("57", 8)
    return equals(f"{total:X}_16")


def a06():
    a, b = 7, 3
    a = a * b - 5
    b = a // b + a % b
    a = a - 2 * b
    return equals(f"a = {a}, b = {b}")


def a07():
    a, b = 1, 0
    while a < 50:
        b += a
        a *= 3
    return equals(str(b))


def a08():
    array = {i: i * i for i in range(1, 9)}
    for i in range(2, 9):
        array[i] = array[i] - array[i - 1]
    return equals(str(array[8]))


def a09():
    return lambda answer: (not (int(answer) >= 10)) and implies(int(answer) < 7, int(answer) > 8)


def logic_formula(text):
    """A Python function of the variables named in `text`, a formula written with ¬ ∧ ∨ →."""
    expression = text.replace("¬", " not ").replace("∧", " and ").replace("∨", " or ")
    # The formulas offered use → only at the top level: X → (...)
    if "→" in expression:
        left, right = expression.split("→")
        expression = f"(not ({left})) or ({right})"
    names = sorted(set(re.findall(r"\b[A-Z]\b", text)))
    return names, eval(f"lambda {', '.join(names)}: bool({expression})")


def a10():
    def given(a, b):
        return (not (a and not b)) and a

    def right(answer):
        names, formula = logic_formula(answer)
        assert names in (["A", "B"], ["A"], ["B"]), names
        return all(formula(**{n: v[n] for n in names}) == given(v["A"], v["B"])
                   for v in ({"A": a, "B": b} for a, b in product((False, True), repeat=2)))
    return right


def a11():
    rows = [((1, 0, 1), 0), ((0, 1, 1), 1), ((1, 1, 0), 1)]

    def right(answer):
        names, formula = logic_formula(answer)
        assert names == ["X", "Y", "Z"], names
        return all(formula(bool(x), bool(y), bool(z)) == bool(f) for (x, y, z), f in rows)
    return right


def a12():
    lines = grid_rows(12)
    towns = re.findall(r"<th[^>]*>(.*?)</th>", lines[0])[1:]
    roads = {}
    for line in lines[1:]:
        town = re.findall(r"<th>(.*?)</th>", line)[0]
        lengths = re.findall(r"<td[^>]*>(.*?)</td>", line)
        roads[town] = {towns[i]: int(v) for i, v in enumerate(lengths) if v}
    for a in towns:  # a road has one length whichever way it is read
        for b, length in roads[a].items():
            assert roads[b][a] == length
    best = {town: float("inf") for town in towns}
    best["А"] = 0
    unsettled = set(towns)
    while unsettled:
        town = min(unsettled, key=best.get)
        unsettled.remove(town)
        for other, length in roads[town].items():
            best[other] = min(best[other], best[town] + length)
    return equals(str(best["Е"]))


def a13():
    codes = {"К": "010", "Л": "000", "Е": "011", "О": "111", "С": "110", "Т": "101"}
    bits = "".join(codes[letter] for letter in "КОТ")
    return equals(f"{int(bits, 2):X}")


def a14():
    chain = "1"
    for number in range(2, 7):
        chain = chain + str(number) + chain
    return equals(str(chain.count("1")))


def a15():
    mask = "?r*n.t?t"
    return lambda answer: fnmatch.fnmatchcase(answer, mask)


def a16():
    records = [re.findall(r"<td[^>]*>(.*?)</td>", line) for line in grid_rows(16)[1:]]
    count = sum(1 for _name, sex, _year, algebra, informatics in records
                if sex == "м" or int(informatics) > int(algebra))
    return equals(str(count))


def a17():
    names = {(0, 0, 0): "чёрный", (255, 255, 255): "белый", (255, 0, 0): "красный",
             (0, 255, 0): "зелёный", (0, 0, 255): "синий", (255, 255, 0): "жёлтый",
             (0, 255, 255): "голубой", (255, 0, 255): "пурпурный"}
    code = "00FFFF"
    return equals(names[tuple(int(code[i:i + 2], 16) for i in (0, 2, 4))])


def a18():
    a1 = 6
    b1 = a1 * 2
    c1 = b1 - a1
    return equals(f"{(a1 + b1 + c1) / 3:g}")


def a19():
    a1, b1, c1, d1 = 2, 1, 3, 2
    values = (a1 + b1 * 2, c1 - b1, a1 * c1, c1 - a1)
    return lambda answer: figures.A19_CHART_BARS[int(answer[len("a19-chart"):-len(".svg")])] == values


def a20():
    size = figures.A20_SIZE
    walls = {frozenset((figures.cell_xy(a), figures.cell_xy(b))) for a, b in figures.A20_WALLS}
    steps = {"вверх": (0, 1), "вниз": (0, -1), "влево": (-1, 0), "вправо": (1, 0)}

    def free(cell, command):
        x, y = cell
        target = (x + steps[command][0], y + steps[command][1])
        inside = 0 <= target[0] < size and 0 <= target[1] < size
        return inside and frozenset((cell, target)) not in walls, target

    cell = figures.cell_xy("C2")
    for command in ("вверх", "вправо", "вниз", "влево"):
        while True:
            can, target = free(cell, command)
            if not can:
                break
            cell = target
    return equals(f"{'ABCDEF'[cell[0]]}{cell[1] + 1}")


def main():
    failures = 0
    for number in range(1, 21):
        right = globals()[f"a{number:02d}"]()
        answers = offered_answers(number)
        right_numbers = [n for n, text in answers.items() if right(text)]
        solution = (HERE / f"a{number:02d}.solution.md").read_text(encoding="utf-8")
        stated = re.findall(r"^Ответ: ([1-4])\s*$", solution, re.M)
        problems = []
        if right_numbers != [KEY[number - 1]]:
            problems.append(f"right answers {right_numbers}, key {KEY[number - 1]}")
        if stated != [str(KEY[number - 1])]:
            problems.append(f"solution says {stated}")
        status = "ok" if not problems else "FAIL: " + "; ".join(problems)
        print(f"A{number}: {answers[KEY[number - 1]]!r} {status}")
        failures += bool(problems)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
