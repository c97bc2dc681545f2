# Shared by the install tests (sourced). install_tree BUILD DESTDIR PREFIX
# installs the build as a player's installer would, quietly, or shows the
# installer's output and fails.
install_tree() {
  local log
  log=$(DESTDIR="$2" "${CMAKE:-cmake}" --install "$1" --prefix "$3" 2>&1) || {
    printf '%s\n' "$log" >&2
    echo "install failed" >&2
    return 1
  }
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
