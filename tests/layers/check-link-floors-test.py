#!/usr/bin/env python3
"""Cases of check-link-floors.py: nm's listing of an archive as it reads it,
and which needed symbols it objects to."""

import importlib.util
import pathlib
import unittest

HERE = pathlib.Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("check_link_floors", HERE / "check-link-floors.py")
check_link_floors = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_link_floors)

# nm -g of an archive of two objects, defined and undefined symbols mixed.
NM_LISTING = """
ui-app.cpp.o:
0000000000000000 T _ZN16PrinterDriverAppC2Ev
                 U _ZN18PrinterDriverStateC2ER14PrinterQueries
0000000000000000 V _ZTV16PrinterDriverApp
0000000000000000 W _ZN16PrinterDriverApp13IsTargetGoingEPv

ui-translations.cpp.o:
                 U _ZTV16PrinterDriverApp
0000000000000010 B gTranslationCount
"""

# (what the case shows, the libraries as (floor, name, defined, undefined),
#  the objections as (library, symbol, floor that defines it))
CASES = [
    ("a floor needing its own floor's symbol is fine",
     [("ui", "libbase.a", {"vtable"}, {"vtable"})], []),
    ("a floor needing a lower floor's symbol is fine",
     [("model", "libstate.a", {"setter"}, set()), ("panels", "libpanels.a", set(), {"setter"})], []),
    ("a floor needing a higher floor's symbol is an objection (the application's vtable)",
     [("ui", "libbase.a", set(), {"vtable", "ctor"}), ("app", "libgui.a", {"vtable", "ctor"}, set())],
     [("libbase.a", "ctor", "app"), ("libbase.a", "vtable", "app")]),
    ("a symbol defined on a higher floor and also on the needing one is fine (an inline copy)",
     [("controls", "libcontrols.a", {"inline"}, {"inline"}), ("app", "libgui.a", {"inline"}, set())], []),
    ("a symbol defined on a higher floor and also on a lower one is fine",
     [("rules", "librules.a", {"rule"}, set()), ("device", "libdevice.a", set(), {"rule"}),
      ("app", "libgui.a", {"rule"}, set())], []),
    ("a symbol no settings library defines (the toolkit's) is not looked at",
     [("rules", "librules.a", set(), {"wxString"})], []),
    ("a second library of the same floor counts as that floor",
     [("ui", "libbase.a", set(), {"resource"}), ("ui", "libresources.a", {"resource"}, set())], []),
]


class LinkFloorCases(unittest.TestCase):
    def test_nm_listing(self):
        self.assertEqual(check_link_floors.symbols(NM_LISTING), {
            "_ZN16PrinterDriverAppC2Ev", "_ZN18PrinterDriverStateC2ER14PrinterQueries", "_ZTV16PrinterDriverApp",
            "_ZN16PrinterDriverApp13IsTargetGoingEPv", "gTranslationCount"})

    def test_each_case(self):
        for meaning, libraries, objections in CASES:
            with self.subTest(meaning):
                found = [(library, name, owner)
                         for library, _, name, owner in check_link_floors.problems(libraries)]
                self.assertEqual(found, objections)

    def test_arguments(self):
        self.assertEqual(check_link_floors.parse_arguments(["ui=/b/libbase.a"]),
                         [("ui", pathlib.Path("/b/libbase.a"))])
        for wrong in ["libbase.a", "attic=/b/libbase.a", "ui="]:
            with self.subTest(wrong), self.assertRaises(ValueError):
                check_link_floors.parse_arguments([wrong])


if __name__ == "__main__":
    unittest.main()
