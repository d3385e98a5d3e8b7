// The user's own files: where the user's configuration folder is, and
// whole-file reads and writes in which a reader never sees a half-written
// file.
//
// The configuration folder follows the XDG base-directory rule, as the
// desktop's programs do: XDG_CONFIG_HOME when it holds an absolute path,
// else ".config" in the home folder. The home folder is HOME, as for the
// settings application's configuration file; only while HOME is unset or
// empty is it the one the password database names for the effective user.
// The programs run as the user who starts them, so the user's environment
// is theirs to follow.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The home folder of the effective user as the password database names it,
// or the empty text when the user has no entry there.
std::string PDHomeFolder();

// The configuration folder for the given values of XDG_CONFIG_HOME and HOME
// (null: unset; see the top of this header), or the empty text when neither
// gives one and the password database knows no home folder.
std::string PDConfigFolder(const char* xdgConfigHome, const char* home);

// The path of relative (such as "tavel/file") inside the user's
// configuration folder as this process's environment names it, or the empty
// text when that folder is unknown.
std::string PDPathInConfigFolder(std::string_view relative);

// The whole content of the file at path; nothing when it cannot be read.
std::optional<std::string> PDReadWholeFile(const std::string& path);

// Makes data the whole content of the file at path. Missing folders on the
// way are created readable by the user alone (0700). The data goes first
// into a new temporary file beside path, is flushed to the disk and is then
// renamed over path. Returns true when the file was replaced; false, leaving
// any old file untouched and no temporary file behind, when a step failed.
bool PDWriteWholeFile(const std::string& path, const std::string& data);
