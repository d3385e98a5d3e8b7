// tavelcore encrypt, pjl: job passwords and the PJL job header.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "commands.h"
#include "jobcode/jobcode-encrypt.h"
#include "jobcode/jobcode-pjl.h"
#include "record-io.h"

namespace {

// Options of the two commands; null where not given.
struct Options {
    const char* text = nullptr;
    const char* user = nullptr;
    const char* job = nullptr;
    const char* keyFile = nullptr;
};

// Reads "--user U", "--job J" and "--key-file F" (those allowed), and one
// plain argument when takesText is set. False on anything else.
bool ParseOptions(int argc, char** argv, bool takesText, bool takesNames, Options& options) {
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        const char** target = nullptr;
        if (std::strcmp(argument, "--key-file") == 0) target = &options.keyFile;
        if (takesNames && std::strcmp(argument, "--user") == 0) target = &options.user;
        if (takesNames && std::strcmp(argument, "--job") == 0) target = &options.job;
        if (target) {
            if (*target || i + 1 == argc) return false;
            *target = argv[++i];
        } else if (takesText && !options.text && std::strncmp(argument, "--", 2) != 0) {
            options.text = argument;
        } else {
            return false;
        }
    }
    return !takesText || options.text;
}

// The key file to use: the one named, or the usual one.
std::string KeyPath(const char* keyFile) { return keyFile ? keyFile : PDJobKeyFilePath(); }

}  // namespace

int RunEncrypt(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, true, false, options)) {
        std::fputs("usage: tavelcore encrypt TEXT [--key-file F]\n", stderr);
        return 2;
    }
    const std::string path = KeyPath(options.keyFile);
    PDJobKey key;
    const PDJobKeyStatus status = PDReadJobKeyFile(path, key);
    if (status != PDJobKeyStatus::Ok) {
        std::fprintf(stderr, "tavelcore: job key file %s %s\n", path.c_str(), PDJobKeyStatusText(status));
        return 1;
    }
    std::cout << JVEncrypt(options.text, key) << '\n';
    PDClearJobKey(key);
    return 0;
}

int RunPjl(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, false, true, options)) {
        std::fputs("usage: tavelcore pjl --user U --job J [--key-file F] < text-form\n", stderr);
        return 2;
    }

    // The header; without a usable key, as the filter does: the passwords
    // left out and a warning when the record had any
    PDCoreData record;
    ReadRecordText(std::cin, record);
    const std::string path = KeyPath(options.keyFile);
    PDJobKey key;
    const PDJobKeyStatus status = PDReadJobKeyFile(path, key);
    bool leftOut = false;
    const PDJobKey* usable = status == PDJobKeyStatus::Ok ? &key : nullptr;
    std::cout << PDGetPJLCode(record, options.job, options.user, ePDLType_Job, usable, &leftOut);
    PDClearJobKey(key);
    if (leftOut) {
        std::fprintf(stderr, "WARNING: job passwords left out: job key file %s %s\n", path.c_str(),
                     PDJobKeyStatusText(status));
    }
    return 0;
}
