// The subcommands of tavelcore, the developer's shell window onto the core.
#pragma once

// Each command takes the arguments after its name and returns the exit status.
int RunLayout(int argc, char** argv);
