// The floor of tavelfilter's start: a program linked as the filter is, with
// the shared libraries the filter loads (the printing system's library with
// its own dependencies, the cipher library, the XML parser), that does
// nothing and exits the way the filter ends a job, without the libraries'
// teardown. bench/filter-bench.sh times it and reads its peak memory beside
// the filter's, so what loading the libraries costs is measured in the same
// run as the filter.
#include <cups/cups.h>
#include <expat.h>
#include <mbedtls/sha256.h>
#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
    // Never taken: a call into each library keeps it among the ones the
    // program needs, whatever the linker's defaults; the string brings in the
    // C++ runtime as the filter's own code does.
    if (argc > 1000) {
        cups_option_t* options = nullptr;
        const int count = cupsParseOptions(argv[0], 0, &options);
        cupsFreeOptions(count, options);
        XML_ParserFree(XML_ParserCreate(nullptr));
        mbedtls_sha256_context context;
        mbedtls_sha256_init(&context);
        mbedtls_sha256_free(&context);
        return static_cast<int>(std::string(argv[1]).size());
    }
    _exit(0);
}
