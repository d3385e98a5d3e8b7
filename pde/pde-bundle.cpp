// The plug-in's bundle.
#include "pde/pde-bundle.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "record/record-system.h"

namespace {

// Reads one quoted text from line at pos (just after the opening quote);
// false when unterminated.
bool ReadQuoted(const std::string& line, std::size_t& pos, std::string& out) {
    out.clear();
    for (; pos < line.size(); ++pos) {
        if (line[pos] == '"') {
            ++pos;
            return true;
        }
        // The backslash is dropped and the character after it is taken as it stands, so \" gives a
        // quote and \n gives the letter n, not a line break. A backslash that ends the line is
        // kept.
        if (line[pos] == '\\' && pos + 1 < line.size()) ++pos;
        out += line[pos];
    }
    // Here out still holds the text read so far, so callers must test the result before using it.
    return false;
}

}  // namespace

std::string FindBundleOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return "";
    std::error_code ec;
    // Resolves symbolic links, so a linked library leads to the folder it really lies in. With the
    // error code passed, a failure ends in the empty result instead of an exception.
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, ec);
    if (ec) return "";
    const std::filesystem::path bundle = library.parent_path();
    return std::filesystem::is_directory(bundle / "Resources", ec) ? bundle.string() : "";
}

std::string BundleResources(const std::string& bundle) { return bundle.empty() ? "" : bundle + "/Resources"; }

std::map<std::string, std::string> ParseStringsTable(const std::string& contents) {
    std::map<std::string, std::string> table;
    std::istringstream lines(contents);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t pos = line.find('"');
        if (pos == std::string::npos) continue;
        std::string key;
        std::string text;
        ++pos;
        if (!ReadQuoted(line, pos, key)) continue;
        // Searched from behind the key's closing quote, so an equals sign inside the key does not
        // split the line.
        const std::size_t equals = line.find('=', pos);
        if (equals == std::string::npos) continue;
        pos = line.find('"', equals);
        if (pos == std::string::npos) continue;
        ++pos;
        // A later line with the same key replaces the earlier text.
        if (ReadQuoted(line, pos, text)) table[key] = text;
    }
    return table;
}

std::map<std::string, std::string> LoadLocalizedStrings(const std::string& bundle) {
    if (bundle.empty()) return {};
    std::vector<std::string> languages = PDSystemPreferredLanguages();
    languages.push_back("en");
    for (const std::string& language : languages) {
        std::ifstream in(BundleResources(bundle) + "/" + language + ".lproj/Localizable.strings");
        // The first table that opens is the only one used: a key it lacks is not looked up in the
        // next language.
        if (!in) continue;
        std::ostringstream contents;
        contents << in.rdbuf();
        return ParseStringsTable(contents.str());
    }
    return {};
}
