#!/usr/bin/env python3
"""Runs the checks written in the worked solutions of this folder.

Each aNN.solution.md carries one or more python blocks that recompute the task and assert
why every wrong answer is the result of a typical slip; the blocks leave the number of the
right answer in `answer` as a one-element list. This script runs them and compares that
number with the solution's closing line "Ответ: N" (the renderer compares that line with the
edition's answer key). Usage: python3 check_solutions.py [folder]
"""
import pathlib
import re
import sys

folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent)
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
        verdict = "ok" if blocks and len(stated) == 1 and scope.get("answer") == [int(stated[0])] \
            else f"computed {scope.get('answer')}, stated {stated}"
    except Exception as error:  # a failed assertion names the slip that no longer fits
        verdict = f"{type(error).__name__}: {error}"
    print(f"A{number}: {verdict}")
    failures += verdict != "ok"
sys.exit(1 if failures else 0)
