#!/usr/bin/env python3
"""Checks the built libraries of the settings floors against the floors.

Usage: check-link-floors.py FLOOR=LIBRARY...

Each argument names a floor of the settings application (see SETTINGS_FLOORS
in check-layers.py) and one of its built static libraries. A symbol that a
library needs and that some settings library defines must be defined on the
library's own floor or on one below it: otherwise the lower floor links only
together with the higher one, whatever its include lines say. Symbols that
no settings library defines (the toolkit's, the core's) are not looked at.

Prints one line per offending symbol and exits 1 when there is any.
"""

import importlib.util
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("check_layers", HERE / "check-layers.py")
_check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_check_layers)
SETTINGS_FLOORS = _check_layers.SETTINGS_FLOORS


def symbols(nm_output):
    """The symbol names of nm's output (lines "[address] type name", object
    headers and blank lines between them)."""
    names = set()
    for line in nm_output.splitlines():
        fields = line.split()
        if len(fields) < 2 or line.endswith(":"):
            continue
        names.add(fields[-1])
    return names


def read_library(path):
    """(defined, undefined) external symbol names of a static library."""
    def run(*options):
        return subprocess.run(["nm", "-g", *options, str(path)], check=True, capture_output=True,
                              text=True).stdout
    return symbols(run("--defined-only")), symbols(run("--undefined-only"))


def problems(libraries):
    """Yields (library, floor, symbol, lowest floor defining it) for every
    symbol a library needs from a higher floor only. libraries holds
    (floor, name, defined, undefined) rows."""
    lowest = {}
    for floor, _, defined, _ in libraries:
        for name in defined:
            if name not in lowest or SETTINGS_FLOORS[floor] < SETTINGS_FLOORS[lowest[name]]:
                lowest[name] = floor
    for floor, library, _, undefined in libraries:
        for name in sorted(undefined):
            owner = lowest.get(name)
            if owner is not None and SETTINGS_FLOORS[owner] > SETTINGS_FLOORS[floor]:
                yield library, floor, name, owner


def demangled(names):
    """The readable forms of C++ symbol names, in order."""
    if not names:
        return []
    result = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True)
    readable = result.stdout.splitlines()
    return readable if result.returncode == 0 and len(readable) == len(names) else list(names)


def parse_arguments(arguments):
    """(floor, path) pairs of FLOOR=LIBRARY arguments; raises ValueError on a
    malformed one or an unknown floor."""
    pairs = []
    for argument in arguments:
        floor, separator, path = argument.partition("=")
        if not separator or not path or floor not in SETTINGS_FLOORS:
            raise ValueError(f"not FLOOR=LIBRARY with a known floor: {argument}")
        pairs.append((floor, pathlib.Path(path)))
    return pairs


def main(argv):
    try:
        pairs = parse_arguments(argv[1:])
    except ValueError as error:
        print(error, file=sys.stderr)
        return 2
    if not pairs:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    libraries = [(floor, path.name, *read_library(path)) for floor, path in pairs]
    found = list(problems(libraries))
    for (library, floor, _, owner), readable in zip(found, demangled([row[2] for row in found])):
        print(f"{library} (floor {floor}) needs {readable}, defined only on the higher floor {owner}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
