#!/usr/bin/env python3
"""Cases of check-layers.py on small trees: each case is one file with one
include line and whether the check must object to it."""

import importlib.util
import pathlib
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("check_layers", HERE / "check-layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

# (file, included header, objection expected)
CASES = [
    ("core/record/record-a.cpp", "record/record-layout.h", False),
    ("core/record/record-a.cpp", "constraints/constraints-setters.h", True),
    ("core/record/record-a.h", "jobcode/jobcode-pjl.h", True),
    ("core/constraints/constraints-a.cpp", "record/record-layout.h", False),
    ("core/jobcode/jobcode-a.cpp", "ppd/ppd-lookup.h", False),
    ("core/ppd/ppd-a.cpp", "platform/system-locale.h", True),
    ("core/ppd/ppd-a.cpp", "filter/filter-ppd.h", True),
    ("platform/system-a.cpp", "record/record-system.h", False),
    ("platform/system-a.cpp", "settings/app/app-a.h", True),
    ("filter/filter-a.cpp", "constraints/constraints-setters.h", False),
    ("tools/tavelcore/command-a.cpp", "jobcode/jobcode-pjl.h", False),
    ("tools/tavelcore/command-a.cpp", "commands.h", False),
    ("core/constraints/constraints-a.cpp", "constraints/constraints-rules-private.h", False),
    ("core/jobcode/jobcode-a.cpp", "constraints/constraints-private.h", True),
    ("filter/filter-a.cpp", "constraints/constraints-blocks-private.h", True),
    ("settings/rules/rules-a.cpp", "record/record-descriptors-private.h", True),
    ("tests/core/constraints/constraints-a-test.cpp", "constraints/constraints-private.h", False),
    ("tests/core/record/record-a-test.cpp", "constraints/constraints-setters.h", True),
    ("tests/filter/filter-a-test.cpp", "jobcode/jobcode-pjl.h", False),
    ("bench/constraints-bench.cpp", "constraints/constraints-private.h", False),
    ("settings/model/model-a.cpp", "settings/device/device-queries.h", False),
    ("settings/model/model-a.h", "settings/ui/ui-app.h", True),
    ("settings/controls/controls-a.cpp", "settings/panels/panels-base.h", True),
    ("settings/panels/panels-a.cpp", "settings/controls/controls-binders.h", False),
    ("settings/panels/panels-a.cpp", "settings/app/main-dialog.h", True),
    ("settings/ui/ui-a.cpp", "settings/controls/controls-list-ctrl.h", True),
    ("settings/device/device-a.cpp", "settings/model/model-config-file.h", True),
    ("settings/app/app-a.cpp", "settings/panels/panels-registry.h", False),
    ("tests/settings/controls/controls-a-test.cpp", "settings/app/main-dialog.h", False),
    ("settings-ui/settings-ui-a.cpp", "settings/rules/rules-config-keys.h", False),
    ("platform/config-a.cpp", "settings-ui/settings-ui-run.h", True),
]


class IncludeCases(unittest.TestCase):
    def test_each_case(self):
        for file, header, objection in CASES:
            with self.subTest(file=file, header=header), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root, file)
                path.parent.mkdir(parents=True)
                path.write_text(f'// a file\n#include <cstdint>\n#include "{header}"\n')
                found = list(check_layers.problems(pathlib.Path(root)))
                self.assertEqual(len(found), 1 if objection else 0, found)
                if objection:
                    self.assertTrue(found[0].startswith(f"{file}:3: "), found[0])


if __name__ == "__main__":
    unittest.main()
