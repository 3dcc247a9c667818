#!/usr/bin/env python3
"""The real Windows program in a real X window under wine (Xvfb, no window manager).

Checks what the student sees: the client area's place and size, the colours of the window, a
button and the red verdict, the controls that lie in front where the layout overlaps, a task's
picture shown after a click, and that "Выход" and closing the window end the program with
status 0. The screen is
read whole (wine draws the frame itself), so this test runs alone.

Usage: wine_window_test.py WINE_RUN PREFIXES LOCALE PROGRAM.exe PROGRAM_NAME DESCRIBE_LAYOUT.exe
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
import real_window_test as common  # noqa: E402  (the Linux real-window test's helpers)

check, share = common.check, common.share
LIGHT_GREEN = common.LIGHT_GREEN


def find_window(program, timeout=30):
    """The X window whose name is the program's caption: (id, left, top, width, height)."""
    pattern = re.compile(r'(0x[0-9a-f]+) "%s": \(.*\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)' % program)

    def named():
        for line in common.run("xwininfo", "-root", "-tree").splitlines():
            found = pattern.search(line)
            if found:
                return found.groups()
        return None

    found = common.wait_for(named, "a window named %s" % program, timeout)
    if not found:
        raise RuntimeError("no window named %s appeared" % program)
    window_id, width, height, left, top = found
    return window_id, int(left), int(top), int(width), int(height)


class Screen:
    """The whole screen's pixels, read in the client area's coordinates."""

    def __init__(self, origin):
        info = common.run("xwininfo", "-root")
        width = int(re.search(r"Width:\s+(\d+)", info).group(1))
        height = int(re.search(r"Height:\s+(\d+)", info).group(1))
        self.shot = common.Shot("root", width, height)
        self.origin = origin

    def pixel(self, x, y):
        return self.shot.pixel(self.origin[0] + x, self.origin[1] + y)

    def pixels(self, rect):
        left, top, width, height = rect
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]

    def bounds(self, colour, area):
        """The smallest rectangle (screen coordinates) holding every pixel of the colour in area."""
        left, top, width, height = area
        xs, ys = [], []
        for y in range(top, top + height):
            for x in range(left, left + width):
                if self.shot.pixel(x, y) == colour:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None


def click(origin, rect):
    x, y = common.centre(rect)
    subprocess.run(["xdotool", "mousemove", str(origin[0] + x), str(origin[1] + y), "click", "1"], check=True)


def main(wine_run, prefixes, locale, binary, program, describe):
    first_id = None
    rects, extra = common.layout([wine_run, prefixes, locale, describe], program)
    client = rects["Form1"]
    origin = client[:2]
    process = subprocess.Popen([wine_run, prefixes, locale, binary])
    try:
        first_id, left, top, width, height = find_window(program)
        screen = common.drawn(lambda: Screen(origin), rects, program)
        check(screen.bounds(LIGHT_GREEN, (left, top, width, height)) == client,
              "light green client area at %s, %dx%d" % (origin, client[2], client[3]))
        # The shared strip may be no wider than the button's edge: what matters is that the
        # label's light green does not show there.
        common.check_look(screen, rects, lambda strip: share(strip, LIGHT_GREEN) < 0.1)
        common.check_wrong_answer_and_end(rects, extra, lambda rect: click(origin, rect), lambda: Screen(origin),
                                          process, timeout=10)
    finally:
        common.stop(process)

    # Closing the window (Alt+F4) ends the program with 0 as well. The X server may hand the
    # new window the old one's id: wait until the old one is gone.
    if first_id:
        common.wait_for(lambda: subprocess.run(["xwininfo", "-id", first_id], capture_output=True).returncode != 0,
                        "the first window to be gone")
    process = subprocess.Popen([wine_run, prefixes, locale, binary])
    try:
        find_window(program)
        common.drawn(lambda: Screen(origin), rects, program)
        # The keys go where the pointer is: a click on the window's own background first.
        click(origin, (0, 0, 4, 4))
        subprocess.run(["xdotool", "key", "alt+F4"], check=True)
        status = common.exit_status(process, timeout=10)
        check(status == 0, "closing the window ends the program with status 0 (got %s)" % status)
    finally:
        common.stop(process)
    return common.report()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
