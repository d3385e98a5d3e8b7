// Running the settings application for the print dialog: a fresh private
// folder for the connection's socket, the program started with
// "TAVELPDECONNECTION" naming that socket, and the connection served from
// SettingsAnswers until the program ends.
//
// The program is found at the absolute path in the environment variable
// TAVEL_SETTINGS_PROGRAM, else as "tavelsettings" in the folder of the
// settings-UI library itself; never through PATH or the current folder.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "settings-ui/settings-ui-answers.h"

// The environment variable that may name the settings program.
constexpr char kSettingsProgramVariable[] = "TAVEL_SETTINGS_PROGRAM";

// The environment variable that names the connection's socket.
constexpr char kConnectionVariable[] = "TAVELPDECONNECTION";

// The program to start: the value of TAVEL_SETTINGS_PROGRAM (variable) when
// it is an absolute path, else "tavelsettings" beside libraryPath (the
// library file's own path); empty when neither gives an absolute path.
std::string SettingsProgramPath(const char* variable, const std::string& libraryPath);

// The folders to make the socket's private folder in, in order:
// XDG_RUNTIME_DIR, TMPDIR (each when set to an absolute path), then /tmp.
// A base is used only when SettingsSocketBaseSafe holds for it.
std::vector<std::string> SettingsSocketBases(const char* runtimeDir, const char* tmpDir);

// True when a folder of this owner and mode (as stat gives them) is a safe
// base for the socket's folder of user self: a folder owned by self or by
// root that no one else may write to, or that is sticky, so that no other
// user can rename or replace what self makes in it.
bool SettingsSocketBaseSafe(uid_t owner, mode_t mode, uid_t self);

// How a run ended.
struct SettingsRunResult {
    bool started = false;  // the program was started
    int exitStatus = -1;   // its exit status, -1 when it did not exit normally
};

// Starts program (argument vector: the program's path alone; environment:
// this process's with "TAVELPDECONNECTION" set to the socket) and serves its
// connection from answers until it exits. Only a peer of this process's
// user is served. The socket and its folder are removed before returning.
// Only one run at a time: a second concurrent call starts nothing.
SettingsRunResult RunSettingsProgram(const std::string& program, SettingsAnswers& answers);

// Asks the running settings application, if any, to come to the front
// (raiseUI). Safe from any thread.
void RaiseSettingsProgram();
