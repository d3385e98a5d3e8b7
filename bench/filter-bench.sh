#!/usr/bin/env bash
# Throughput of tavelfilter against CUPS's pstops filter and cat on the
# same jobs, and the filter's peak memory: a large DSC job of many pages and
# a job that is one line of hundreds of megabytes.
#
# usage: bench/filter-bench.sh [TAVELFILTER [TAVELCORE]]
#   (defaults: the optimised build of scripts/run-benchmarks.sh)
# Environment: TAVEL_BENCH_PAGES (default 50000), TAVEL_BENCH_LINE_MB (300).
set -euo pipefail
cd "$(dirname "$0")/.."

filter=$(realpath "${1:-build/bench/filter/tavelfilter}")
tavelcore=$(realpath "${2:-build/bench/tools/tavelcore/tavelcore}")
ppd=$(realpath resources/ppd/tavel-vrt4400.ppd)
pstops=/usr/lib/cups/filter/pstops
pages=${TAVEL_BENCH_PAGES:-50000}
line_mb=${TAVEL_BENCH_LINE_MB:-300}

for tool in "$filter" "$tavelcore" "$pstops" /usr/bin/time; do
  [[ -x "$tool" ]] || { echo "missing $tool" >&2; exit 1; }
done

# The big files live in memory when it can hold them, and go away however
# the run ends.
base=/dev/shm
[[ -d "$base" && -w "$base" ]] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/tavel-filter-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

options=$("$tavelcore" options < resources/samples/sample-settings.txt)

python3 - "$work" "$pages" "$line_mb" "$filter" "$pstops" "$ppd" "$options" <<'PY'
import os, subprocess, sys, time

work, pages, line_mb, filter_, pstops, ppd, options = sys.argv[1:]
pages, line_mb = int(pages), int(line_mb)

def dsc_job(path):
    """A DSC job of the given pages, each a few kilobytes of ordinary drawing lines."""
    body = ''.join('%d %d moveto (line %d of the page) show\n' % (72, 800 - 12 * i, i) for i in range(60))
    body += '0.5 setgray 72 72 moveto 500 0 rlineto 0 700 rlineto -500 0 rlineto closepath fill\n' * 8
    with open(path, 'w') as f:
        f.write('%!PS-Adobe-3.0\n%%Title: filter benchmark\n%%Pages: ' + str(pages) + '\n%%EndComments\n'
                '%%BeginProlog\n/F { /Helvetica findfont 10 scalefont setfont } bind def\n%%EndProlog\n'
                '%%BeginSetup\nF\n%%EndSetup\n')
        chunk = []
        for p in range(1, pages + 1):
            chunk.append('%%%%Page: %d %d\n%%%%BeginPageSetup\nF\n%%%%EndPageSetup\n%s showpage\n' % (p, p, body))
            if len(chunk) == 500:
                f.write(''.join(chunk)); chunk = []
        f.write(''.join(chunk) + '%%Trailer\n%%EOF\n')

def one_line_job(path):
    """A job whose data is one line of line_mb megabytes (binary, no CR or LF)."""
    block = bytes(b for b in range(256) if b not in (10, 13)) * 4096
    with open(path, 'wb') as f:
        f.write(b'%!PS-Adobe-3.0\n%%EndComments\n%%Page: 1 1\n')
        written = 0
        while written < line_mb << 20:
            f.write(block); written += len(block)
        f.write(b'\n%%Trailer\n')

def run(command, job, env=None):
    """Best wall time of three runs, and peak resident memory (KiB), of command on job.

    GNU time measures the memory: a child forked from this interpreter would
    report the interpreter's own memory as its peak."""
    out = os.path.join(work, 'out')
    peak_file = os.path.join(work, 'peak')
    best = None
    for _ in range(3):
        with open(job, 'rb') as stdin, open(out, 'wb') as stdout:
            start = time.perf_counter()
            status = subprocess.call(['/usr/bin/time', '-o', peak_file, '-f', '%M'] + command,
                                     stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL, env=env)
            seconds = time.perf_counter() - start
        os.unlink(out)
        if status != 0:
            raise SystemExit('%s failed with status %d' % (command[0], status))
        best = seconds if best is None else min(best, seconds)
    return best, int(open(peak_file).read().split()[-1])

env = dict(os.environ, PPD=ppd)
print('%-20s %10s %12s %10s %10s %12s' % ('job / program', 'seconds', 'MB/s', 'x cat', 'x pstops', 'peak MiB'))
for name, make in (('DSC, %d pages' % pages, dsc_job), ('one %d MB line' % line_mb, one_line_job)):
    job = os.path.join(work, 'job.ps')
    make(job)
    size = os.path.getsize(job)
    results = {
        'cat': run(['cat'], job),
        'pstops': run([pstops, '1', 'u', 't', '1', '', job], job, env),
        'tavelfilter': run([filter_, '1', 'u', 't', '1', options], job, env),
    }
    print('%s: %.1f MB' % (name, size / 1e6))
    for program in ('cat', 'pstops', 'tavelfilter'):
        seconds, peak = results[program]
        print('  %-18s %10.3f %12.0f %10.2f %10.2f %12.1f' % (
            program, seconds, size / 1e6 / seconds, seconds / results['cat'][0],
            seconds / results['pstops'][0], peak / 1024))
    os.unlink(job)
PY
