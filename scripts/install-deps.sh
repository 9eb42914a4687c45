#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Idempotent: when every package is present it prints nothing and touches nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev libqt6sql6-ibase qt6-translations-l10n
  firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
  libcurl4-openssl-dev libssl-dev openssl
  libboost-regex-dev libboost-filesystem-dev
  libjpeg-dev zlib1g-dev libzip-dev
  googletest libgtest-dev libgmock-dev
  zip unzip xvfb xauth poppler-utils iproute2
  libxml2-utils
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  python3-aiosmtpd
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run this script as root, or install them with apt-get." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
