#!/usr/bin/env bash
# Takes a fresh Debian 12 machine (run as root) to a working cross build and test bed.
# Safe to run again: it only installs what is missing and only fetches sources not yet cached.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
cache="$top/.cache/deps"

packages=(
  cmake make ninja-build python3 curl zip unzip openssl osslsigncode xz-utils dpkg-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  libz-mingw-w64-dev googletest wine wine32:i386 procps locales
)

missing() {
  local p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || echo "$p"
  done
}

export DEBIAN_FRONTEND=noninteractive
if [ -n "$(missing)" ]; then
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -q
  # shellcheck disable=SC2046
  apt-get install -y -q --no-install-recommends $(missing)
fi

# Wine takes code page 936 from the locale's name alone, but it needs the generated locale to
# turn Chinese file names into Unix ones.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf8'; then
  sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi

# Source packages of the two dependencies that Debian ships no MinGW build of.
src_list=/etc/apt/sources.list.d/deps-src.sources
fetch_source() { # folder, tarball prefix, apt-get source argument
  local dir="$1" tarball="$2" spec="$3"
  [ -d "$cache/$dir" ] && return 0
  if [ ! -f "$src_list" ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$src_list"
    apt-get update -q
  fi
  mkdir -p "$cache/dl"
  (cd "$cache/dl" && apt-get source --download-only "$spec")
  local orig
  orig=$(ls "$cache"/dl/"$tarball".orig.tar.* | head -n 1)
  mkdir -p "$cache/$dir.tmp"
  tar -xf "$orig" -C "$cache/$dir.tmp" --strip-components=1
  mv "$cache/$dir.tmp" "$cache/$dir"
}
fetch_source jsoncpp-1.9.5 libjsoncpp_1.9.5 libjsoncpp-dev=1.9.5-4
fetch_source zlib-1.2.13 zlib_1.2.13.dfsg zlib=1:1.2.13.dfsg-1

echo "setup: ready ($cache)"
