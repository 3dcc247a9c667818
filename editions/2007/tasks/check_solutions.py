#!/usr/bin/env python3
"""Runs the checks written in the worked solutions of this folder.

Each aNN.solution.md carries one or more python blocks that recompute the task and assert
why every wrong answer is the result of a typical slip; the blocks leave the number of the
right answer in `answer` as a one-element list. This script runs them and holds that number,
and the solution's closing line "Ответ: N", against the edition's answer key as its tables hold
it. Run from the top of the tree:
    python3 check_solutions.py $(build/tools/render_tasks/answer_key --edition 2007)
"""
import pathlib
import re
import sys

folder = pathlib.Path(__file__).resolve().parent
# The answer key as the edition's tables hold it, task 1 to 20, given on the command line.
if len(sys.argv) != 21 or any(number not in ("1", "2", "3", "4") for number in sys.argv[1:]):
    sys.exit(f"usage: {sys.argv[0]} KEY1 ... KEY20 (the key of the tables: answer_key --edition 2007)")
KEY = tuple(int(number) for number in sys.argv[1:])
failures = 0
for number in range(1, 21):
    path = folder / f"a{number:02d}.solution.md"
    text = path.read_text(encoding="utf-8")
    blocks = re.findall(r"```python\n(.*?)```", text, re.S)
    stated = re.findall(r"^Ответ: ([1-4])\s*$", text, re.M)
    scope = {"__file__": str(path)}
    try:
        for block in blocks:
            exec(compile(block, str(path), "exec"), scope)
        key = KEY[number - 1]
        verdict = "ok" if blocks and stated == [str(key)] and scope.get("answer") == [key] \
            else f"computed {scope.get('answer')}, stated {stated}, key {key}"
    except Exception as error:  # a failed assertion names the slip that no longer fits
        verdict = f"{type(error).__name__}: {error}"
    print(f"A{number}: {verdict}")
    failures += verdict != "ok"
sys.exit(1 if failures else 0)
