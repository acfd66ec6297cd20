#!/usr/bin/env bash
# certificates.sh DIR SIGNER OTHER: the code-signing certificates of the tests, SIGNER being the
# build's trusted signer and OTHER another name. root (CN=Quillet Test Root, trusted in the test
# prefix) signs signer (CN=SIGNER), other (CN=OTHER), tls-server (CN=SIGNER, made for TLS servers
# only), expired (CN=SIGNER, valid in 2020 alone), and hangul and hangul-other (two Korean names
# that no code page 936 can write, so both would read "???" there); untrusted-root (never
# trusted) signs untrusted-signer (CN=SIGNER). Each certificate's chain file holds it and its
# root, as a signature carries them.
set -euo pipefail
dir=$1
# A name as one common name in openssl's -subj form, where "/" and "+" would start another part.
cn() { printf '/CN=%s' "$(printf '%s' "$1" | sed 's/[/+\\]/\\&/g')"; }
signer=$(cn "$2") other=$(cn "$3")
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
  openssl req -utf8 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  openssl ca -utf8 -batch -config ca.cnf -cert "$3.pem" -keyfile "$3.key" -in "$1.csr" -out "$1.pem" \
    -startdate 20200101000000Z -enddate 20201231000000Z -extfile code.ext -notext 2>/dev/null
  cat "$1.pem" "$3.pem" > "$1-chain.pem"
}

root root "/CN=Quillet Test Root"
root untrusted-root "/CN=Quillet Untrusted Root"
leaf signer "$signer" root
leaf other "$other" root
leaf untrusted-signer "$signer" untrusted-root
leaf tls-server "$signer" root tls.ext
expired expired "$signer" root
leaf hangul "/CN=노르반" root
leaf hangul-other "/CN=노르밴" root
