#!/bin/sh
# certificates.sh OUT_DIR: a test root, a localhost certificate it signs, and a self-signed one.
set -eu
out=$1
mkdir -p "$out"
cd "$out"
key() { openssl genrsa -out "$1" 2048 2>/dev/null; }
key root.key
openssl req -x509 -new -key root.key -sha256 -days 3650 -subj "/CN=Quillet Test Root" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  -out root.pem
key server.key
openssl req -new -key server.key -subj "/CN=localhost" -out server.csr
printf 'subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' >server.ext
openssl x509 -req -in server.csr -CA root.pem -CAkey root.key -CAcreateserial -sha256 -days 3650 \
  -extfile server.ext -out server.pem 2>/dev/null
key untrusted.key
openssl req -x509 -new -key untrusted.key -sha256 -days 3650 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost" -out untrusted.pem
