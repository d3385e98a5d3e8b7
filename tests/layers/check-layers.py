#!/usr/bin/env python3
"""Checks the include lines of the source tree against its layers.

Usage: check-layers.py ROOT

The layers, lowest first: the record (core/record); the constraint engine,
the PPD options and the job code (core/constraints, core/ppd, core/jobcode);
the platform stand-ins (platform); the deliverables (filter, pde, settings,
tools). A file may include headers of its own layer and of the layers below,
never of one above. A header named *-private.h belongs to its subsystem's
folder: only that folder and the tests, benchmarks and fuzz targets (which
look at internals on purpose) may include it.

Inside the settings application the folders are floors, lowest first: rules,
device, model, ui, controls, preview, panels, app. A source file of a floor
may include headers of its own floor and of the floors below. (Its tests may
build on any floor: a control is tried inside a page of the real dialog.)

Prints one line per offending include and exits 1 when there is any.
"""

import pathlib
import re
import sys

# Rank of each folder that include paths start with.
RANKS = {
    "record": 0,
    "constraints": 1,
    "ppd": 1,
    "jobcode": 1,
    "platform": 2,
    "filter": 3,
    "pde": 3,
    "settings": 3,
    "settings-ui": 3,
    "tools": 3,
}

# Rank of each floor of the settings application (settings/FLOOR/...).
SETTINGS_FLOORS = {
    "rules": 0,
    "device": 1,
    "model": 2,
    "ui": 3,
    "controls": 4,
    "preview": 5,
    "panels": 6,
    "app": 7,
}

# Folders whose files may include any subsystem's private headers.
INTERNAL_READERS = ("tests", "bench", "fuzz")

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".mm", ".def", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of_file(relative):
    """The layer name of a source file (by its folder), or None when the
    file belongs to no layer (tests, scripts, generated files)."""
    parts = relative.parts
    if len(parts) >= 3 and parts[0] == "core" and parts[1] in RANKS:
        return parts[1]
    if parts[0] == "tests" and len(parts) >= 4 and parts[1] == "core" and parts[2] in RANKS:
        return parts[2]  # tests mirror the layer they test
    if parts[0] == "tests" and len(parts) >= 3 and parts[1] in RANKS:
        return parts[1]
    if parts[0] in RANKS and parts[0] != "record":
        return parts[0]
    return None


def settings_floor(parts):
    """The floor of a path under settings/ (given as its parts), or None."""
    if len(parts) >= 3 and parts[0] == "settings" and parts[1] in SETTINGS_FLOORS:
        return parts[1]
    return None


def floor_problem(relative, included):
    """The text of an include that climbs a settings floor, or None."""
    floor = settings_floor(relative.parts)
    target = settings_floor(included.parts)
    if floor is None or target is None or SETTINGS_FLOORS[target] <= SETTINGS_FLOORS[floor]:
        return None
    return f"settings floor {floor} includes {included}, a header of the higher floor {target}"


def owner_folder(relative):
    """The folder that owns a file's private headers: core/X or X."""
    parts = relative.parts
    if parts[0] == "core" and len(parts) >= 3:
        return parts[1]
    return parts[0]


def problems(root):
    """Yields one text per offending include line below root."""
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        relative = path.relative_to(root)
        if relative.parts[0] in ("build", ".git"):
            continue
        layer = layer_of_file(relative)
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = pathlib.PurePosixPath(match.group(1))
            if len(included.parts) < 2 or included.parts[0] not in RANKS:
                continue  # a header of the file's own folder
            target = included.parts[0]
            where = f"{relative}:{number}"
            if layer is not None and RANKS[target] > RANKS[layer]:
                yield f"{where}: {layer} includes {included}, a header of the higher layer {target}"
            climbing = floor_problem(relative, included)
            if climbing:
                yield f"{where}: {climbing}"
            if included.stem.endswith("-private") and relative.parts[0] not in INTERNAL_READERS:
                if owner_folder(relative) != target:
                    yield f"{where}: includes {included}, a private header of {target}"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    found = list(problems(pathlib.Path(argv[1])))
    for text in found:
        print(text)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
