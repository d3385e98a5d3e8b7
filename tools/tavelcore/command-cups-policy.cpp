// tavelcore cups-policy: the cupsd.conf line that keeps a job's settings
// record private.
#include <cstdio>
#include <string>

#include "commands.h"
#include "record/record-ticket.h"

// Prints the policy line that makes every job option of the ticket a
// private value of the job: the layout version and every chunk a record
// needs. The record carries the job passwords, and cupsd answers any local
// user's request for a job's attributes with the job's options unless the
// policy names them private; "default" keeps CUPS's own private values.
int RunCupsPolicy(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: tavelcore cups-policy\n", stderr);
        return 2;
    }
    std::string line = std::string("JobPrivateValues default ") + kTicketVersionKey;
    for (std::size_t number = 1; number <= kTicketChunkCount; ++number) line += " " + TicketChunkName(number);
    std::printf("%s\n", line.c_str());
    return 0;
}
