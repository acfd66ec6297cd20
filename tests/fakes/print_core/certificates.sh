#!/usr/bin/env bash
# certificates.sh DIR: the code-signing certificates of the tests. root (CN=Quillet Test Root,
# trusted in the test prefix) signs signer (CN=Norvane) and other (CN=Other Maker); untrusted-root
# (never trusted) signs untrusted-signer (CN=Norvane). Each certificate's chain file holds it and
# its root, as a signature carries them.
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

root() {  # name subject
  openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 3650 \
    -subj "$2" -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
leaf() {  # name subject issuer
  openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -days 3650 \
    -extfile code.ext -out "$1.pem" 2>/dev/null
  cat "$1.pem" "$3.pem" > "$1-chain.pem"
}

root root "/CN=Quillet Test Root"
root untrusted-root "/CN=Quillet Untrusted Root"
leaf signer "/CN=Norvane" root
leaf other "/CN=Other Maker" root
leaf untrusted-signer "/CN=Norvane" untrusted-root
