#!/usr/bin/env bash
# Keeps the driver's settings record out of other users' sight in the print
# queue. The record travels among a job's options as
# TAVEL_PRIVATECOREDATA_VERSION and T_PCD0001... and holds the job
# passwords; cupsd answers any local user's request for a job's attributes
# with its options unless the policy names them private values of the job.
#
# usage: tavel-cups-policy.sh              prints the policy line
#        tavel-cups-policy.sh CUPSD_CONF   installs it into every <Policy>
#                                          of CUPSD_CONF, then restart cupsd
#
# The line comes from `tavelcore cups-policy`, so it always names every
# chunk of the ticket format. The script runs as root: it runs only the
# tavelcore installed with it, by the absolute path the build wrote in below
# (never one the environment or PATH names), and it writes nothing unless
# the line has the policy line's form. Installing touches only
# the JobPrivateValues lines of each policy: the record's names go on the
# policy's last such line (other values there stay, "none" goes), leave
# every other one, and a policy without such a line gets
# "JobPrivateValues default ..." as its first line. Running it again
# changes nothing.
set -euo pipefail

usage() {
  echo "usage: tavel-cups-policy.sh [CUPSD_CONF]" >&2
  exit 2
}

refuse() {
  echo "tavel-cups-policy: $*; nothing was changed" >&2
  exit 1
}

(($# <= 1)) || usage

# The tavelcore installed beside this script. The path is filled in when
# the script is built or installed; the copy in the sources has none.
tavelcore='@TAVEL_POLICY_TAVELCORE@'
[[ $tavelcore == /* ]] || refuse "this copy of the script names no installed tavelcore (run the installed tavel-cups-policy)"
[[ -f $tavelcore && -x $tavelcore ]] || refuse "$tavelcore is missing or not executable"
line=$("$tavelcore" cups-policy) || refuse "$tavelcore cups-policy failed"

# The line must be the directive, CUPS's default values and at least one
# option name of ours, nothing else: it goes into every policy of the file.
# Our option names are upper case, CUPS's own values and keywords are not.
policy_line='^JobPrivateValues default( [A-Z][A-Z0-9_]*)+$'
[[ $line =~ $policy_line ]] || refuse "$tavelcore cups-policy did not print a policy line: ${line@Q}"
if (($# == 0)); then
  printf '%s\n' "$line"
  exit 0
fi

conf=$1
[[ -f "$conf" && -r "$conf" ]] || { echo "tavel-cups-policy: cannot read $conf" >&2; exit 1; }
names=${line#JobPrivateValues default }

# The new file beside the old one, with its owner and mode, so that moving
# it into place replaces the configuration at once.
edited=$(mktemp "$conf.XXXXXX")
trap 'rm -f "$edited"' EXIT
awk -v names="$names" '
  # Each policy is held until its end, where it is known whether it has a
  # JobPrivateValues line and which one is last.
  function directive(text) { sub(/^[ \t]+/, "", text); split(text, word, /[ \t]+/); return tolower(word[1]) }
  function emit_policy(  i, last, indent, out, n, value, j) {
    last = 0
    for (i = 1; i <= count; ++i) if (directive(held[i]) == "jobprivatevalues") last = i
    print held[1]
    if (last == 0) {
      indent = held[1]; sub(/[^ \t].*$/, "", indent)
      print indent "  JobPrivateValues default " names
    }
    for (i = 2; i <= count; ++i) {
      if (directive(held[i]) != "jobprivatevalues") { print held[i]; continue }

      # The line without the record names; the last one gets them back.
      indent = held[i]; sub(/[^ \t].*$/, "", indent)
      n = split(held[i], value, /[ \t]+/)
      out = ""
      for (j = 1; j <= n; ++j) {
        if (value[j] == "" || tolower(value[j]) == "jobprivatevalues" || (value[j] in ours)) continue
        if (i == last && tolower(value[j]) == "none") continue
        out = out " " value[j]
      }
      if (i == last) out = out " " names
      if (out != "") print indent "JobPrivateValues" out
    }
    count = 0
  }
  BEGIN { split(names, list, " "); for (k in list) ours[list[k]] = 1 }
  directive($0) ~ /^<policy([ \t>]|$)/ { inside = 1; count = 0 }
  inside { held[++count] = $0; if (directive($0) == "</policy>") { emit_policy(); inside = 0 }; next }
  { print }
  END { if (inside) { for (i = 1; i <= count; ++i) print held[i] } }
' "$conf" > "$edited"

if cmp -s "$conf" "$edited"; then
  echo "tavel-cups-policy: $conf already keeps the record private"
  exit 0
fi
chmod --reference="$conf" "$edited"
chown --reference="$conf" "$edited" 2>/dev/null || true
mv "$edited" "$conf"
trap - EXIT
echo "tavel-cups-policy: $conf now keeps the record private; restart cupsd to apply it"
