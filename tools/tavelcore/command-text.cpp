// tavelcore text: one localised text, as UTF-8.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "commands.h"
#include "ppd/ppd-texts.h"
#include "record/record-numbers.h"
#include "record/record-utf8.h"

namespace {

// UTF-8 form of the wide text.
std::string ToUTF8(const wchar_t* text) {
    const unsigned long length = UTF8Converter::encode_utf8(nullptr, text, 0);
    std::string utf8(length + 1, '\0');
    UTF8Converter::encode_utf8(&utf8[0], text, length + 1);
    utf8.resize(length);
    return utf8;
}

// The text id of a number read from the command line; a number beyond the
// range of unsigned long lies beyond the table as well.
unsigned long TextId(unsigned long long value) {
    constexpr unsigned long long kLargest = std::numeric_limits<unsigned long>::max();
    return static_cast<unsigned long>(std::min(value, kLargest));
}

int Usage() {
    std::fputs(
        "usage: tavelcore text LANGUAGE ID   (LANGUAGE 0 to 255, 9 and above read English;"
        " ID -1 for no text)\n",
        stderr);
    return 2;
}

}  // namespace

int RunText(int argc, char** argv) {
    if (argc != 2) {
        return Usage();
    }
    const auto language = PDFromStringU(argv[0]);
    const auto id = PDFromStringU(argv[1]);
    if (!language.second || language.first > 0xFF || !id.second) {
        return Usage();
    }

    const auto textLanguage = static_cast<ePDLLanguage>(language.first);
    const std::string text = ToUTF8(LocalizePDLFeature(textLanguage, TextId(id.first)));
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
