#!/usr/bin/env python3
"""Started with no display at all (DISPLAY and WAYLAND_DISPLAY unset, as over a plain ssh), a
program says plainly on stderr that it needs a graphical display and that none is set, and ends
with status 1, not with the toolkit's abort. scripts/run.sh builds it as before and then says the
same, with the path of the built program. A platform that needs no display (offscreen) still opens.

Usage: no_display_test.py SOURCE_DIR PROGRAM_BINARY...
"""
import os
import subprocess
import sys

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def without_display(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def message(program):
    return "%s needs a graphical display, and none is set: DISPLAY and WAYLAND_DISPLAY are empty.\n" % program


def main(source, *binaries):
    # (what, environment): each must give the message and status 1.
    sessions = [("no DISPLAY and no WAYLAND_DISPLAY", without_display()),
                ("both set but empty", without_display(DISPLAY="", WAYLAND_DISPLAY="")),
                ("the X11 platform named", without_display(QT_QPA_PLATFORM="xcb")),
                ("X11 after Wayland named", without_display(QT_QPA_PLATFORM="wayland;xcb"))]
    for binary in binaries:
        program = os.path.basename(binary)
        for what, env in sessions:
            run = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=30)
            check(run.returncode == 1 and run.stderr == message(program) and run.stdout == "",
                  "%s, %s: says it needs a display, status 1 (got %d, %r)" % (program, what, run.returncode,
                                                                            run.stderr[:300]))
        offscreen = subprocess.Popen([binary], env=without_display(QT_QPA_PLATFORM="offscreen"),
                                     stderr=subprocess.PIPE, text=True)
        try:
            offscreen.wait(timeout=3)
        except subprocess.TimeoutExpired:
            pass
        opened = offscreen.poll() is None
        if opened:
            offscreen.kill()
        _, printed = offscreen.communicate()
        check(opened and printed == "", "%s on the offscreen platform needs no display: it opens (%s)" % (
            program, "running" if opened else "ended with %s, %r" % (offscreen.returncode, printed[:300])))

    first = os.path.basename(binaries[0])  # run.sh opens the first registered program unless told
    run = subprocess.run(["bash", os.path.join(source, "scripts", "run.sh"), first], cwd=source,
                         env=without_display(), capture_output=True, text=True, timeout=900)
    built = os.path.join(source, "build-run", "programs", first)
    check(run.returncode == 1 and run.stderr.endswith(message(first) + "The program is built: %s\n" % built)
          and os.access(built, os.X_OK),
          "scripts/run.sh %s builds, says the same and where the program is, status 1 (got %d, %r)" % (
              first, run.returncode, run.stderr[-400:]))
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
