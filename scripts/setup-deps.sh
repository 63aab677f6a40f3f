#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Dialnook.
# Idempotent: installs only what is missing and stays quiet when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6sql6 libqt6printsupport6 libqt6network6
  qt6-qpa-plugins libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libsodium-dev libsimpleini-dev libicu-dev libpugixml-dev libcpp-httplib-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-charts-dev zlib1g-dev
  # called numbers to their country, place and kind of line, offline; linked in with the
  # protocol buffers and Abseil archives they use
  libphonenumber-dev libprotobuf-dev libabsl-dev
  # lupdate/lrelease and their CMake package make the translations; Qt's own catalogues
  # translate the standard buttons of dialogs and message boxes
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # Qt Charts' CMake package looks for the OpenGL modules, which qt6-charts-dev does not pull in
  libqt6opengl6-dev
  python3 python3-xlrd python3-openpyxl poppler-utils fonts-dejavu-core
  # receipts through a raw queue and invoices through cups-pdf, on a CUPS the tests start
  cups cups-client printer-driver-cups-pdf
  # the clocks-go-back case reads Europe/Berlin from the system's time zone files
  tzdata
  dpkg-dev
  adwaita-icon-theme
  firebird3.0-server
)
# The sanitized and fuzzing builds (scripts/test-sanitized.sh, scripts/fuzz.sh) use clang;
# llvm brings llvm-symbolizer, without which a sanitizer's report names no function or line.
if [ "${1:-}" = "--checked-builds" ]; then
  packages+=(clang libclang-rt-14-dev llvm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
