#!/bin/sh
# Runs a test program with a home folder of its own: HOME and
# XDG_CONFIG_HOME name a fresh scratch folder that goes when the program
# ends, so a test neither reads nor changes the user's own configuration,
# custom papers or desktop state.
set -eu
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavel-home-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
HOME=$scratch XDG_CONFIG_HOME=$scratch/.config
export HOME XDG_CONFIG_HOME
status=0
"$@" || status=$?
exit $status
