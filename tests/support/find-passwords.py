#!/usr/bin/env python3
"""Looks for job passwords where a local user could find them: in process
arguments, files and saved answers, in the clear and inside every settings
record whose chunks (T_PCD0001=...) a text carries, decoded as the filter
decodes them.

usage: find-passwords.py PLACE... < PASSWORDS

The passwords come one a line on standard input, so that the finder's own
arguments do not hold them.

A PLACE is "proc" (the arguments of every process, /proc/*/cmdline), a
folder (every file below it) or a file. What the running user may not read
is skipped and counted. Prints one line per place read: how many texts it
read and skipped, how many records it decoded and whether a sealed
passwords option was among them; then one "FOUND:" line per password found.
Ends with 1 when a password was found.
"""
import argparse
import base64
import glob
import os
import re
import sys

# A chunk as options ("T_PCD0001=..."), as ipptool's attributes
# ("T_PCD0001 (nameWithoutLanguage) = ...") and as IPP's own encoding (the
# name, then the value's two-byte length) show it.
CHUNK = re.compile(rb'(T_PCD\d{4,})(?:=| \([^)]*\) = |[\x00-\x01][\x00-\xff])([A-Za-z0-9+/=]+)')
SEALED = b'TAVEL_SEALED_PASSWORDS'


def texts_of(place):
    """(name, bytes) of every readable text of a place, and the skipped count."""
    if place == 'proc':
        paths = glob.glob('/proc/[0-9]*/cmdline')
    elif os.path.isdir(place):
        paths = [os.path.join(d, f) for d, _, files in os.walk(place) for f in files]
    else:
        paths = [place]
    found, skipped = [], 0
    for path in paths:
        try:
            with open(path, 'rb') as f:
                found.append((path, f.read()))
        except OSError:
            skipped += 1
    return found, skipped


def records_of(text):
    """The bytes of each record the chunks of text make: a chunk number seen
    again starts another record."""
    records, current = [], {}
    for name, value in CHUNK.findall(text):
        if name in current:
            records.append(current)
            current = {}
        current[name] = value
    if current:
        records.append(current)
    decoded = []
    for chunks in records:
        joined = b''.join(chunks[name] for name in sorted(chunks))
        try:
            decoded.append(base64.b64decode(joined + b'=' * (-len(joined) % 4)))
        except ValueError:
            pass
    return decoded


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('places', nargs='+')
    args = parser.parse_args()
    passwords = [line.strip().encode() for line in sys.stdin if line.strip()]
    if not passwords:
        print('no passwords given on standard input')
        return 2

    found_any = False
    for place in args.places:
        texts, skipped = texts_of(place)
        records, sealed = 0, False
        for name, text in texts:
            if b'\0' in text and name.endswith('cmdline'):
                text = text.replace(b'\0', b' ')
            decoded = records_of(text)
            records += len(decoded)
            sealed = sealed or SEALED in text
            for password in passwords:
                for where, data in [('in the clear', text)] + [('in a record', d) for d in decoded]:
                    if password in data:
                        print('FOUND: %s %s in %s' % (password.decode(), where, name))
                        found_any = True
        print('%s: read %d, skipped %d, records %d, sealed %s' %
              (place, len(texts), skipped, records, 'yes' if sealed else 'no'))
    return 1 if found_any else 0


if __name__ == '__main__':
    sys.exit(main())
