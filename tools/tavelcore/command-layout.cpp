// tavelcore layout: the record's fields as the compiler laid them out.
#include <cstdio>

#include "commands.h"
#include "record/record-layout.h"

int RunLayout(int /*argc*/, char** /*argv*/) {
    PDForEachFeature([](auto tag) {
        using T = typename decltype(tag)::type;
        std::printf("%s %zu %zu\n", T::kName, PDFieldOffset<T>(), sizeof(T));
    });
    return 0;
}
