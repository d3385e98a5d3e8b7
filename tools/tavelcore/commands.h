// The subcommands of tavelcore, the developer's shell window onto the core.
#pragma once

// Each command takes the arguments after its name and returns the exit status.
int RunLayout(int argc, char** argv);
int RunDefaults(int argc, char** argv);
int RunVersion(int argc, char** argv);
int RunRead(int argc, char** argv);
int RunRaw(int argc, char** argv);
int RunUnraw(int argc, char** argv);
int RunPages(int argc, char** argv);
int RunLists(int argc, char** argv);
int RunSet(int argc, char** argv);
int RunUnits(int argc, char** argv);
int RunRules(int argc, char** argv);

struct PDInstallableOptions;
// Installed units from 24 hexadecimal digits; false (with a message) for
// anything else.
bool ParseUnits(const char* hex, PDInstallableOptions& units);
int RunPageSetup(int argc, char** argv);
int RunText(int argc, char** argv);
int RunPpd(int argc, char** argv);
int RunKnownPpd(int argc, char** argv);
int RunSummary(int argc, char** argv);
int RunEncrypt(int argc, char** argv);
int RunPjl(int argc, char** argv);
int RunPs(int argc, char** argv);
int RunOptions(int argc, char** argv);
int RunCupsPolicy(int argc, char** argv);
int RunSealKeys(int argc, char** argv);
