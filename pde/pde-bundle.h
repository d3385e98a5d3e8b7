// The plug-in's bundle on this platform: the folder that holds the plug-in
// library, with a Resources folder beside it for the settings-UI library
// and the localised strings (Resources/<language>.lproj/Localizable.strings).
#pragma once

#include <map>
#include <string>

// The bundle's identifier.
constexpr char kBundleIdentifier[] = "com.tavel.jvbx.jxm4400.pde";

// The bundle that holds the code at address (a function of the plug-in):
// the folder of the loaded object that contains it, when that folder has a
// Resources folder; empty otherwise. Never the current directory or a
// search path.
std::string FindBundleOf(const void* address);

// The bundle's Resources folder.
std::string BundleResources(const std::string& bundle);

// The localised strings of the bundle for the user's preferred languages
// (the first language with a table, else English): key to text.
std::map<std::string, std::string> LoadLocalizedStrings(const std::string& bundle);

// Parses the lines `"key" = "text";` of a strings table ("\"" and "\\"
// escape). Other lines are skipped.
std::map<std::string, std::string> ParseStringsTable(const std::string& contents);
