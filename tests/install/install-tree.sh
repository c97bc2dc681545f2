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

# build_deb BUILD FOLDER builds the .deb from the build's packaging settings
# into FOLDER and prints its path, or shows cpack's output and fails.
build_deb() {
  local log debs
  log=$("${CPACK:-cpack}" --config "$1/CPackConfig.cmake" -G DEB -B "$2" 2>&1) || {
    printf '%s\n' "$log" >&2
    echo "cpack failed" >&2
    return 1
  }
  debs=("$2"/cubango_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
    echo "no single cubango .deb in: $(ls "$2")" >&2
    return 1
  }
  echo "${debs[0]}"
}
