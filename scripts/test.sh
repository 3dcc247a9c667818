#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Window tests run in a private Xvfb.
# Then the fuzz targets run for a bounded number of inputs (scripts/fuzz.sh), and the whole
# suite once more built with AddressSanitizer and UndefinedBehaviorSanitizer (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus: keeps Qt from starting a D-Bus daemon that would outlive the tests.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"

scripts/fuzz.sh
scripts/sanitize.sh "$@"
