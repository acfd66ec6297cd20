#!/usr/bin/env bash
# certificates.sh DIR: the code-signing certificates of the tests. root (CN=Quillet Test Root,
# trusted in the test prefix) signs signer (CN=Norvane), other (CN=Other Maker), tls-server
# (CN=Norvane, made for TLS servers only), expired (CN=Norvane, valid in 2020 alone), and hangul
# and hangul-other (two Korean names that no code page 936 can write, so both would read "???"
# there); untrusted-root (never trusted) signs untrusted-signer (CN=Norvane). Each certificate's
# chain file holds it and its root, as a signature carries them.
set -euo pipefail
dir=$1
mkdir -p "$dir"
cd "$dir"

cat > code.ext <<'X'
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=codeSigning
subjectKeyIdentifier=hash
authorityKeyIdentifier=keyid
X

cat > tls.ext <<'X'
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature,keyEncipherment
extendedKeyUsage=serverAuth
X

root() {  # name subject
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 \
    -subj "$2" -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
leaf() {  # name subject issuer [extensions file]
  openssl req -utf8 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -days 3650 \
    -extfile "${4:-code.ext}" -out "$1.pem" 2>/dev/null
  cat "$1.pem" "$3.pem" > "$1-chain.pem"
}
# A code-signing certificate whose validity ended years ago: openssl ca alone sets past dates.
expired() {  # name subject issuer
  mkdir -p ca && : > ca/index.txt
  cat > ca.cnf <<X
[ca]
default_ca = test
[test]
database = ca/index.txt
new_certs_dir = ca
serial = ca/serial
default_md = sha256
policy = any
copy_extensions = none
[any]
commonName = supplied
X
  echo 1000 > ca/serial
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  openssl ca -batch -config ca.cnf -cert "$3.pem" -keyfile "$3.key" -in "$1.csr" -out "$1.pem" \
    -startdate 20200101000000Z -enddate 20201231000000Z -extfile code.ext -notext 2>/dev/null
  cat "$1.pem" "$3.pem" > "$1-chain.pem"
}

root root "/CN=Quillet Test Root"
root untrusted-root "/CN=Quillet Untrusted Root"
leaf signer "/CN=Norvane" root
leaf other "/CN=Other Maker" root
leaf untrusted-signer "/CN=Norvane" untrusted-root
leaf tls-server "/CN=Norvane" root tls.ext
expired expired "/CN=Norvane" root
leaf hangul "/CN=노르반" root
leaf hangul-other "/CN=노르밴" root
