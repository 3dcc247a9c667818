#!/usr/bin/env bash
# Installs what is missing, builds, and opens one program: velmar (default), dostin or rekant.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-velmar}"
case "$program" in
  velmar|dostin|rekant) ;;
  *) echo "usage: $0 [velmar|dostin|rekant]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
scripts/build.sh
exec "build/programs/$program"
