#!/usr/bin/env python3
"""Prints deb-src lines mirroring this system's own Debian archive entries for one release.

Usage: apt-sources.py SUITE  (e.g. bookworm; also takes SUITE-updates, SUITE-security, ...)

The web build fetches source packages from the same archives, with the same keys, as the
system's binary packages, through an apt source list of its own; the system's lists are only read.
"""
import glob
import re
import sys


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    suite = sys.argv[1]
    out = []

    def add(uri, suites, components, signed_by):
        for s in suites:
            if s == suite or s.startswith(suite + "-") or s.startswith(suite + "/"):
                opt = f" [signed-by={signed_by}]" if signed_by else ""
                line = f"deb-src{opt} {uri} {s} {' '.join(components) or 'main'}"
                if line not in out:
                    out.append(line)

    # One-line format: deb [options] URI suite components...
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        try:
            lines = open(path, encoding="utf-8").read().splitlines()
        except OSError:
            continue
        for line in lines:
            line = line.split("#", 1)[0].strip()
            m = re.match(r"^deb\s+(?:\[([^\]]*)\]\s+)?(\S+)\s+(\S+)\s*(.*)$", line)
            if not m:
                continue
            signed = re.search(r"signed-by=(\S+)", m.group(1) or "")
            add(m.group(2), [m.group(3)], m.group(4).split(), signed.group(1) if signed else "")

    # deb822 format: stanzas of Types/URIs/Suites/Components/Signed-By.
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        try:
            text = open(path, encoding="utf-8").read()
        except OSError:
            continue
        for stanza in re.split(r"\n\s*\n", text):
            fields = {}
            for line in stanza.splitlines():
                if not line or line.startswith("#") or line[0].isspace() or ":" not in line:
                    continue
                key, value = line.split(":", 1)
                fields[key.strip().lower()] = value.strip()
            if "deb" not in fields.get("types", "").split():
                continue
            if fields.get("enabled", "yes").lower() == "no":
                continue
            for uri in fields.get("uris", "").split():
                add(uri, fields.get("suites", "").split(), fields.get("components", "").split(),
                    fields.get("signed-by", ""))

    print("\n".join(out))


if __name__ == "__main__":
    main()
