#!/usr/bin/env bash
# Takes a fresh Debian 12 machine (run as root) to a working cross build and test bed.
# Safe to run again: it only installs what is missing and only fetches sources not yet cached.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
cache="$top/.cache/deps"

packages=(
  cmake make ninja-build python3 curl zip unzip bc openssl osslsigncode xz-utils dpkg-dev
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

# The tests reach their HTTPS server by the name localhost, and a system made by debootstrap
# has no /etc/hosts.
getent hosts localhost >/dev/null || echo '127.0.0.1 localhost' >> /etc/hosts

# Source packages of the two dependencies that Debian ships no MinGW build of. apt-get source
# needs deb-src entries: each Debian source of the system, in whichever form it is written (the
# installer's one-line sources.list, the deb822 debian.sources of container images, or both), gets
# its deb-src twin in a file of ours beside it, unless it has one already.
lists=/etc/apt/sources.list.d
deb822=$lists/debian.sources
[ -f "$deb822" ] || deb822=/dev/null
# Reads debian.sources first: a URI and suite that it names get their twin from there alone, since
# apt refuses one source whose entries differ in Signed-By.
one_line_src='
  function key(uri, suite) { sub(/\/+$/, "", uri); return uri " " suite }
  function stanza_end(   n, m, u, s, i, j) {
    n = split(uris, u, " "); m = split(suites, s, " ")
    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) if (!off) covered[key(u[i], s[j])] = 1
    uris = suites = ""; off = 0
  }
  FILENAME == ARGV[1] {
    field = tolower($1)
    if (NF == 0) stanza_end()
    else if (field == "uris:") { $1 = ""; uris = $0 }
    else if (field == "suites:") { $1 = ""; suites = $0 }
    else if (field == "enabled:") off = tolower($2) == "no"
    next
  }
  FNR == 1 { stanza_end() }
  { sub(/#.*/, ""); $1 = $1 }
  $1 == "deb-src" { sub(/^deb-src/, "deb"); have[$0] = 1 }
  $1 == "deb" && $0 !~ /cdrom:/ {
    o = 1; if ($2 ~ /^\[/) { o = 2; while ($o !~ /\]$/ && o < NF) o++ }
    if (!(key($(o + 1), $(o + 2)) in covered)) wanted[++n] = $0
  }
  END { for (i = 1; i <= n; i++) if (!(wanted[i] in have)) { sub(/^deb/, "deb-src", wanted[i]); print wanted[i] } }'
deb822_src='
  BEGIN { RS = ""; FS = "\n" }
  {
    deb = 0; out = ""
    for (i = 1; i <= NF; i++) {
      line = $i
      if (tolower(line) ~ /^types:/) {
        n = split(substr(line, 7), types, /[ \t]+/)
        for (j = 1; j <= n; j++) { if (types[j] == "deb-src") next; if (types[j] == "deb") deb = 1 }
        line = "Types: deb-src"
      } else if (tolower(line) ~ /^enabled:[ \t]*no/) next
      out = out line "\n"
    }
    if (deb) printf "%s%s", (printed++ ? "\n" : ""), out
  }'
src_changed=
write_src() { # our file, awk program, its input files (the last one is the system's file)
  local ours="$1" program="$2" entries=
  shift 2
  [ -f "${!#}" ] && entries=$(awk "$program" "$@")
  [ "$entries" = "$(cat "$ours" 2>/dev/null)" ] && return 0
  if [ -n "$entries" ]; then echo "$entries" > "$ours"; else rm -f "$ours"; fi
  src_changed=1
}
src_written=
fetch_source() { # folder, tarball prefix, apt-get source argument
  local dir="$1" tarball="$2" spec="$3"
  [ -d "$cache/$dir" ] && return 0
  if [ -z "$src_written" ]; then
    write_src "$lists/deps-src.list" "$one_line_src" "$deb822" /etc/apt/sources.list
    write_src "$lists/deps-src.sources" "$deb822_src" "$deb822"
    [ -z "$src_changed" ] || apt-get update -q
    src_written=1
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
