#!/usr/bin/env bash
# Throughput of tavelfilter against CUPS's pstops filter and cat on the
# same jobs, and the filter's peak memory: a large DSC job of many pages and
# a job that is one line of hundreds of megabytes. Each job's figures are
# followed by the filter's aims (at most 1.3 times the time of cat, at
# least 8 times faster than pstops, at most 8 MiB peak) and whether each was
# met; the aims judge wall time, the best of three runs.
#
# Beside each aim stands the floor that no filter linking the same
# libraries can pass, measured in the same run: cat copying as many bytes as
# the filter writes (its output: the job and the code inserted into it) plus
# the start of a program that only loads the filter's shared libraries and
# exits as the filter does, without their teardown (bench/filter-floor.cpp),
# whose peak memory is the memory floor. In
# brackets, the same floor with dd copying through a buffer, as a filter
# that reads the job must.
#
# usage: bench/filter-bench.sh [TAVELFILTER [TAVELCORE [FILTER_FLOOR]]]
#   (defaults: the optimised build of scripts/run-benchmarks.sh)
# Environment: TAVEL_BENCH_PAGES (default 50000), TAVEL_BENCH_LINE_MB (300).
set -euo pipefail
cd "$(dirname "$0")/.."

filter=$(realpath "${1:-build/bench/filter/tavelfilter}")
tavelcore=$(realpath "${2:-build/bench/tools/tavelcore/tavelcore}")
floor=$(realpath "${3:-build/bench/bench/filter_floor}")
ppd=$(realpath resources/ppd/tavel-vrt4400.ppd)
pstops=/usr/lib/cups/filter/pstops
pages=${TAVEL_BENCH_PAGES:-50000}
line_mb=${TAVEL_BENCH_LINE_MB:-300}

for tool in "$filter" "$tavelcore" "$floor" "$pstops" /usr/bin/time; do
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

python3 - "$work" "$pages" "$line_mb" "$filter" "$pstops" "$ppd" "$options" "$floor" <<'PY'
import os, subprocess, sys, time

work, pages, line_mb, filter_, pstops, ppd, options, floor = sys.argv[1:]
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

def run(command, job, env=None, runs=3, keep=None):
    """Best wall time and best processor time (user and system) of runs runs,
    and peak resident memory (KiB), of command on job. With keep, the output
    of the last run stays in that file.

    GNU time measures the memory: a child forked from this interpreter would
    report the interpreter's own memory as its peak."""
    out = os.path.join(work, 'out')
    peak_file = os.path.join(work, 'peak')
    best, best_cpu, peak = None, None, 0
    for _ in range(runs):
        with open(job, 'rb') as stdin, open(out, 'wb') as stdout:
            start = time.perf_counter()
            child = subprocess.Popen(['/usr/bin/time', '-o', peak_file, '-f', '%M'] + command,
                                     stdin=stdin, stdout=stdout, stderr=subprocess.DEVNULL, env=env)
            _, wait_status, usage = os.wait4(child.pid, 0)
            seconds = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(wait_status)
        if keep is not None:
            os.replace(out, keep)
        else:
            os.unlink(out)
        if child.returncode != 0:
            raise SystemExit('%s failed with status %d' % (command[0], child.returncode))
        cpu = usage.ru_utime + usage.ru_stime
        best = seconds if best is None else min(best, seconds)
        best_cpu = cpu if best_cpu is None else min(best_cpu, cpu)
        peak = max(peak, int(open(peak_file).read().split()[-1]))
    return best, best_cpu, peak


# The filter's aims on every job: what, its figure and its floor from the
# results, the aim, whether the figure must stay at or under the aim, and
# the unit. The floor of the time is a copy of the output's bytes plus what
# loading the libraries adds to the start of a program that needs only the
# C library (true, as cat does). The copy is cat's, which the kernel does
# without bringing the bytes to the program: no filter that reads the job
# can copy faster. Beside it, the floor with dd's copy through a buffer of
# the filter's read size, as a filter copies.
def floor_seconds(r, copy='cat, output bytes'):
    return r[copy][0] + r['libraries alone'][0] - r['bare start (true)'][0]


AIMS = (
    ('time of cat', lambda r: r['tavelfilter'][0] / r['cat'][0],
     lambda r, copy: floor_seconds(r, copy) / r['cat'][0], 1.3, True, 'x'),
    ('faster than pstops', lambda r: r['pstops'][0] / r['tavelfilter'][0],
     lambda r, copy: r['pstops'][0] / floor_seconds(r, copy), 8.0, False, 'x'),
    ('peak memory', lambda r: r['tavelfilter'][2] / 1024,
     lambda r, copy: r['libraries alone'][2] / 1024, 8.0, True, 'MiB'),
)


def report_aims(results):
    """One line per aim: the figure, the aim, whether it was met, and the
    floor (with dd's copy in brackets), with whether the floor itself is past
    the aim. Returns how many were missed."""
    missed = 0
    for what, figure_of, floor_of, aim, at_most, unit in AIMS:
        figure = figure_of(results)
        floor_figure = floor_of(results, 'cat, output bytes')
        buffered = floor_of(results, 'dd, output bytes')
        met = figure <= aim if at_most else figure >= aim
        floor_met = floor_figure <= aim if at_most else floor_figure >= aim
        missed += not met
        print('  aim: %-18s %8.2f %-3s %s %4.1f %-3s  %-6s  floor %6.2f %-3s %-6s%s' % (
            what, figure, unit, '<=' if at_most else '>=', aim, unit, 'met' if met else 'MISSED',
            floor_figure, unit, '(%.2f)' % buffered if buffered != floor_figure else '',
            '' if floor_met else '  past the aim: no filter with these libraries meets it'))
    return missed


env = dict(os.environ, PPD=ppd)
print('%-20s %10s %10s %12s %10s %10s %12s' % (
    'job / program', 'seconds', 'cpu s', 'MB/s', 'x cat', 'x pstops', 'peak MiB'))

# The libraries' start does not depend on the job; it is short, so it gets
# more runs.
libraries = run([floor], os.devnull, runs=15)
bare_start = run(['true'], os.devnull, runs=15)
missed = 0
for name, make in (('DSC, %d pages' % pages, dsc_job), ('one %d MB line' % line_mb, one_line_job)):
    job = os.path.join(work, 'job.ps')
    output = os.path.join(work, 'output.prn')
    make(job)
    size = os.path.getsize(job)
    results = {
        'cat': run(['cat'], job),
        'pstops': run([pstops, '1', 'u', 't', '1', '', job], job, env),
        'tavelfilter': run([filter_, '1', 'u', 't', '1', options], job, env, keep=output),
    }
    results['cat, output bytes'] = run(['cat'], output)
    results['dd, output bytes'] = run(['dd', 'bs=128K', 'status=none'], output)
    results['libraries alone'] = libraries
    results['bare start (true)'] = bare_start
    print('%s: %.1f MB, %.1f MB out' % (name, size / 1e6, os.path.getsize(output) / 1e6))
    for program in ('cat', 'pstops', 'tavelfilter', 'cat, output bytes', 'dd, output bytes', 'libraries alone',
                    'bare start (true)'):
        seconds, cpu, peak = results[program]
        print('  %-18s %10.3f %10.3f %12s %10.2f %10.2f %12.1f' % (
            program, seconds, cpu, '%.0f' % (size / 1e6 / seconds) if 'start' not in program and
            'alone' not in program else '-',
            seconds / results['cat'][0], seconds / results['pstops'][0], peak / 1024))
    missed += report_aims(results)
    os.unlink(job)
    os.unlink(output)
print('aims of tavelfilter (wall time, best of three runs): %s' % (
    'all met' if missed == 0 else '%d missed' % missed))
PY
