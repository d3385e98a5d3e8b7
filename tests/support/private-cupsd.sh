# A private CUPS server for end-to-end tests: its own folders below a
# temporary folder, the system's filters and backends with the project's
# filter beside them, listening on a free port of 127.0.0.1. Sourced by the
# test scripts, which run with `set -euo pipefail`:
#
#   source tests/support/private-cupsd.sh
#   cupsd_prepare [TAVELFILTER]   # folders; $cupsd_work names the top one
#   ... files the server needs go to "$cupsd_work/root" ...
#   cupsd_write_test_key          # the tests' job key; $cupsd_key names it
#   cupsd_write_seal_keys TAVELCORE  # the seal's key pair; $cupsd_seal_key
#   cupsd_start [LINE...]         # extra lines for cups-files.conf
#   cupsd_add_queue QUEUE PPD     # prints into "$cupsd_work/out/QUEUE.prn"
#   job_id=$(cupsd_print QUEUE TITLE OPTIONS JOB)
#   cupsd_wait_completed QUEUE "$job_id"
#
# cupsd_server_bin, when set before cupsd_start, names the server-bin folder
# in place of "$cupsd_work/bin" (fill it with cupsd_link_system_bin);
# cupsd_conf_extra, when set before cupsd_start, is appended to cupsd.conf;
# cupsd_conf_edit, when set, is a command run with the path of cupsd.conf
# before the server starts (to install a policy into it).
# CUPS_SERVER is exported for the clients. The server stops and its folders
# go when the script exits; they stay when it fails (after the command that
# cupsd_failure_hook names, when set, has run) or when TAVEL_E2E_KEEP=1.
# The commands in the array cupsd_exit_hooks run before the server stops,
# whatever the status.

fail() { echo "FAIL: $*" >&2; exit 1; }

cupsd_pid=
cupsd_work=
cupsd_exit_hooks=()

cupsd_cleanup() {
  local status=$?
  if ((status != 0)) && [[ -n "${cupsd_failure_hook:-}" ]]; then "$cupsd_failure_hook" || true; fi
  local hook
  for hook in "${cupsd_exit_hooks[@]}"; do "$hook" || true; done
  if [[ -n "$cupsd_pid" ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  [[ -n "$cupsd_work" ]] || return 0
  if [[ "${TAVEL_E2E_KEEP:-}" == 1 || $status -ne 0 ]]; then echo "kept $cupsd_work" >&2; else rm -rf "$cupsd_work"; fi
}

# Links the entries of the system's server-bin folders (filters, backends,
# daemons...) into the same folders of $1, leaving those already there.
cupsd_link_system_bin() {
  local bin=$1 dir name entry
  for dir in /usr/lib/cups/*/; do
    name=$(basename "$dir")
    mkdir -p "$bin/$name"
    for entry in "$dir"*; do
      [[ -e "$entry" && ! -e "$bin/$name/$(basename "$entry")" ]] && ln -s "$entry" "$bin/$name/"
    done
  done
  return 0
}

# Makes the server's folders and installs the filter at $1, when given,
# beside the system's filters, backends and type files.
cupsd_prepare() {
  local filter=${1:-}
  for tool in cupsd lpadmin lp lpstat python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done
  cupsd_work=$(mktemp -d /tmp/tavel-e2e.XXXXXX)
  trap cupsd_cleanup EXIT
  trap 'exit 1' INT TERM
  chmod 755 "$cupsd_work"
  mkdir -p "$cupsd_work"/{root,spool,cache,state,tmp,log,bin,out,home}
  chmod 755 "$cupsd_work"/{root,bin}
  chmod 777 "$cupsd_work"/{out,tmp,log}

  # Owned by root and not writable by others, as cupsd demands.
  cupsd_link_system_bin "$cupsd_work/bin"
  [[ -z "$filter" ]] || install -m 755 "$filter" "$cupsd_work/bin/filter/$(basename "$filter")"
  cp /usr/share/cups/mime/*.types /usr/share/cups/mime/*.convs "$cupsd_work/root/"
}

# Writes the tests' job key into the server root; sets cupsd_key to its path.
# Start the server with "SetEnv TAVEL_JOB_KEY_FILE $cupsd_key" so that job
# passwords travel encrypted with it.
cupsd_write_test_key() {
  cupsd_key="$cupsd_work/root/job-key"
  cat > "$cupsd_key" <<'KEY'
# test key of the end-to-end prints
positions=7,3,19,0,12,5,16,1,9,14,2,18,6,11,4,17,8,13,10,15
bytes=00112233445566778899AABBCCDDEEFF01234567
KEY
  chmod 644 "$cupsd_key"
}

# Makes the seal's key pair with the tavelcore at $1 in the server root, as
# an administrator does: the private key readable by the user filters run
# as and nobody else, the public key by everyone. Sets cupsd_seal_key and
# cupsd_seal_public_key to their paths and exports TAVEL_SEAL_PUBLIC_KEY_FILE
# for the print-dialog side. Start the server with
# "SetEnv TAVEL_SEAL_KEY_FILE $cupsd_seal_key" so that the filter opens the
# job passwords' seal.
cupsd_write_seal_keys() {
  local tavelcore=$1
  cupsd_seal_key="$cupsd_work/root/seal-key"
  cupsd_seal_public_key="$cupsd_work/root/seal-key.pub"
  HOME="$cupsd_work/home" "$tavelcore" seal-keys "$cupsd_seal_key" "$cupsd_seal_public_key" ||
    fail "tavelcore seal-keys failed"
  if [[ $(id -u) -eq 0 ]]; then
    chgrp lp "$cupsd_seal_key"
    chmod 640 "$cupsd_seal_key"
  fi
  export TAVEL_SEAL_PUBLIC_KEY_FILE="$cupsd_seal_public_key"
}

# waits up to $1 seconds for the command after it to succeed
cupsd_wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    kill -0 "$cupsd_pid" 2>/dev/null || return 1
    sleep 0.2
  done
}

cupsd_running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }

# Writes the configuration (each argument one more line of cups-files.conf)
# and starts the server on a free port of 127.0.0.1.
cupsd_start() {
  local work=$cupsd_work run_as port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  if [[ $(id -u) -eq 0 ]]; then
    # cupsd refuses to run filters as root.
    run_as=$'User lp\nGroup lp\nSystemGroup root'
  else
    run_as="SystemGroup $(id -gn)"
  fi

  cat > "$work/root/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ServerBin ${cupsd_server_bin:-$work/bin}
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice Yes
Printcap $work/state/printcap
$run_as
CONF
  local line
  for line in "$@"; do printf '%s\n' "$line" >> "$work/root/cups-files.conf"; done

  cat > "$work/root/cupsd.conf" <<CONF
LogLevel debug
Listen 127.0.0.1:$port
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  if [[ -n "${cupsd_conf_extra:-}" ]]; then printf '%s\n' "$cupsd_conf_extra" >> "$work/root/cupsd.conf"; fi
  if [[ -n "${cupsd_conf_edit:-}" ]]; then
    "$cupsd_conf_edit" "$work/root/cupsd.conf" >/dev/null || fail "$cupsd_conf_edit could not edit cupsd.conf"
  fi

  export CUPS_SERVER="127.0.0.1:$port"
  cupsd -f -c "$work/root/cupsd.conf" -s "$work/root/cups-files.conf" &
  cupsd_pid=$!
  cupsd_wait_for 30 cupsd_running || { tail -n 30 "$work/log/error_log" 2>/dev/null; fail "cupsd did not start"; }
}

# Adds the queue $1 with the PPD $2, printing into $cupsd_work/out/$1.prn.
cupsd_add_queue() {
  local queue=$1 ppd=$2
  timeout 60 lpadmin -p "$queue" -E -v "file://$cupsd_work/out/$queue.prn" -P "$ppd" ||
    fail "lpadmin could not add the queue $queue"
  lpstat -p "$queue" >/dev/null || fail "the queue $queue was not added"
}

# Queues the file $4 on queue $1 with title $2 and options $3; prints the job id.
cupsd_print() {
  local queue=$1 title=$2 options=$3 job=$4 request job_id
  request=$(timeout 60 lp -d "$queue" -t "$title" -o "$options" "$job")
  job_id=$(sed -n "s/^request id is \\($queue-[0-9]*\\).*/\\1/p" <<<"$request")
  [[ -n "$job_id" ]] || fail "lp did not queue the job: $request"
  echo "$job_id"
}

# Waits for job $2 of queue $1 to complete; shows the server's log when not.
cupsd_wait_completed() {
  local queue=$1 job_id=$2
  completed() { lpstat -W completed -o "$queue" | grep -q "^$job_id "; }
  if ! cupsd_wait_for 90 completed; then
    lpstat -l -o "$queue" -p "$queue" || true
    tail -n 40 "$cupsd_work/log/error_log"
    fail "job $job_id did not complete"
  fi
}
