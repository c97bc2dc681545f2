#!/usr/bin/env bash
# Usage: catalogues-current.sh LUPDATE SOURCE_DIR FOLDERS LANGUAGE...
# Runs lupdate over the FOLDERS (one argument, separated by semicolons, as
# the build lists them) into copies of the catalogues in a scratch folder
# and fails when a text of the code is missing from one or left untranslated.
set -euo pipefail
lupdate=$1 src=$2
IFS=';' read -ra folders <<< "$3"
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for lang in "$@"; do
  cp "$src/translations/cubango_$lang.ts" "$scratch/"
  (cd "$src" && "$lupdate" -silent -no-obsolete -locations none "${folders[@]}" \
     -ts "$scratch/cubango_$lang.ts") >/dev/null 2>&1
  if grep -q 'type="unfinished"' "$scratch/cubango_$lang.ts"; then
    echo "cubango_$lang.ts lacks a translation of:"
    grep -B1 'type="unfinished"' "$scratch/cubango_$lang.ts" | grep '<source>' | sed 's/ *<source>/  /;s/<\/source>//'
    status=1
  fi
  if ! cmp -s "$src/translations/cubango_$lang.ts" "$scratch/cubango_$lang.ts"; then
    echo "cubango_$lang.ts is not current: run the update_translations target"
    status=1
  fi
done
exit $status
