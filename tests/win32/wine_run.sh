#!/usr/bin/env bash
# Runs a Windows program under wine for ctest:
#   wine_run.sh [--managed] [--winxp] PREFIXES LOCALE PROGRAM.exe [ARGS...]
#
# Each locale has a 32-bit wine prefix of its own under PREFIXES, as each Windows user has one
# locale: wine rewrites a prefix's locale settings whenever a program starts in another locale,
# so programs of two locales must not share one. A prefix is made on first use: wine's own
# fonts copied into its Fonts folder (Debian's wine does not find them), Mono and Gecko never
# installed. Most tests run under Xvfb with no window manager: there wine manages no window and
# draws the frames itself (a managed window waits two seconds for a window manager each time it
# is hidden). With --managed the prefix is one for a display with a window manager: wine hands
# its windows to the manager to frame, as on a desktop. With --winxp the prefix imitates Windows
# XP (winecfg -v winxp), the oldest Windows the programs start on. A wineserver that stays a minute after
# the last program, started with its output away from ctest's pipes, spares every test the
# start of wine's services.
set -euo pipefail
managed=N
windows=
if [ "$1" = --managed ]; then
  managed=Y
  shift
fi
if [ "$1" = --winxp ]; then
  windows=winxp
  shift
fi
prefix="$1/$2"
[ "$managed" = N ] || prefix="$prefix-managed"
[ -z "$windows" ] || prefix="$prefix-$windows"
locale="$2"
shift 2

# LC_ALL reaches wine through env: the shell itself need not know the locale.
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine() { env LC_ALL="$locale" wine "$@"; }

prepare() {
  rm -rf "$prefix"
  env LC_ALL="$locale" wineboot -i
  wineserver -w
  cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
  local decorated=N
  [ "$managed" = N ] || decorated=Y
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d "$decorated" /f
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed" /f
  [ -z "$windows" ] || wine winecfg -v "$windows"
  wineserver -w
  touch "$prefix/.prepared"
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  [ -f "$prefix/.prepared" ] || prepare 9>&-
  # A server already running makes this fail at once. A new one starts wine's services right
  # away, their output away from the test's.
  if wineserver -p60 9>&-; then
    wine cmd /c exit 9>&- || true
  fi
) 9>"$prefix.lock" </dev/null >/dev/null 2>&1

exec env LC_ALL="$locale" wine "$@"
