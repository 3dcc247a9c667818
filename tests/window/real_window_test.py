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
    x, y = centre(rect)
    subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"], check=True)
    time.sleep(0.15)


def tab(window_id):
    subprocess.run(["xdotool", "key", "--window", window_id, "Tab"], check=True)
    time.sleep(0.15)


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


def check_frame_caption_on_top_line(shot, frame):
    """The frame's border line runs round its rectangle, and its top row passes through the rows
    of the caption's text, the caption breaking it near the left."""
    left, top, width, height = frame
    pixels = shot.pixels(frame)
    face = max(set(pixels), key=pixels.count)
    rows = [[shot.pixel(x, y) for x in range(left, left + width)] for y in range(top, top + height)]
    # The caption's rows: the first run of rows holding text, from the frame's top down.
    band = []
    for y, row in enumerate(rows):
        if any(is_text(p) for p in row[:width // 2]):
            band.append(y)
        elif band:
            break
    # A line pixel is clearly darker than the face; a line row is dark all along the frame's
    # right eighth, where no caption or option lies.
    def line(pixel):
        return sum(pixel) < sum(face) - 45

    def line_row(row):
        return all(line(p) for p in row[width - width // 8:width - 3])
    top_line = next((y for y, row in enumerate(rows[:height // 2]) if line_row(row)), None)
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
    for _ in range(3):
        send_tab()
        shots.append(take_shot())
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
    click_on(rects["Command2"])
    time.sleep(0.3)
    shot = take_shot()
    picture = shot.pixels(rects["Image%d" % task])
    check(share(picture, LIGHT_GREEN) < 0.01, "the picture of task %d shows" % task)
    verdict = shot.pixels(rects["Label6"])
    red = sum(1 for (r, g, b) in verdict if r > 200 and g < 90 and b < 90)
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
        time.sleep(0.5)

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

        shot = Shot(window_id, client[2], client[3])
        check_look(shot, rects, lambda strip: share(strip, GREEN) > 0.5)
        check_focus_marks(lambda: tab(window_id), lambda: Shot(window_id, client[2], client[3]), rects)
        check_wrong_answer_and_end(rects, extra, lambda rect: click(window_id, rect),
                                   lambda: Shot(window_id, client[2], client[3]), process, timeout=5)
    finally:
        stop(process)
    return report()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
