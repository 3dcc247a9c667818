#!/usr/bin/env python3
"""The real program under a window manager (openbox) in Xvfb.

A student sees the window active at opening with the focus on «Проверить»: digits typed at once
go nowhere, while the space bar presses «Проверить». The manager offers neither minimise nor
maximise nor resize, the window keeps out of the taskbar, and closing the window through it ends
the program with status 0.

Usage: managed_window_test.py PROGRAM_BINARY PROGRAM_NAME DESCRIBE_LAYOUT_BINARY
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import Shot, check, exit_status, find_window, layout, run, stop, report  # noqa: E402

LIGHT_GREEN = (192, 255, 192)


def main(binary, program, describe):
    rects, _ = layout(describe, program)
    client = rects["Form1"]
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    try:
        time.sleep(1.0)
        process = subprocess.Popen([binary])
        window_id = find_window(program)
        time.sleep(1.0)

        active = run("xprop", "-root", "_NET_ACTIVE_WINDOW")
        check(int(active.split("#")[-1].strip(), 16) == int(window_id), "the window is active at opening")

        props = run("xprop", "-id", window_id)
        state = re.search(r"_NET_WM_STATE\(ATOM\) = (.*)", props)
        check(state is not None and "_NET_WM_STATE_SKIP_TASKBAR" in state.group(1),
              "no taskbar entry under the manager (_NET_WM_STATE_SKIP_TASKBAR)")
        allowed = re.search(r"_NET_WM_ALLOWED_ACTIONS\(ATOM\) = (.*)", props)
        allowed = allowed.group(1) if allowed else ""
        check("_NET_WM_ACTION_CLOSE" in allowed, "the manager offers to close it")
        for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"):
            check(action not in allowed, "the manager does not offer " + action)
        # The frame is asked for without minimise and maximise buttons (Motif hints: functions
        # 0x08 minimise, 0x10 maximise; decorations 0x20 minimise, 0x40 maximise).
        motif = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (.*)", props)
        fields = [int(v, 16) for v in motif.group(1).split(",")] if motif else [0, 0xFF, 0xFF]
        check(fields[0] & 1 and not fields[1] & 0x18, "no minimise or maximise function")
        check(fields[0] & 2 and not fields[2] & 0x60, "no minimise or maximise button")

        info = run("xwininfo", "-id", window_id)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        check((value("Width"), value("Height")) == client[2:], "client area of %dx%d under the manager" % client[2:])

        # Digits typed at once go nowhere; the space bar presses the focused «Проверить».
        subprocess.run(["xdotool", "type", "--delay", "40", "7"], check=True)
        subprocess.run(["xdotool", "key", "space"], check=True)
        time.sleep(0.4)
        subprocess.run(["import", "-window", "root", os.environ.get("SCREENSHOT", "/dev/null")], check=False)
        shot = Shot(window_id, client[2], client[3])
        text_box = shot.pixels(rects["Text1"])
        check(sum(1 for p in text_box if p[1] < 100 and p[0] < 60) == 0, "nothing was typed into the task number")
        errors = shot.pixels(rects["Label4"])
        check(sum(1 for p in errors if sum(p) < 300) > 0, "«Проверить» had the focus: the error count shows 0")

        # The manager's own close key, as a student would close the window.
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        status = exit_status(process)
        check(status == 0, "closing the window ends the program with status 0 (got %s)" % status)
    finally:
        stop(process)
        manager.terminate()
        manager.wait()
    return report()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
