#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; skips what is there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgc-dev zlib1g-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
          libpng-dev libjpeg-dev libcairo2-dev libpango1.0-dev libcurl4-openssl-dev fonts-dejavu-core libgtest-dev
          libgmock-dev libbenchmark-dev clang libclang-rt-14-dev espeak-ng xdg-utils xvfb openbox libx11-dev
          libxtst-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
