// The user's own files: where the effective user's home folder is, and
// whole-file reads and writes in which a reader never sees a half-written
// file.
//
// The home folder is the one the password database names for the effective
// user. Neither the login name nor the HOME variable is consulted, so a
// program running for another user never reads or writes a file chosen by
// its environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The home folder of the effective user, or the empty text when the user
// has no entry in the password database.
std::string PDHomeFolder();

// The path of relative (such as ".config/tavel/file") inside the effective
// user's home folder, or the empty text when the home folder is unknown.
std::string PDPathInHomeFolder(std::string_view relative);

// The whole content of the file at path; nothing when it cannot be read.
std::optional<std::string> PDReadWholeFile(const std::string& path);

// Makes data the whole content of the file at path. Missing folders on the
// way are created readable by the user alone (0700). The data goes first
// into a new temporary file beside path, is flushed to the disk and is then
// renamed over path. Returns true when the file was replaced; false, leaving
// any old file untouched and no temporary file behind, when a step failed.
bool PDWriteWholeFile(const std::string& path, const std::string& data);
