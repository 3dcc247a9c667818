#!/usr/bin/env bash
# Runs a command in an X server of its own (Xvfb, 1280x1024, 24 bits) and ends the server after it.
# The server picks a free display number itself (-displayfd), so that tests started at the same
# moment never race for one, as several `xvfb-run -a` started together do.
#   own_x_server.sh COMMAND [ARGS...]
set -euo pipefail
folder="$(mktemp -d)"
server=""
end() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap end EXIT
mkfifo "$folder/display"
# -noreset: by default the server resets each time its last client leaves and, while it resets,
# drops a client that connects; a test's programs come and go (a bus launcher that sets a root
# property and leaves, then the program itself), where a desktop always holds a client.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
server=$!
display=""
read -r display <"$folder/display" || true
[ -n "$display" ] || { echo "own_x_server.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
