#!/usr/bin/env bash
# The driver as `cmake --install` leaves it: the build is installed with
# DESTDIR into a staging folder under the prefix /usr, and a private cupsd
# runs with its server-bin folder and its driver list (DataDir's model)
# inside that staging tree. lpinfo -m must list the printer's model,
# lpadmin -m must make a queue from it, and a job on that queue must run the
# installed filter (the printed file starts with its PJL header).
# tavelpde-sim installed beside it loads the installed plug-in bundle,
# presses "Settings", and the installed tavelsettings, started by the
# installed settings-UI library from the bundle, shows its dialog.
# Runs inside a virtual display (run-with-display.sh).
#
# usage: install-e2e.sh BUILD_DIR LAYOUT STAGE_DIR JOB
# LAYOUT is the build's install-layout.sh: where each part goes.
set -euo pipefail

build=$(realpath "$1")
source "$2"
stage=$3
job=$(realpath "$4")
here=$(dirname "$0")
source "$here/../support/private-cupsd.sh"
source "$here/../support/print-dialog.sh"

# The staged path of an install folder (relative to the prefix /usr, or absolute).
staged() { if [[ $1 == /* ]]; then echo "$stage$1"; else echo "$stage/usr/$1"; fi; }

# ---- The staged install ---------------------------------------------------------------
# A builder whose umask lets the group write: what is installed must not.
test_umask=$(umask)
umask 002
rm -rf "$stage"
mkdir -p "$stage"
stage=$(realpath "$stage")
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage.log" 2>&1 ||
  { cat "$stage.log"; fail "cmake --install failed"; }
writable=$(find "$stage/usr" -perm /022 ! -type l)
[[ -z "$writable" ]] || fail "installed writable by others than root:"$'\n'"$writable"

# The Debian package made by the same builder: every folder 0755, no entry
# writable by others.
deb_dir="$stage-deb"
rm -rf "$deb_dir"
umask "$test_umask"
(cd "$build" && cpack -G DEB -B "$deb_dir" >"$stage.cpack.log" 2>&1) ||
  { cat "$stage.cpack.log"; fail "cpack -G DEB failed"; }
deb=$(find "$deb_dir" -maxdepth 1 -name '*.deb' | head -n 1)
[[ -n "$deb" ]] || fail "cpack made no .deb"
dpkg-deb -c "$deb" >"$stage.deb-contents"
grep -q ' ./usr/lib/cups/filter/$' "$stage.deb-contents" || fail "the package has no filter folder"
bad_folders=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$stage.deb-contents")
[[ -z "$bad_folders" ]] || fail "package folders that are not 0755:"$'\n'"$bad_folders"
bad_entries=$(awk '$1 !~ /^l/ && (substr($1, 6, 1) == "w" || substr($1, 9, 1) == "w")' "$stage.deb-contents")
[[ -z "$bad_entries" ]] || fail "package entries writable by others than root:"$'\n'"$bad_entries"
rm -rf "$deb_dir"
filter_dir=$(staged "$layout_filter_dir")
serverbin=$(dirname "$filter_dir")
ppd_dir=$(staged "$layout_ppd_dir")
bindir=$(staged "$layout_bindir")
private_libdir=$(staged "$layout_private_libdir")
bundle=$(staged "$layout_bundle_dir")
for file in "$filter_dir/tavelfilter" "$ppd_dir/tavel-vrt4400.ppd" \
            "$bindir/tavelsettings" "$bindir/tavelpde-sim" "$(staged "$layout_sbindir")/tavel-cups-policy" \
            "$bundle/tavelpde.so" "$bundle/Resources/corvane_VRT_4400.so" "$bundle/Resources/tavelsettings" \
            "$bundle/Resources/custompapers.plist" "$bundle/Resources/en.lproj/Localizable.strings"; do
  [[ -e "$file" ]] || fail "not installed: ${file#"$stage"}"
done
[[ $(realpath "$bindir/tavelsettings") == "$bundle/Resources/tavelsettings" ]] ||
  fail "bin/tavelsettings does not lead to the bundle's program"
# The policy script, run as root, runs the tavelcore installed with it and
# no other: it names that one by its absolute path under the prefix.
if [[ $layout_bindir == /* ]]; then installed_tavelcore=$layout_bindir/tavelcore; else installed_tavelcore=/usr/$layout_bindir/tavelcore; fi
grep -qx "tavelcore='$installed_tavelcore'" "$(staged "$layout_sbindir")/tavel-cups-policy" ||
  fail "the installed tavel-cups-policy does not run $installed_tavelcore"
# Nor does an installed one search the current folder for libraries.
"$here/runpath-test.sh" "$stage/usr" >/dev/null || fail "an installed binary searches the current folder"
# The installed binaries find the installed print-system library, not the build's.
for binary in "$bindir/tavelpde-sim" "$bundle/tavelpde.so" "$bundle/Resources/corvane_VRT_4400.so"; do
  library=$(ldd "$binary" | sed -n 's/^[[:space:]]*libtavelprint\.so => \([^ ]*\) .*/\1/p')
  [[ -n "$library" && $(realpath "$library") == "$private_libdir/libtavelprint.so" ]] ||
    { ldd "$binary"; fail "${binary#"$stage"} does not load the installed libtavelprint.so"; }
done

# ---- A private cupsd whose filters and drivers come from the staging tree ---------------
cupsd_prepare
work=$cupsd_work
cupsd_link_system_bin "$serverbin"
cupsd_server_bin=$serverbin
mkdir -p "$work/data"
for entry in /usr/share/cups/*; do
  [[ $(basename "$entry") == model ]] || ln -s "$entry" "$work/data/"
done
# CUPS lists the PPDs below its data folder's model folder by their path there.
ln -s "$(dirname "$ppd_dir")" "$work/data/model"
cupsd_start "DataDir $work/data"

model=$(basename "$ppd_dir")/tavel-vrt4400.ppd
timeout 60 lpinfo -m >"$work/models.txt" || fail "lpinfo -m failed"
grep -q "^$model QUENLOR TESSAVI VRT 4400" "$work/models.txt" ||
  { cat "$work/models.txt"; fail "lpinfo -m does not list $model"; }
timeout 60 lpadmin -p staged -E -v "file://$work/out/staged.prn" -m "$model" ||
  fail "lpadmin -m $model could not add a queue"
lpstat -p staged >/dev/null || fail "the queue staged was not added"

job_id=$(cupsd_print staged "tavel staged install" "" "$job")
cupsd_wait_completed staged "$job_id"
grep -q "Started filter $filter_dir/tavelfilter" "$work/log/error_log" ||
  fail "the installed tavelfilter was not run"
python3 "$here/../support/printed-job.py" "$work/out/staged.prn" --pjl 'JOBNAME="tavel staged install"' ||
  fail "the printed file has no PJL header of the installed filter"

# ---- The installed plug-in starts the installed settings application --------------------
unset TAVEL_SETTINGS_PROGRAM
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME"
printf 'Staple=4\n' > "$work/record.txt"
settings_dialog_open settings "$bindir/tavelpde-sim" "$bundle" staged "$work/record.txt"
program=$(readlink "/proc/$(xdotool getwindowpid "$settings_dialog")/exe") || fail "no process behind the settings dialog"
[[ "$program" == "$bundle/Resources/tavelsettings" ]] || fail "the settings dialog is not the installed program: $program"
wait_repainted "$settings_dialog" ""
xdotool key Escape
settings_dialog_closed settings

echo "PASS: the staged install printed $job_id and opened its settings dialog"
