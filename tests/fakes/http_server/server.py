#!/usr/bin/env python3
"""The tests' own HTTP server: files of a docroot, rules beside them, a request record per space.

A request for /<space>/<path> answers with the file docroot/<space>/<path> (the query is ignored).
A file "<path>.rule" beside it changes the answer; each of its lines is one of
    status <code>            the status line's code (200 when absent)
    header <Name>: <value>   one more response header
    cut <bytes>              announce the whole length, send this many body bytes, close
    auth <user>:<password>   401 until the request carries these Basic credentials
    first <code>             only the next request of the path gets this code and no body; the
                             line is then taken out of the rule
Every request, from its request line to the blank line that ends its headers, is appended to
records/<space>.log. Listeners: plain HTTP, HTTPS with a trusted certificate, HTTPS with one
that does not validate; their ports go to the ports file as "http https untrusted".
"""
import argparse
import base64
import os
import socket
import socketserver
import ssl
import sys
import threading
import urllib.parse

REASONS = {200: "OK", 204: "No Content", 301: "Moved Permanently", 302: "Found",
           303: "See Other", 307: "Temporary Redirect", 401: "Unauthorized",
           403: "Forbidden", 404: "Not Found", 500: "Internal Server Error"}
MAX_HEADER_BYTES = 65536
record_lock = threading.Lock()


class Rule:
    def __init__(self, path):
        self.status = 200
        self.headers = []
        self.cut = None
        self.auth = None
        self.first = None
        if not os.path.isfile(path):
            return
        with open(path, "r", encoding="latin-1", newline="") as f:
            for line in f.read().split("\n"):
                line = line.rstrip("\r")
                word, _, rest = line.partition(" ")
                if word == "status":
                    self.status = int(rest)
                elif word == "header":
                    self.headers.append(rest)
                elif word == "cut":
                    self.cut = int(rest)
                elif word == "first":
                    self.first = int(rest)
                elif word == "auth":
                    self.auth = "Basic " + base64.b64encode(rest.encode("latin-1")).decode("ascii")


def drop_first_line(path):
    with open(path, "r", encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write("\n".join(line for line in lines if not line.rstrip("\r").startswith("first ")))


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        if isinstance(self.request, ssl.SSLSocket):
            try:
                self.request.do_handshake()
            except (ssl.SSLError, OSError):
                return  # a client that refuses the certificate ends here
        try:
            while self.serve_one():
                pass
        except (ConnectionError, ssl.SSLError, OSError):
            pass

    def serve_one(self):
        raw = self.rfile.readline(MAX_HEADER_BYTES)
        if not raw:
            return False
        headers = {}
        while True:
            line = self.rfile.readline(MAX_HEADER_BYTES)
            if not line:
                return False
            raw += line
            if line in (b"\r\n", b"\n"):
                break
            name, _, value = line.decode("latin-1").partition(":")
            headers[name.strip().lower()] = value.strip()
        parts = raw.split(b"\r\n", 1)[0].decode("latin-1").split(" ")
        if len(parts) != 3:
            self.answer(400, [], b"")
            return False
        method, target, _ = parts
        length = int(headers.get("content-length", "0") or "0")
        if length:
            self.rfile.read(length)

        path = urllib.parse.unquote(urllib.parse.urlsplit(target).path)
        names = [n for n in path.split("/") if n]
        if not names or any(n in (".", "..") or "\\" in n for n in names):
            self.answer(404, [], b"not found\n")
            return True
        self.record(names[0], raw)

        file_path = os.path.join(self.server.docroot, *names)
        with record_lock:
            rule = Rule(file_path + ".rule")
            if rule.first is not None:
                drop_first_line(file_path + ".rule")
        if rule.first is not None:
            self.answer(rule.first, [], b"")
            return True
        if not os.path.isfile(file_path) or file_path.endswith(".rule"):
            self.answer(404, [], b"not found\n")
            return True
        if rule.auth is not None and headers.get("authorization") != rule.auth:
            self.answer(401, ['WWW-Authenticate: Basic realm="test"'], b"unauthorized\n")
            return True
        with open(file_path, "rb") as body:
            size = os.fstat(body.fileno()).st_size
            self.send_head(rule.status, rule.headers, size)
            if method == "HEAD":
                return True
            if rule.cut is not None:
                self.wfile.write(body.read(rule.cut))
                self.wfile.flush()
                self.request.shutdown(socket.SHUT_RDWR)
                return False
            self.wfile.flush()
            self.request.sendfile(body)
        return headers.get("connection", "").lower() != "close"

    def record(self, space, raw):
        with record_lock:
            with open(os.path.join(self.server.records, space + ".log"), "ab") as f:
                f.write(raw)

    def send_head(self, status, extra, length):
        head = "HTTP/1.1 %d %s\r\nContent-Length: %d\r\n" % (status, REASONS.get(status, "Status"), length)
        head += "".join(h + "\r\n" for h in extra) + "\r\n"
        self.wfile.write(head.encode("latin-1"))

    def answer(self, status, extra, body):
        self.send_head(status, extra, len(body))
        self.wfile.write(body)
        self.wfile.flush()


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, args, context=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.docroot = args.docroot
        self.records = args.records
        self.context = context

    def get_request(self):
        sock, address = self.socket.accept()
        if self.context is not None:
            sock = self.context.wrap_socket(sock, server_side=True, do_handshake_on_connect=False)
        return sock, address


def tls_context(cert, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    return context


def main():
    parser = argparse.ArgumentParser()
    for option in ("docroot", "records", "ports", "cert", "key", "untrusted-cert", "untrusted-key"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    os.makedirs(args.docroot, exist_ok=True)
    os.makedirs(args.records, exist_ok=True)
    servers = [Server(args), Server(args, tls_context(args.cert, args.key)),
               Server(args, tls_context(args.untrusted_cert, args.untrusted_key))]
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    ports = " ".join(str(s.server_address[1]) for s in servers)
    with open(args.ports + ".new", "w") as f:
        f.write(ports + "\n")
    os.replace(args.ports + ".new", args.ports)
    threading.Event().wait()


if __name__ == "__main__":
    sys.exit(main())
