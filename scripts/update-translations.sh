#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources with lupdate: new texts come in unfinished,
# texts no longer in the code are dropped. Translate the new ones (Qt Linguist or
# an editor), then build: lrelease turns the .ts files into the program's catalogues.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
sources=(app booths history journal operators options rates reports reconcile service shop platform/ui platform/rtf)
"$lupdate" -no-obsolete -locations relative -I . "${sources[@]}" \
  -ts translations/dialnook_bg.ts translations/dialnook_ru.ts
# English needs only the plural forms of its own texts ("%n route(s)": "1 route", "2 routes").
"$lupdate" -no-obsolete -pluralonly -locations relative -I . "${sources[@]}" \
  -target-language en -ts translations/dialnook_en.ts
