# The print dialog's stand-in and the settings dialog it opens, for the
# end-to-end tests that run inside a virtual display. Sourced after
# private-cupsd.sh (its `fail` and $cupsd_work):
#
#   settings_dialog_open NAME SIM BUNDLE QUEUE RECORD
#       runs tavelpde-sim pressing "Settings" on QUEUE with the ticket seeded
#       from RECORD; once the settings dialog shows, sets $settings_dialog
#       to its window. The ticket and option string go to $cupsd_work/NAME.out,
#       the plug-in's calls to $cupsd_work/NAME.err.
#   settings_dialog_closed NAME
#       waits for tavelpde-sim to end after the dialog closed and checks the
#       press of "Settings" succeeded.
#   wait_repainted WINDOW DIGEST
#       waits until WINDOW shows something other than DIGEST (from `look
#       WINDOW`; empty for anything) and has settled on it.
#   ticket_record TAVELCORE TICKET   the text form of the ticket's record
#   ticket_options TICKET            the ticket's entries as one `lp -o` text
#   app_popup TYPE
#       prints the settings program's pop-up window of window type TYPE
#       (COMBO: a choice's list; POPUP_MENU: a menu) while one is open.
#   wait_app_popup TYPE STATE
#       waits up to 60 seconds for that pop-up to be open or gone (STATE).

settings_dialog=
settings_dialog_pid=

# A print dialog still open when the script ends (it failed) goes with it.
settings_dialog_stop() {
  [[ -n "$settings_dialog_pid" ]] || return 0
  kill "$settings_dialog_pid" 2>/dev/null || true
  wait "$settings_dialog_pid" 2>/dev/null || true
}
cupsd_exit_hooks+=(settings_dialog_stop)

settings_dialog_open() {
  local name=$1 sim=$2 bundle=$3 queue=$4 record=$5
  local tool
  for tool in xdotool import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh)"
  done
  "$sim" --bundle "$bundle" --queue "$queue" --record "$record" --settings --print ticket --print options \
    > "$cupsd_work/$name.out" 2> "$cupsd_work/$name.err" &
  settings_dialog_pid=$!

  # The dialog is titled with the queue's name; a loaded machine may take
  # long to start the application.
  settings_dialog=$(timeout 90 xdotool search --sync --onlyvisible --name "^$queue\$" | head -n 1) || true
  if [[ -z "$settings_dialog" ]]; then
    kill "$settings_dialog_pid" 2>/dev/null || true
    cat "$cupsd_work/$name.err" >&2
    fail "$name: the settings dialog did not show"
  fi
}

settings_dialog_closed() {
  local name=$1 deadline=$((SECONDS + 90))
  while kill -0 "$settings_dialog_pid" 2>/dev/null; do
    if ((SECONDS >= deadline)); then
      kill "$settings_dialog_pid" 2>/dev/null || true
      fail "$name: the settings dialog did not close"
    fi
    sleep 0.2
  done
  local status=0
  wait "$settings_dialog_pid" || status=$?
  settings_dialog_pid=
  ((status == 0)) || { cat "$cupsd_work/$name.err" >&2; fail "$name: tavelpde-sim failed"; }
  grep -q '^tavelpde-sim: Settings -> 0$' "$cupsd_work/$name.err" ||
    { cat "$cupsd_work/$name.err" >&2; fail "$name: Settings failed"; }
}

# A digest of what window $1 shows now.
look() { import -window "$1" rgb:- 2>/dev/null | md5sum | cut -c1-32; }

# True when window $1 shows more than one colour.
painted() { (($(import -window "$1" -format %k info: 2>/dev/null || echo 0) > 1)); }

# Waits until window $1 shows something other than digest $2 and has kept
# showing it for three looks in a row, so that a click lands on the layout
# it was aimed at; a loaded machine may take long to lay out and paint. A
# window that was never painted shows a single colour.
wait_repainted() {
  local window=$1 before=$2 deadline=$((SECONDS + 60)) now last= same=0
  while ((SECONDS < deadline)); do
    now=$(look "$window")
    if [[ -n "$now" && "$now" != "$before" && "$now" == "$last" ]]; then
      same=$((same + 1))
      if ((same >= 2)) && painted "$window"; then return 0; fi
    else
      same=0
    fi
    last=$now
    sleep 0.25
  done
  fail "window $window did not settle on a change"
}

ticket_record() {
  local tavelcore=$1 ticket=$2
  grep '^T_PCD' "$ticket" | sort | cut -d= -f2- | tr -d '\n' | "$tavelcore" unraw
}

ticket_options() { tail -n 1 "$1"; }

# Tool tips and the toolkit's helper windows are of other types.
app_popup() {
  local window
  for window in $(xdotool search --onlyvisible --name '^tavelsettings$' 2>/dev/null); do
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1\$"; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

wait_app_popup() {
  local type=$1 want=$2 deadline=$((SECONDS + 60)) state
  while ((SECONDS < deadline)); do
    if app_popup "$type" >/dev/null; then state=open; else state=gone; fi
    [[ $state != "$want" ]] || return 0
    sleep 0.2
  done
  fail "the pop-up of type $type is not $want"
}
