#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Linux build, then the Windows build
# under wine. Window tests run in a private Xvfb. Then the fuzz targets run for a bounded number of
# inputs (scripts/fuzz.sh), and the Linux suite once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/build-win32.sh

# The test binaries, tools and benchmark harnesses make a QApplication of their own, without the
# programs' start-up: given no runtime folder they would make /tmp/runtime-$USER, which the bare
# session test needs absent. The programs need none of it: the strace test also runs one in a
# session with neither a bus nor a runtime folder.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
for build in build build-win32; do
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@" || status=1
done
# The wineservers that the Windows tests kept alive end with them.
for prefix in build-win32/wine/*/; do
  [ -d "$prefix" ] && WINEPREFIX="$PWD/$prefix" wineserver -k 2>/dev/null || true
done
scripts/fuzz.sh || status=1
scripts/sanitize.sh "$@" || status=1
exit "$status"
