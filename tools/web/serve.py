#!/usr/bin/env python3
"""Serves a web build folder on the loopback interface only (for local play and the browser test).

Prints one line "serving <dir> at http://127.0.0.1:<port>/" once it listens; port 0 picks a free one.
"""
import argparse
import functools
import http.server
import ipaddress
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    """Static files with the types the page needs and no caching between builds."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }
    quiet = False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--dir", required=True, help="folder to serve")
    parser.add_argument("--port", type=int, default=8080, help="port (0: any free port)")
    parser.add_argument("--host", default="127.0.0.1", help="loopback address to bind")
    parser.add_argument("--quiet", action="store_true", help="no request log")
    args = parser.parse_args()

    try:
        loopback = ipaddress.ip_address(args.host).is_loopback
    except ValueError:
        loopback = False
    if not loopback:
        sys.exit(f"serve: refusing to bind {args.host}: only loopback addresses are served")
    if not os.path.isdir(args.dir):
        sys.exit(f"serve: no folder {args.dir} (build first: tools/web/build.sh)")

    Handler.quiet = args.quiet
    handler = functools.partial(Handler, directory=os.path.abspath(args.dir))
    server_class = http.server.ThreadingHTTPServer
    if ":" in args.host:
        server_class.address_family = __import__("socket").AF_INET6
    with server_class((args.host, args.port), handler) as httpd:
        port = httpd.server_address[1]
        host = f"[{args.host}]" if ":" in args.host else args.host
        print(f"serving {args.dir} at http://{host}:{port}/", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
