// tavelcore seal-keys: the key pair that seals the job passwords to the filter.
#include <cstdio>
#include <string>

#include "commands.h"
#include "platform/seal-key-file.h"

// Makes a new key pair and writes its two files: the private key (mode
// 0600; the administrator gives it to the print system's group) and the
// public key (mode 0644). An existing file is never replaced.
int RunSealKeys(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tavelcore seal-keys PRIVATE-KEY-FILE PUBLIC-KEY-FILE\n", stderr);
        return 2;
    }
    const std::string error = WriteNewSealKeyPair(argv[0], argv[1]);
    if (!error.empty()) {
        std::fprintf(stderr, "tavelcore: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
