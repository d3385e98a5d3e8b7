#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those
# already present. Safe to run again; needs root (or sudo) only when
# something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev python3
  libmbedtls-dev libcups2-dev cups cups-client cups-daemon cups-ipp-utils ghostscript time
  libavahi-client-dev
  cups-core-drivers openssl
  clang libclang-rt-14-dev valgrind
  libwxgtk3.2-dev libgtk-3-dev libglib2.0-dev libx11-dev xvfb xauth xdotool x11-utils imagemagick
  python3-pil fonts-dejavu-core fonts-ipafont-mincho fonts-ipafont-gothic
  libsecret-1-dev libsecret-tools gnome-keyring dbus dbus-x11
  libsnmp-dev snmp snmpsim
  dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
