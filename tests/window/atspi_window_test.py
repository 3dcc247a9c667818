#!/usr/bin/env python3
"""The real program's window read through the real AT-SPI bus, as a screen reader reads it.

Run inside a session bus of its own (dbus-run-session) under Xvfb. The test turns AT-SPI on the
way a screen reader does (org.a11y.Status ScreenReaderEnabled on the accessibility bus launcher),
starts the program with nothing else set, and finds its window in the AT-SPI desktop. It checks
the three buttons with their Press action, the four options in their frame with Toggle and the
first one checked, the text box as editable text, the nine labels with their texts, each at the
place of its control, and the twenty pictures as images, none shown. Then, through AT-SPI alone,
it types a task number, presses "Показать" and "Проверить" by their actions, reads the counts and
the verdict, and ends the program with "Выход" (status 0).

Usage: atspi_window_test.py PROGRAM_BINARY PROGRAM_NAME DESCRIBE_LAYOUT_BINARY
"""
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The real-window test's helpers: the layout printer's output, the checks and their record, the
# bounded wait for a state.
from real_window_test import check, failures, layout, wait_for  # noqa: E402

# The labels' texts as the window opens; Label2 holds the edition's credit line.
LABEL_TEXTS = {"Label1": "из 20", "Label3": "Ощибок:", "Label4": "", "Label5": "Вопрос:", "Label6": "",
               "Label7": "из", "Label8": "", "Label9": "заданий"}
BUTTONS = {"Command1": "Показать", "Command2": "Проверить", "Command3": "Выход"}
OPTIONS = {"Option1": "1", "Option2": "2", "Option3": "3", "Option4": "4"}


def turn_on_assistive_technology():
    """What a screen reader does as it starts: it tells the accessibility bus that it reads."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", "variant:boolean:true"], check=True, capture_output=True)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        yield child
        yield from descendants(child)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(accessible, name):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    return False


class Window:
    """The window's accessibles by role, and each one's rectangle in client coordinates."""

    def __init__(self, frame):
        self.frame = frame
        left, top = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[:2]
        self.origin = (left, top)
        self.all = list(descendants(frame))

    def rect(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (x - self.origin[0], y - self.origin[1], width, height)

    def by_role(self, role):
        return [a for a in self.all if a.getRole() == role]

    def at(self, role, rect):
        found = [a for a in self.by_role(role) if self.rect(a) == rect]
        return found[0] if len(found) == 1 else None


def check_window(window, rects, program):
    buttons = window.by_role(pyatspi.ROLE_PUSH_BUTTON)
    check(sorted(b.name for b in buttons) == sorted(BUTTONS.values()),
          "three buttons %s (got %s)" % (sorted(BUTTONS.values()), sorted(b.name for b in buttons)))
    for control, caption in BUTTONS.items():
        button = window.at(pyatspi.ROLE_PUSH_BUTTON, rects[control])
        check(button is not None and button.name == caption and "Press" in action_names(button),
              "%s is the button %s at its place, with a Press action" % (control, caption))

    frames = [p for p in window.by_role(pyatspi.ROLE_PANEL) if p.name == "Выберите ответ"]
    options = window.by_role(pyatspi.ROLE_RADIO_BUTTON)
    check(len(frames) == 1 and sorted(o.name for o in options) == sorted(OPTIONS.values())
          and all(o.parent == frames[0] for o in options),
          "four options 1 to 4 in the frame \"Выберите ответ\"")
    for control, caption in OPTIONS.items():
        # An option reports the rectangle of its mark and caption, which lies within the control.
        option = ([o for o in options if o.name == caption] or [None])[0]
        check(option is not None and inside(window.rect(option), rects[control])
              and "Toggle" in action_names(option)
              and has_state(option, pyatspi.STATE_CHECKED) == (control == "Option1"),
              "%s is the option %s at its place, with a Toggle action, %s" % (
                  control, caption, "checked" if control == "Option1" else "not checked"))

    texts = window.by_role(pyatspi.ROLE_TEXT)
    text = window.at(pyatspi.ROLE_TEXT, rects["Text1"])
    check(len(texts) == 1 and text is not None and has_state(text, pyatspi.STATE_EDITABLE)
          and text.queryText().getText(0, -1) == "",
          "Text1 is the one text, editable and empty, at its place")

    labels = window.by_role(pyatspi.ROLE_LABEL)
    check(len(labels) == 9, "nine labels (got %d)" % len(labels))
    for control, caption in LABEL_TEXTS.items():
        label = window.at(pyatspi.ROLE_LABEL, rects[control])
        check(label is not None and label.name == caption,
              "%s reads %r at its place (got %r)" % (control, caption, label.name if label else None))
    credit = window.at(pyatspi.ROLE_LABEL, rects["Label2"])
    check(credit is not None and credit.name.strip() != "", "Label2 reads the credit line (%r)" % (
        credit.name if credit else None))

    images = window.by_role(pyatspi.ROLE_IMAGE)
    check(len(images) == 20 and not any(has_state(i, pyatspi.STATE_SHOWING) for i in images),
          "twenty images, none shown (got %d, %d shown)" % (
              len(images), sum(has_state(i, pyatspi.STATE_SHOWING) for i in images)))
    return text


def inside(inner, outer):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and inner[0] + inner[2] <= outer[0] + outer[2]
            and inner[1] + inner[3] <= outer[1] + outer[3] and inner[2] > 0 and inner[3] > 0)


def shown_images(window):
    return [window.rect(i) for i in window.by_role(pyatspi.ROLE_IMAGE) if has_state(i, pyatspi.STATE_SHOWING)]


def label_text(window, rects, control):
    label = window.at(pyatspi.ROLE_LABEL, rects[control])
    return label.name if label is not None else None


def main(binary, program, describe):
    rects, extra = layout(describe, program)
    turn_on_assistive_technology()
    process = subprocess.Popen([binary])
    try:
        app = wait_for(lambda: application(program), "%s on the AT-SPI bus" % program, timeout=20)
        check(app is not None, "%s appears on the AT-SPI bus" % program)
        if app is None:
            return 1
        frames = [child for child in descendants(app) if child.getRole() == pyatspi.ROLE_FILLER
                  and child.name == program]
        check(len(frames) == 1, "its window is there, named %s" % program)
        if len(frames) != 1:
            return 1
        window = Window(frames[0])
        text = check_window(window, rects, program)

        # A showing and a check, typed and pressed through AT-SPI only. The task whose key is not
        # option 1, checked with option 1 (selected as the window opens), is judged wrong.
        task = extra["wrongWithOption1"]
        text.queryEditableText().setTextContents(str(task))
        do_action(window.at(pyatspi.ROLE_PUSH_BUTTON, rects["Command1"]), "Press")
        check(wait_for(lambda: label_text(window, rects, "Label8") == "1", "Label8 to read 1", timeout=20) and
              wait_for(lambda: shown_images(window) == [rects["Image%d" % task]], "Image%d to show" % task,
                       timeout=20),
              "Показать pressed by its action with %d typed: Label8 reads \"1\" and Image%d alone is shown "
              "(Label8 %r, shown %s)" % (task, task, label_text(window, rects, "Label8"), shown_images(window)))
        do_action(window.at(pyatspi.ROLE_PUSH_BUTTON, rects["Command2"]), "Press")
        check(wait_for(lambda: label_text(window, rects, "Label6") == "Ошибка", "the verdict", timeout=20)
              and label_text(window, rects, "Label4") == "1" and label_text(window, rects, "Label8") == "1",
              "Проверить pressed by its action: Label6 reads \"Ошибка\", Label4 \"1\", Label8 \"1\" "
              "(got %r, %r, %r)" % tuple(label_text(window, rects, c) for c in ("Label6", "Label4", "Label8")))

        do_action(window.at(pyatspi.ROLE_PUSH_BUTTON, rects["Command3"]), "Press")
        try:
            status = process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            status = None
        check(status == 0, "Выход pressed by its action ends the program with status 0 (got %s)" % status)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
