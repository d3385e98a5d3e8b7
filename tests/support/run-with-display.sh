#!/bin/sh
# Runs a GUI test program under its own virtual X display (Xvfb), which
# xvfb-run starts on a free display number and stops afterwards.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
