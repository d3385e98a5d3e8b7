#!/usr/bin/env bash
# Runs a command with a fake printer on 127.0.0.1: an SNMP agent serving the
# recordings of make-recordings.py on a free UDP port (TAVEL_TEST_SNMP_HOST,
# "127.0.0.1:PORT"; community "lantor" the full printer, "fewunits" the
# small one) and the job archive's web server of archive-server.py
# (TAVEL_TEST_HTTP_HOST, "127.0.0.1:PORT", its folder TAVEL_TEST_HTTP_DIR).
# Stops both when the command ends and passes on its status.
#
# With --standard-ports the agent listens on 127.0.0.1:161 and the web
# server on 127.0.0.1:80, where the settings application looks for a
# printer whose host carries no port: a print queue whose device URI names
# 127.0.0.1 then shows the fake printer on the device pages. Those ports
# need root (or a lowered net.ipv4.ip_unprivileged_port_start).
#
# Usage: fake-printer.sh [--standard-ports] COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

snmp_port=""
http_port=0
if [[ ${1:-} == --standard-ports ]]; then
  snmp_port=161
  http_port=80
  shift
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tavel-fake-printer-XXXXXX")
agent=""
web=""
cleanup() {
  if [[ -n "$agent" ]]; then kill "$agent" 2>/dev/null || true; wait "$agent" 2>/dev/null || true; fi
  if [[ -n "$web" ]]; then kill "$web" 2>/dev/null || true; wait "$web" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

free_udp_port() {
  python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The recordings, readable by the agent's own user.
python3 "$here/make-recordings.py" "$work/data"
mkdir -p "$work/cache"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(--process-user=nobody --process-group=nogroup)
  chmod 755 "$work"
  chmod -R a+rX "$work/data"
  chown nobody "$work/cache"
fi

# The agent, on a free port; a port taken meanwhile gets another try.
for attempt in 1 2 3; do
  port=${snmp_port:-$(free_udp_port)}
  snmpsimd --data-dir="$work/data" --cache-dir="$work/cache" --agent-udpv4-endpoint="127.0.0.1:$port" \
    --v2c-arch "${as_user[@]}" --logging-method=null &
  agent=$!
  for _ in $(seq 1 100); do
    if snmpget -v1 -c lantor -r0 -t1 -Oqv "127.0.0.1:$port" 1.3.6.1.4.1.57021.1.1.1.5.6.1.0 >/dev/null 2>&1; then
      break 2
    fi
    kill -0 "$agent" 2>/dev/null || break
    sleep 0.2
  done
  kill "$agent" 2>/dev/null || true
  wait "$agent" 2>/dev/null || true
  agent=""
done
if [[ -z "$agent" ]]; then
  echo "fake-printer.sh: the SNMP agent did not start" >&2
  exit 1
fi

# The web server, with its pictures, on a port of its own choosing.
mkdir -p "$work/web"
convert -size 40x60 xc:'#3060C0' "$work/web/page.tiff"
convert -size 40x60 xc:'#30C060' "$work/web/page.png"
convert -size 40x60 xc:'#C06030' "$work/web/page.jpg"
python3 "$here/archive-server.py" "$work/web" "$work/web-port" "$http_port" &
web=$!
for _ in $(seq 1 100); do
  [[ -s "$work/web-port" ]] && break
  sleep 0.1
done
if [[ ! -s "$work/web-port" ]]; then
  echo "fake-printer.sh: the web server did not start" >&2
  exit 1
fi
export TAVEL_TEST_HTTP_HOST="127.0.0.1:$(cat "$work/web-port")"
export TAVEL_TEST_HTTP_DIR="$work/web"

# The configuration the tests write stays in the scratch folder.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
export TAVEL_TEST_SNMP_HOST="127.0.0.1:$port"
status=0
"$@" || status=$?
exit "$status"
