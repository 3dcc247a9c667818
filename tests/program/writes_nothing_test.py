#!/usr/bin/env python3
"""The real program under strace in a real X window (run under Xvfb, no window manager).

Each run starts the program, waits until its window is drawn, drives a few presses with xdotool,
and ends it either with "Выход" or by closing the window the way a window manager does (a
WM_DELETE_WINDOW client message, sent here with python3-xlib). Every run must end with status 0,
print nothing on stderr, leave no process of its own or of its descendants alive once it has
ended, and its trace must show that the program wrote nothing and read no file of its own.

Every run is made in two sessions:
  - desktop: a session bus of its own (a dbus-daemon this test starts) named by
    DBUS_SESSION_BUS_ADDRESS, and a private XDG_RUNTIME_DIR;
  - bare: as startx without a session manager, ssh -X, su or a kiosk give: neither
    DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR set, and a fresh empty home folder, starting
    from a state in which /tmp/runtime-$USER (where the toolkit would make a runtime folder) does
    not exist; the home folder stays empty.
In both the working folder stays empty.
In both, QT_QPA_PLATFORM is removed: the toolkit picks its platform as it does for a user.

The rule for the trace (open, openat, openat2, creat and the calls that make, remove, rename or
change a file; all threads):
  - writing: no open of any file with O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND or O_TMPFILE,
    whether or not it succeeded, and no mkdir, rename, unlink, link, symlink, truncate, mknod,
    chmod, chown or utime call that succeeded; files under /dev are exempt. The X server and the
    session bus are reached through sockets (connect), which open no file.
  - reading: a file opened for reading must belong to the system or the toolkit: /usr, /lib*,
    /etc, /proc, /sys, /dev, /var/cache/fontconfig; the X authority file that $XAUTHORITY names;
    in the home folder only the font, icon, input and Qt configuration and caches that the
    toolkit itself looks for. Anything else, and above all a file of the repository, of the build
    folder, of the home folder or of the working folder, fails the run: all the program shows is
    built into it. A failed open reads nothing and is not counted.
  - the sanitizer build's runtime may read the suppressions file that $LSAN_OPTIONS names.
  - every process that the program started (each one strace followed) must have ended with it.

Usage: writes_nothing_test.py PROGRAM_BINARY PROGRAM_NAME DESCRIBE_LAYOUT_BINARY
"""
import glob
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.protocol import event

TRACED = ("open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
          "link,linkat,symlink,symlinkat,truncate,mknod,mknodat,chmod,fchmodat,chown,lchown,fchownat,"
          "utime,utimes,utimensat")
OPENS = {"open", "openat", "openat2", "creat"}
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")
SYSTEM_TREES = ("/usr/", "/lib/", "/lib32/", "/lib64/", "/libx32/", "/etc/", "/proc/", "/sys/", "/dev/",
                "/var/cache/fontconfig/", "/var/lib/dbus/machine-id")
TOOLKIT_IN_HOME = (".cache/fontconfig/", ".fontconfig/", ".config/fontconfig/", ".fonts.conf", ".fonts/",
                   ".local/share/fonts/", ".icons/", ".local/share/icons/", ".Xauthority", ".XCompose",
                   ".Xdefaults", ".config/QtProject.conf", ".config/QtProject/")

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def layout(describe, program):
    rects = {}
    for line in subprocess.run([describe, program], check=True, capture_output=True, text=True).stdout.splitlines():
        parts = line.split()
        if len(parts) == 5:
            rects[parts[0]] = tuple(int(v) for v in parts[1:])
    return rects


def allowed_reads(env):
    exact = set()
    if env.get("XAUTHORITY"):
        exact.add(os.path.realpath(env["XAUTHORITY"]))
    match = re.search(r"suppressions=([^:]+)", env.get("LSAN_OPTIONS", ""))
    if match:
        exact.add(os.path.realpath(match.group(1)))
    home = os.path.realpath(env["HOME"])
    prefixes = list(SYSTEM_TREES) + [os.path.join(home, entry) for entry in TOOLKIT_IN_HOME]
    return exact, prefixes


CALL = re.compile(r"^(\w+)\((.*)\)\s+=\s+(-?\d+|\?)")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')
DIRFD = re.compile(r"^(?:AT_FDCWD|\d+<([^>]*)>)")


def calls(trace_prefix, cwd):
    """(call, absolute path, argument text, result) of every traced call in every thread."""
    for name in glob.glob(trace_prefix + ".*"):
        with open(name, encoding="utf-8", errors="replace") as trace:
            for line in trace:
                match = CALL.match(line)
                if not match:
                    continue
                call, args, result = match.group(1), match.group(2), match.group(3)
                quoted = QUOTED.search(args)
                if not quoted:
                    continue
                path = quoted.group(1)
                if not path.startswith("/"):
                    base = cwd
                    dirfd = DIRFD.match(args)
                    if dirfd and dirfd.group(1):
                        base = dirfd.group(1)
                    path = os.path.join(base, path)
                yield call, os.path.normpath(path), args, int(result) if result != "?" else -1


def faults_in(trace_prefix, cwd, env):
    exact, prefixes = allowed_reads(env)
    faults = []
    for call, path, args, result in calls(trace_prefix, cwd):
        if path.startswith("/dev/"):
            continue
        if call in OPENS:
            if call == "creat" or any(flag in args for flag in WRITE_FLAGS):
                faults.append("opened for writing: %s(%s) = %d" % (call, path, result))
            elif result >= 0 and path not in exact and not any(path.startswith(p) or path + "/" == p for p in prefixes):
                faults.append("read a file that is neither the system's nor the toolkit's: %s" % path)
        elif result == 0:
            faults.append("changed the file system: %s(%s)" % (call, args))
    return faults


def process_alive(pid):
    """Whether the process runs (a zombie has ended)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def seconds_since_boot():
    with open("/proc/uptime") as uptime:
        return float(uptime.read().split()[0])


def started_at(pid):
    """When the process started, in seconds since boot; None once it is gone."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            ticks = int(stat.read().rsplit(")", 1)[1].split()[19])
    except (OSError, IndexError, ValueError):
        return None
    return ticks / os.sysconf("SC_CLK_TCK")


def command_of(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


class Session:
    """The environment a run starts in: "desktop" or "bare" (see the module's description)."""

    def __init__(self, kind):
        self.kind = kind
        self.folder = tempfile.mkdtemp(prefix="writes-nothing-%s-" % kind)
        self.bus = None
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM")}
        # LeakSanitizer cannot run under ptrace; the leaks are checked by the other window tests.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        if kind == "desktop":
            runtime = os.path.join(self.folder, "runtime")
            os.mkdir(runtime, 0o700)
            env["XDG_RUNTIME_DIR"] = runtime
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        env=env)
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        else:
            env["HOME"] = os.path.join(self.folder, "home")
            os.mkdir(env["HOME"], 0o700)
        self.env = env
        self.stand_in_runtime = "/tmp/runtime-" + pwd.getpwuid(os.geteuid()).pw_name

    def end(self):
        if self.bus is not None:
            self.bus.terminate()
            self.bus.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Program:
    """One run of the program under strace, in an empty working folder of the session."""

    def __init__(self, binary, program, session):
        self.session = session
        self.folder = tempfile.mkdtemp(prefix="run-", dir=session.folder)
        self.work = os.path.join(self.folder, "work")
        os.mkdir(self.work)
        self.trace = os.path.join(self.folder, "trace")
        self.stderr = open(os.path.join(self.folder, "stderr"), "w+", encoding="utf-8", errors="replace")
        self.process = subprocess.Popen(["strace", "-ff", "-qq", "-y", "-s", "4096", "-e", "trace=" + TRACED,
                                         "-e", "signal=none", "-o", self.trace, os.path.abspath(binary)],
                                        cwd=self.work, env=session.env, stderr=self.stderr)
        self.pid = None
        self.window = None
        self.left_running = []
        deadline = time.monotonic() + 30
        while self.window is None and self.process.poll() is None and time.monotonic() < deadline:
            self.pid = self.pid or self.traced_pid()
            if self.pid is not None:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid),
                                        "--name", "^%s$" % program], capture_output=True, text=True).stdout.split()
                self.window = found[0] if found else None
            time.sleep(0.1)
        if self.window is None:
            self.remove()
            raise RuntimeError("the window of %s did not appear (status %s)" % (program, self.process.poll()))
        # The student acts on a window that is drawn.
        if not self.painted():
            self.remove()
            raise RuntimeError("the window of %s was not painted" % program)

    def click(self, rect):
        x, y = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"], check=True)
        time.sleep(0.15)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)
        time.sleep(0.1)

    def painted(self, timeout=20):
        """Whether the window has been painted: the event loop runs and has handled its exposure.
        Under Xvfb a window not yet painted is black."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pixel = subprocess.run(["import", "-window", self.window, "-crop", "1x1+2+2", "-depth", "8", "rgb:-"],
                                   capture_output=True).stdout
            if len(pixel) == 3 and pixel != b"\0\0\0":
                return True
            time.sleep(0.1)
        return False

    def close(self):
        """What a window manager does when the user closes the window: a WM_DELETE_WINDOW message.
        The round trip before the connection closes matters: an X server that sees the connection
        hung up before it has read the request drops it, and the message would never be sent."""
        x = display.Display()
        window = x.create_resource_object("window", int(self.window))
        message = event.ClientMessage(window=window, client_type=x.intern_atom("WM_PROTOCOLS"),
                                      data=(32, [x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        x.sync()
        x.close()

    def finish(self):
        """The program's exit status once it has ended, None if it still runs 10 s later. Any
        process it started that still runs is noted in left_running and ended here."""
        deadline = time.monotonic() + 10
        while process_alive(self.pid) and time.monotonic() < deadline:
            time.sleep(0.05)
        if process_alive(self.pid):
            return None
        ended = seconds_since_boot()
        # strace follows every process the program starts, and writes one trace file for each.
        # A process id that a thread of the program had may since name an unrelated process,
        # started after the program ended: that one is no leftover and is left alone.
        time.sleep(0.3)
        for name in glob.glob(self.trace + ".*"):
            pid = int(name.rsplit(".", 1)[1])
            start = started_at(pid)
            if pid != self.pid and process_alive(pid) and start is not None and start <= ended:
                self.left_running.append("%d %s" % (pid, command_of(pid)))
                os.kill(pid, 9)
        return self.process.wait(timeout=10)

    def faults(self):
        return faults_in(self.trace, self.work, self.session.env)

    def printed(self):
        self.stderr.seek(0)
        return self.stderr.read()

    def traced_pid(self):
        """The program's process: strace's child."""
        try:
            with open("/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)) as children:
                pids = children.read().split()
        except OSError:
            return None
        return int(pids[0]) if pids else None

    def remove(self):
        if self.process.poll() is None:
            # Killing strace alone would leave the traced program running.
            for name in glob.glob(self.trace + ".*"):
                try:
                    os.kill(int(name.rsplit(".", 1)[1]), 9)
                except (OSError, ValueError):
                    pass
            self.process.kill()
            self.process.wait()
        self.stderr.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def run_in(session, binary, program, runs):
    bare = session.kind == "bare"
    if bare:
        # Left by some other program that started without XDG_RUNTIME_DIR; an empty one is of no use.
        try:
            os.rmdir(session.stand_in_runtime)
        except OSError:
            pass
        check(not os.path.exists(session.stand_in_runtime),
              "bare: %s does not exist before the runs (it is in use by some other program)"
              % session.stand_in_runtime)
    for what, actions in runs:
        what = "%s: %s" % (session.kind, what)
        run = Program(binary, program, session)
        try:
            actions(run)
            status = run.finish()
            check(status == 0, "%s: exits with status 0 (got %s%s)" % (
                what, status, "" if status is not None else ", still running 10 s later"))
            for process in run.left_running:
                print("     still running: " + process)
            check(not run.left_running, "%s: no process it started outlives it" % what)
            printed = run.printed()
            for line in printed.splitlines()[:10]:
                print("     stderr: " + line)
            check(printed == "", "%s: prints nothing on stderr" % what)
            faults = run.faults()
            for fault in faults[:20]:
                print("     " + fault)
            check(not faults, "%s: wrote nothing and read no file of its own" % what)
            left = os.listdir(run.work) + (os.listdir(session.env["HOME"]) if bare else [])
            check(not left, "%s: the working folder%s stay empty (found %s)" % (
                what, " and the home folder" if bare else "", left))
        finally:
            run.remove()


def main(binary, program, describe):
    rects = layout(describe, program)

    def show(run, text):
        run.click(rects["Text1"])
        run.type(text)
        run.click(rects["Command1"])

    # What the student does before the program ends, and how it ends.
    runs = [
        ("ended with Выход after a showing and a check",
         lambda run: (show(run, "5"), run.click(rects["Option3"]), run.click(rects["Command2"]),
                      run.click(rects["Command3"]))),
        ("closed right after opening", lambda run: run.close()),
        ("closed while a showing waits for its check", lambda run: (show(run, "7"), run.close())),
        ("closed after a check", lambda run: (show(run, "7"), run.click(rects["Option2"]),
                                              run.click(rects["Command2"]), run.close())),
        ("closed after a text that reads as no number", lambda run: (show(run, "abc"), run.close())),
        ("closed after a check before any showing", lambda run: (run.click(rects["Command2"]), run.close())),
    ]
    for kind in ("desktop", "bare"):
        session = Session(kind)
        try:
            run_in(session, binary, program, runs)
        finally:
            session.end()
    print("%d checks failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
