#!/usr/bin/env bash
# sign.sh CERTS NAME IN OUT: OUT is IN signed with certificate NAME of CERTS (SHA-256, no time stamp).
set -euo pipefail
mkdir -p "$(dirname "$4")"
rm -f "$4"
osslsigncode sign -h sha256 -certs "$1/$2-chain.pem" -key "$1/$2.key" -in "$3" -out "$4" >/dev/null
