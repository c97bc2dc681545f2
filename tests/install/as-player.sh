#!/usr/bin/env bash
# Runs a command as a player would. Root may write into read-only folders,
# so under root the command runs as the unprivileged user nobody instead.
# With --only-root, an ordinary user gets exit status 77 (nothing to add to
# the run that already happened as that user).
set -euo pipefail
if [ "${1:-}" = --only-root ]; then
  shift
  [ "$(id -u)" -eq 0 ] || exit 77
fi
[ "$(id -u)" -eq 0 ] || exec "$@"
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
