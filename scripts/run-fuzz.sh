#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs every one for SECONDS
# seconds, all at once, one process per target, each starting from its seed
# corpus in fuzz/corpus and its dictionary in fuzz/dict.
#
# New inputs go to build/fuzz/work/<target>/corpus, never to the seed
# corpus. A crash, sanitizer report, broken promise, hang or leak leaves the
# input in build/fuzz/work/<target>/ and makes the script fail; each
# target's log is build/fuzz/work/<target>/fuzz.log.
#
# usage: scripts/run-fuzz.sh SECONDS [TARGET...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-}
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/run-fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
shift

scripts/install-deps.sh
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVEL_FUZZ=ON -DTAVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target tavel_fuzz

# Each target with the longest input it reads (a whole record's text form,
# base64 or job options, a list field, a short job, a few frames of the
# settings connection, a printer's answer, a trays list with its units,
# a configuration file's entries)
# and its dictionary.
declare -A max_len=([record_text_fuzz]=65536 [record_jobcode_fuzz]=40000 [page_lists_fuzz]=24576
                    [constrained_set_fuzz]=40000 [rules_fuzz]=40000 [filter_options_fuzz]=40000 [filter_stream_fuzz]=16384
                    [connection_frames_fuzz]=65536 [pde_ticket_fuzz]=65536 [device_answers_fuzz]=65536
                    [trays_entry_rules_fuzz]=16384 [settings_config_fuzz]=65536)
declare -A dict=([record_text_fuzz]=record-text [filter_options_fuzz]=options [filter_stream_fuzz]=dsc
                 [pde_ticket_fuzz]=options)
targets=(record_text_fuzz record_jobcode_fuzz page_lists_fuzz constrained_set_fuzz rules_fuzz
         filter_options_fuzz filter_stream_fuzz connection_frames_fuzz pde_ticket_fuzz device_answers_fuzz
         trays_entry_rules_fuzz settings_config_fuzz)
if (($# > 0)); then targets=("$@"); fi
for target in "${targets[@]}"; do
  [[ -n "${max_len[$target]:-}" ]] || { echo "unknown fuzz target: $target" >&2; exit 2; }
done

# All targets at once; a run that hangs past its time is ended.
declare -A pids
for target in "${targets[@]}"; do
  work="$build/work/$target"
  mkdir -p "$work/corpus"
  args=(-max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=60 -rss_limit_mb=2048
        -print_final_stats=1 -artifact_prefix="$work/")
  if [[ -n "${dict[$target]:-}" ]]; then args+=(-dict="fuzz/dict/${dict[$target]}.dict"); fi
  timeout --kill-after=30 $((seconds + 600)) "$build/fuzz/$target" "${args[@]}" \
    "$work/corpus" "fuzz/corpus/$target" >"$work/fuzz.log" 2>&1 &
  pids[$target]=$!
done

# What each run reached; any failure fails the script.
status=0
for target in "${targets[@]}"; do
  log="$build/work/$target/fuzz.log"
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    reached=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [^ ]+' || true)
    echo "ok   $target: ${runs:-?} runs, $reached"
  else
    echo "FAIL $target (log $log):"
    tail -n 60 "$log"
    status=1
  fi
done
exit "$status"
