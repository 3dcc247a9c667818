#!/usr/bin/env python3
"""The real program in a real X window (run under Xvfb, no window manager).

Checks what the student sees and what the X server is told: the client area's place and size,
fixed size hints, no taskbar entry, the colours of the window, a button and the red verdict, the
controls that lie in front where the layout overlaps, the frame's caption on its top line, a focus
mark on each green button as Tab reaches it, and that "Выход" ends the program with 0.

Usage: real_window_test.py PROGRAM_BINARY PROGRAM_NAME DESCRIBE_LAYOUT_BINARY
"""
import os
import re
import subprocess
import sys
import time

LIGHT_GREEN = (192, 255, 192)
GREEN = (0, 192, 0)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def layout(describe, program):
    """describe: the layout printer, a path or a command (a list of words)."""
    command = [describe] if isinstance(describe, str) else list(describe)
    rects, extra = {}, {}
    for line in run(*command, program).splitlines():
        parts = line.split()
        if len(parts) == 5:
            rects[parts[0]] = tuple(int(v) for v in parts[1:])
        else:
            extra[parts[0]] = int(parts[1])
    return rects, extra


class Shot:
    """The window's pixels, as the X server holds them."""

    def __init__(self, window_id, width, height):
        data = subprocess.run(["import", "-window", window_id, "-depth", "8", "rgb:-"],
                              check=True, capture_output=True).stdout
        self.width, self.height, self.data = width, height, data
        assert len(data) == width * height * 3, (len(data), width, height)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def pixels(self, rect):
        left, top, width, height = rect
        return [self.pixel(x, y) for y in range(top, top + height) for x in range(left, left + width)]


def share(pixels, colour):
    return sum(1 for p in pixels if p == colour) / max(1, len(pixels))


def inside(rect, x, y):
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def centre(rect):
    return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2


def click(window_id, rect):
    """A click at the rect's centre. The X server hands the program its input in order, so what
    comes next needs no pause: a test waits only for a state it then reads."""
    x, y = centre(rect)
    subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"], check=True)


def tab(window_id):
    subprocess.run(["xdotool", "key", "--window", window_id, "Tab"], check=True)


def find_window(program):
    """The id of the program's visible top-level window, once it is mapped."""
    return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % program],
                          check=True, capture_output=True, text=True, timeout=20).stdout.split()[0]


def exit_status(process, timeout=5):
    """The program's exit status, or None when it has not ended within the timeout."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def stop(process):
    if process is not None and process.poll() is None:
        process.kill()
        process.wait()


# Waiting for the window's state: each wait polls for the state it names, for a bounded time,
# and fails naming it when the time runs out.
def wait_for(holds, what, timeout=10.0):
    """Polls holds() until it returns something true, and returns that; after timeout seconds
    records a failure naming what it waited for and returns the last answer."""
    end = time.monotonic() + timeout
    while True:
        answer = holds()
        if answer or time.monotonic() > end:
            break
        time.sleep(0.05)
    if not answer:
        check(False, "waited %g s for %s" % (timeout, what))
    return answer


def shot_when(take_shot, holds, what, timeout=10.0):
    """The first of the shots taken again and again for which holds(shot) is true; the last one
    after a failed wait of timeout seconds for what it names."""
    shots = []

    def next_holds():
        shots[:] = [take_shot()]
        return holds(shots[0])

    wait_for(next_holds, what, timeout)
    return shots[0]


def drawn(take_shot, rects, program, timeout=10.0):
    """The window's pixels once it has been drawn: the window's light green, the green face of
    Проверить and the frame's border line show. The frame's own window may paint a moment after
    the window behind it has painted its area."""
    return shot_when(take_shot, lambda shot: shot.pixel(2, 2) == LIGHT_GREEN and
                     share(shot.pixels(rects["Command2"]), GREEN) > 0.5 and
                     frame_lines(shot, rects["Frame1"])[1] is not None,
                     "%s's window to be drawn" % program, timeout)


def red_pixels(pixels):
    return sum(1 for (r, g, b) in pixels if r > 200 and g < 90 and b < 90)


def report():
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


def check_look(shot, rects, button_in_front):
    """The colours of the window, a button, a label and the frame, and what lies in front where
    the layout overlaps, on a shot read in the client area's coordinates. button_in_front tells
    from the strip that Выход and the credit label share whether the button shows there."""
    check(shot.pixel(2, 2) == LIGHT_GREEN, "light green window, got %s" % (shot.pixel(2, 2),))
    check(share(shot.pixels(rects["Command2"]), GREEN) > 0.5, "green face of Проверить")
    check(share(shot.pixels(rects["Label2"]), LIGHT_GREEN) > 0.5, "light green credit label")
    check(share(shot.pixels(rects["Frame1"]), LIGHT_GREEN) < 0.1, "frame in the standard colours")
    check_frame_caption_on_top_line(shot, rects["Frame1"])

    # Labels overlapping another label: the text of the one in front shows whole.
    for front, back in (("Label7", "Label4"),):
        f, b = rects[front], rects[back]
        left, right = max(f[0], b[0]), min(f[0] + f[2], b[0] + b[2])
        top, bottom = max(f[1], b[1]), min(f[1] + f[3], b[1] + b[3])
        if right > left and bottom > top:
            strip = shot.pixels((left, top, right - left, bottom - top))
            dark = sum(1 for p in strip if sum(p) < 300)
            check(dark > 0, "%s lies in front of %s: its text shows in their shared strip" % (front, back))
    c3, l2 = rects["Command3"], rects["Label2"]
    if c3[0] + c3[2] > l2[0] and inside(c3, l2[0], c3[1] + c3[3] // 2):
        strip = shot.pixels((l2[0], c3[1], c3[0] + c3[2] - l2[0], c3[3]))
        check(button_in_front(strip), "Выход lies in front of the credit label")


def is_text(pixel):
    return sum(pixel) < 300


def frame_lines(shot, frame):
    """The frame's rows of pixels and its top border row (None while none is drawn), with the
    tests for a line pixel and a line row. A line pixel is clearly darker than the face; a line
    row is dark all along the frame's right eighth, where no caption or option lies."""
    left, top, width, height = frame
    pixels = shot.pixels(frame)
    face = max(set(pixels), key=pixels.count)
    rows = [[shot.pixel(x, y) for x in range(left, left + width)] for y in range(top, top + height)]

    def line(pixel):
        return sum(pixel) < sum(face) - 45

    def line_row(row):
        return all(line(p) for p in row[width - width // 8:width - 3])
    top_line = next((y for y, row in enumerate(rows[:height // 2]) if line_row(row)), None)
    return rows, top_line, line, line_row


def check_frame_caption_on_top_line(shot, frame):
    """The frame's border line runs round its rectangle, and its top row passes through the rows
    of the caption's text, the caption breaking it near the left."""
    width, height = frame[2], frame[3]
    rows, top_line, line, line_row = frame_lines(shot, frame)
    # The caption's rows: the first run of rows holding text, from the frame's top down.
    band = []
    for y, row in enumerate(rows):
        if any(is_text(p) for p in row[:width // 2]):
            band.append(y)
        elif band:
            break
    check(bool(band) and top_line is not None and band[0] < top_line < band[-1],
          "the frame's top line (row %s) crosses its caption (rows %s to %s)"
          % (top_line, band[0] if band else None, band[-1] if band else None))
    if top_line is None:
        return
    sides = [line(rows[y][0]) or line(rows[y][1]) for y in range(top_line + 2, height - 2)]
    check(all(sides), "the frame's left line runs down to its bottom")
    check(any(line_row(rows[y]) for y in range(height - 3, height)), "the frame's bottom line")


def check_focus_marks(send_tab, take_shot, rects):
    """Each green button shows a mark while it has the focus: the window opens with it on
    Проверить, and Tab takes it to Выход, Text1 and Показать. Against the shot with the focus in
    Text1, the focused button differs along at least half its outline, and its face stays green."""
    shots = [take_shot()]
    # Each Tab takes the focus onto or off the button named: its pixels change once it is handled.
    for moved in ("Command3", "Command3", "Command1"):
        send_tab()
        before = shots[-1].pixels(rects[moved])
        shots.append(shot_when(take_shot, lambda shot: shot.pixels(rects[moved]) != before,
                               "Tab %d to redraw %s" % (len(shots), moved)))
    unfocused = shots[2]
    for name, focused in (("Command2", shots[0]), ("Command3", shots[1]), ("Command1", shots[3])):
        rect = rects[name]
        changed = sum(1 for a, b in zip(focused.pixels(rect), unfocused.pixels(rect)) if a != b)
        check(changed >= rect[2] + rect[3], "%s shows a focus mark (%d pixels change)" % (name, changed))
        check(share(focused.pixels(rect), GREEN) > 0.5, "%s keeps its green face with the focus" % name)


def check_wrong_answer_and_end(rects, extra, click_on, take_shot, process, timeout):
    """A wrong answer: the picture shows, the verdict is red; then Выход ends the program with 0."""
    task = extra["wrongWithOption1"]
    click_on(rects["Text1"])
    subprocess.run(["xdotool", "type", "--delay", "50", str(task)], check=True)
    click_on(rects["Command1"])
    picture_shows = lambda shot: share(shot.pixels(rects["Image%d" % task]), LIGHT_GREEN) < 0.01
    shot_when(take_shot, picture_shows, "the picture of task %d after Показать" % task)
    click_on(rects["Command2"])
    shot = shot_when(take_shot, lambda shot: red_pixels(shot.pixels(rects["Label6"])) > 20,
                     "the red verdict after Проверить")
    check(picture_shows(shot), "the picture of task %d shows" % task)
    red = red_pixels(shot.pixels(rects["Label6"]))
    check(red > 20, "the verdict is written in red (%d red pixels)" % red)

    click_on(rects["Command3"])
    status = exit_status(process, timeout)
    check(status == 0, "Выход ends the program with status 0 (got %s)" % status)


def main(binary, program, describe):
    rects, extra = layout(describe, program)
    client = rects["Form1"]
    env = dict(os.environ)
    process = subprocess.Popen([binary], env=env)
    try:
        window_id = find_window(program)
        shot = drawn(lambda: Shot(window_id, client[2], client[3]), rects, program)

        info = run("xwininfo", "-id", window_id)
        value = lambda key: int(re.search(key + r":\s+(-?\d+)", info).group(1))
        check((value("Absolute upper-left X"), value("Absolute upper-left Y")) == client[:2],
              "client area at %s" % (client[:2],))
        check((value("Width"), value("Height")) == client[2:], "client area of %dx%d" % client[2:])

        props = run("xprop", "-id", window_id)
        check("_NET_WM_STATE_SKIP_TASKBAR" in props, "no taskbar entry (_NET_WM_STATE_SKIP_TASKBAR)")
        size = "%d by %d" % client[2:]
        check(("program specified minimum size: " + size) in props and
              ("program specified maximum size: " + size) in props, "fixed size hints " + size)
        check('WM_NAME(UTF8_STRING) = "%s"' % program in props or 'WM_NAME(STRING) = "%s"' % program in props,
              "title " + program)

        check_look(shot, rects, lambda strip: share(strip, GREEN) > 0.5)
        check_focus_marks(lambda: tab(window_id), lambda: Shot(window_id, client[2], client[3]), rects)
        check_wrong_answer_and_end(rects, extra, lambda rect: click(window_id, rect),
                                   lambda: Shot(window_id, client[2], client[3]), process, timeout=5)
    finally:
        stop(process)
    return report()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
