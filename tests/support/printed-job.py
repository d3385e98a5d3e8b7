#!/usr/bin/env python3
"""Checks a printer-ready job as the end-to-end prints leave it: the PJL
header first, then the PostScript after the language switch, then the end
of the job.

usage: printed-job.py FILE [--pjl LINE]... [--not-in-pjl TEXT]...
                           [--feature 'KEYWORD CHOICE']... [--in-postscript TEXT]...
                           [--postscript-to OUT]

--pjl LINE          the header holds this line (without "@PJL SET " and CR LF;
                    a line starting with "@" is taken whole)
--not-in-pjl TEXT   the header does not hold this text anywhere
--feature K C       the PostScript holds the PPD code of choice C of keyword K
                    ("%%BeginFeature: *K C")
--in-postscript T   the PostScript holds this text
--postscript-to OUT writes the PostScript part alone to OUT (for an interpreter)

Prints every failed check and ends with 1 when one failed.
"""
import argparse
import sys

UEL = b'\x1b%-12345X'
START = UEL + b'@PJL\n'
ENTER = b'@PJL ENTER LANGUAGE = POSTSCRIPT\n'


def split_job(data):
    """The header's lines and the PostScript text, or an error text."""
    if not data.startswith(START):
        return None, None, 'no PJL header first'
    if ENTER not in data:
        return None, None, 'no switch to PostScript after the PJL header'
    header, postscript = data[len(START):].split(ENTER, 1)
    end = postscript.rfind(UEL)
    if end < 0:
        return None, None, 'no end-of-job sequence after the PostScript'
    lines = header.decode('ascii', 'replace').split('\r\n')
    return lines, postscript[:end], None


def check(args):
    """The failed checks' texts."""
    data = open(args.file, 'rb').read()
    lines, postscript, error = split_job(data)
    if error:
        return [error]
    failures = []
    for line in args.pjl:
        wanted = line if line.startswith('@') else '@PJL SET ' + line
        if wanted not in lines:
            failures.append('missing PJL line ' + wanted)
    header = '\r\n'.join(lines)
    for text in args.not_in_pjl:
        if text in header:
            failures.append('the PJL header holds ' + text)
    text = postscript.decode('latin-1')
    for keyword, choice in args.feature:
        if '%%%%BeginFeature: *%s %s\n' % (keyword, choice) not in text:
            failures.append('no PPD code of *%s %s' % (keyword, choice))
    for wanted in args.in_postscript:
        if wanted not in text:
            failures.append('the PostScript lacks ' + wanted)
    if args.postscript_to:
        with open(args.postscript_to, 'wb') as out:
            out.write(postscript)
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('file')
    parser.add_argument('--pjl', action='append', default=[])
    parser.add_argument('--not-in-pjl', action='append', default=[])
    parser.add_argument('--feature', action='append', default=[], nargs=2, metavar=('KEYWORD', 'CHOICE'))
    parser.add_argument('--in-postscript', action='append', default=[])
    parser.add_argument('--postscript-to')
    failures = check(parser.parse_args())
    for failure in failures:
        print('printed job: ' + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
