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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_window_test import (Shot, check, drawn, exit_status, find_window, layout, run, shot_when,  # noqa: E402
                              stop, report, wait_for)


def window_property(window, name):
    """The window id that a WINDOW property of the window (an id, or -root) holds, or None."""
    answer = subprocess.run(["xprop", window, name] if window == "-root" else ["xprop", "-id", window, name],
                            capture_output=True, text=True).stdout
    found = re.search(r"# (0x[0-9a-f]+)", answer)
    return int(found.group(1), 16) if found else None


def manager_running():
    """The window manager has taken the screen: the root names its check window, and that window
    names itself (a manager that ended leaves the root's property behind)."""
    check_window = window_property("-root", "_NET_SUPPORTING_WM_CHECK")
    return check_window is not None and window_property(hex(check_window), "_NET_SUPPORTING_WM_CHECK") == check_window


def main(binary, program, describe):
    rects, _ = layout(describe, program)
    client = rects["Form1"]
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    process = None
    try:
        if not wait_for(manager_running, "the window manager (_NET_SUPPORTING_WM_CHECK on the root window)"):
            return report()
        process = subprocess.Popen([binary])
        window_id = find_window(program)
        check(wait_for(lambda: window_property("-root", "_NET_ACTIVE_WINDOW") == int(window_id, 0),
                       "the manager to make %s's window active" % program), "the window is active at opening")
        drawn(lambda: Shot(window_id, client[2], client[3]), rects, program)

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
        # The error count shows once the space has been handled, and so the digit before it.
        error_count_shows = lambda shot: sum(1 for p in shot.pixels(rects["Label4"]) if sum(p) < 300) > 0
        shot = shot_when(lambda: Shot(window_id, client[2], client[3]), error_count_shows,
                         "the error count after the space bar")
        subprocess.run(["import", "-window", "root", os.environ.get("SCREENSHOT", "/dev/null")], check=False)
        text_box = shot.pixels(rects["Text1"])
        check(sum(1 for p in text_box if p[1] < 100 and p[0] < 60) == 0, "nothing was typed into the task number")
        check(error_count_shows(shot), "«Проверить» had the focus: the error count shows 0")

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
