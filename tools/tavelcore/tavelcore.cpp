// tavelcore: look at the driver core from a shell.
#include <cstdio>
#include <cstring>

#include "commands.h"

namespace {

// Dispatches a shell command line to one of the Run functions by exact name. One table, kCommands,
// feeds both the lookup in main and the help that Usage prints, so a declared Run function becomes
// reachable and documented by a single new entry. The chosen function sees just the arguments
// after its own name, and its return value becomes the exit status. A missing or unknown name ends
// in Usage with status 2.
struct Command {
    const char* name;
    const char* usage;
    // The array starts after the command name, so argv[0] is the first real argument here, not the
    // program.
    int (*run)(int argc, char** argv);
};

// The order here is the order of the help text. The lookup stops at the first equal name, so a
// second entry with the same name would be unreachable.
constexpr Command kCommands[] = {
    {"layout", "layout            print every feature field: Name Offset Width", RunLayout},
    {"defaults", "defaults          print the text form of the default record", RunDefaults},
    {"version", "version           print the core's version text", RunVersion},
    {"read", "read              text form on stdin -> verified record's text form", RunRead},
    {"raw", "raw               text form on stdin -> base64 of the raw record", RunRaw},
    {"unraw", "unraw             base64 record on stdin -> verified text form", RunUnraw},
    {"pages", "pages [LIMIT]     page-list text on stdin -> validated list", RunPages},
    {"lists", "lists             text form on stdin -> decoded page-specific lists", RunLists},
    {"set",
     "set [--app] FEATURE VALUE [--units HEX24]  one constrained change of the record on stdin (--app: the "
     "settings application's setter, no units installed unless given)",
     RunSet},
    {"units", "units HEX24 [--changed UNIT]  the finisher combination row and the units that result", RunUnits},
    {"rules", "rules [--units HEX24]  disabled, enabled, hidden and shown choices of the record on stdin",
     RunRules},
    {"pagesetup",
     "pagesetup [--name T] [--size N] [--width UM] [--height UM] [--orientation N] [--feed N] [--handling N] "
     " page setup applied to the record on stdin",
     RunPageSetup},
    {"text", "text LANGUAGE ID  print the localised text of ID in LANGUAGE (0 to 8)", RunText},
    {"ppd", "ppd [--only F1,F2,...]  PPD keyword/option pairs of the record on stdin", RunPpd},
    {"known-ppd", "known-ppd         every PPD keyword/option pair the driver knows", RunKnownPpd},
    {"summary", "summary [--lang N]  the summary of the record on stdin", RunSummary},
    {"encrypt", "encrypt TEXT [--key-file F]  a job password as the PJL header carries it", RunEncrypt},
    {"pjl", "pjl --user U --job J [--key-file F]  the PJL header of the record on stdin", RunPjl},
    {"ps", "ps setup|endsetup|pagesetup|pagetrailer|trailer|tabs  PostScript code of the record on stdin",
     RunPs},
    {"options",
     "options           the CUPS job options of the record on stdin (its passwords sealed to the key of "
     "TAVEL_SEAL_PUBLIC_KEY_FILE)",
     RunOptions},
    {"cups-policy",
     "cups-policy       the cupsd.conf policy line that keeps the job options of the record private",
     RunCupsPolicy},
    {"seal-keys",
     "seal-keys PRIVATE PUBLIC  makes the key pair that seals the job passwords to the filter (new files only)",
     RunSealKeys},
};

// Writes to stderr, so a mistyped command in a pipeline puts no help text into the data on stdout.
int Usage() {
    std::fputs("usage: tavelcore COMMAND [ARGS]\n", stderr);
    for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    for (const Command& c : kCommands) {
        // For "tavelcore text 0 5" argc is 4, so RunText gets a count of 2 with "0" and "5", the
        // pair it requires.
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 2, argv + 2);
    }
    return Usage();
}
