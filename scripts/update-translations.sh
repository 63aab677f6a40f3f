#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources with lupdate: new texts come in unfinished,
# texts no longer in the code are marked vanished. Translate the new ones (Qt Linguist or
# an editor), then build: lrelease turns the .ts files into the program's catalogues.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
"$lupdate" -no-obsolete -locations relative -I . \
  app booths history operators options rates reports service shop platform/ui platform/rtf \
  -ts translations/dialnook_bg.ts translations/dialnook_ru.ts
