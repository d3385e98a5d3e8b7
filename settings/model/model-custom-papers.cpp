// The custom-papers list: reading with the default list as fallback, adding
// a user's paper and a printer's sync.
#include "settings/model/model-custom-papers.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "constraints/constraints-custom-papers.h"
#include "record/record-files.h"

namespace {

// The file name of the default list beside the program.
const char kDefaultListName[] = "custompapers.plist";

// The template entry of the default list.
const char kTemplateEntry[] = "Untitled";

// Between a printer's host and its paper number in "paperid".
const char kPaperIdSeparator[] = "_CP_";

std::string PaperName(const PDPageSizeData& paper) { return std::string(paper.name, ::strnlen(paper.name, sizeof paper.name)); }

// The "paperid" of a paper written for host.
std::string PaperId(const std::string& host, const PDPageSizeData& paper) {
    const int32_t number = paper.paperNumber;
    return host + kPaperIdSeparator + std::to_string(number);
}

// Whether entry was written for the printer whose ids begin with prefix.
bool BelongsToPrinter(const PDPlistValue& entry, const std::string& prefix) {
    const auto* dict = entry.As<PDPlistDict>();
    const PDPlistValue* id = dict ? dict->Find("paperid") : nullptr;
    const auto* text = id ? id->As<std::string>() : nullptr;
    return text && text->compare(0, prefix.size(), prefix) == 0;
}

// Whether entry is a paper a printer reported, which a user's paper never
// replaces.
bool IsPrinterEntry(const PDPlistValue& entry) {
    const auto* dict = entry.As<PDPlistDict>();
    const PDPlistValue* flag = dict ? dict->Find("fromengine") : nullptr;
    const auto* fromEngine = flag ? flag->As<bool>() : nullptr;
    return fromEngine && *fromEngine;
}

}  // namespace

CustomPaperFiles UserCustomPaperFiles() {
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    const wxFileName fallback(program.GetPath(), kDefaultListName);
    return {CreateCustomPapersPlistPath(), std::string(fallback.GetFullPath().utf8_str())};
}

bool ReadCustomPapersDictionary(const CustomPaperFiles& files, PDPlistDict& dict) {
    // The user's list, else the default list.
    bool fromDefault = false;
    std::optional<std::string> data;
    if (!files.user.empty()) data = PDReadWholeFile(files.user);
    if (!data && !files.fallback.empty()) {
        data = PDReadWholeFile(files.fallback);
        fromDefault = true;
    }
    if (!data) return false;

    PDPlistValue root;
    if (!PDPlistFromXML(*data, root)) return false;
    auto* read = root.As<PDPlistDict>();
    if (!read) return false;
    if (fromDefault) read->Remove(kTemplateEntry);
    dict = std::move(*read);
    return true;
}

bool AddCustomPaperToPlist(const PDPageSizeData& paper, bool fromEngine, const CustomPaperFiles& files) {
    if (files.user.empty()) return false;
    PDPlistDict dict;
    if (!ReadCustomPapersDictionary(files, dict)) return false;
    const std::string name = PaperName(paper);
    const PDPlistValue* old = dict.Find(name);
    if (old && IsPrinterEntry(*old)) return false;
    dict.Set(name, PDPlistValue(CreateDictFromPaper(paper, name, fromEngine)));
    return WriteCustomPaperDict(files.user, dict);
}

void SyncPrinterCustomPapers(const std::list<PDPageSizeData>& papers, const std::string& host,
                             const CustomPaperFiles& files) {
    PDPlistDict dict;
    if (files.user.empty() || !ReadCustomPapersDictionary(files, dict)) return;

    // The printer's own entries go: those whose id is its host and the
    // separator, whatever key they are under.
    const std::string prefix = host + kPaperIdSeparator;
    PDPlistDict kept;
    for (const PDPlistEntry& entry : dict.Entries()) {
        if (!BelongsToPrinter(entry.value, prefix)) kept.Add(entry.key, entry.value);
    }

    // Its papers come in, after any entry that holds their name already.
    for (const PDPageSizeData& paper : papers) {
        const std::string name = PaperName(paper);
        PDPlistDict entry = CreateDictFromPaper(paper, name, true);
        entry.Set("paperid", PDPlistValue(PaperId(host, paper)));
        kept.Add(name, PDPlistValue(std::move(entry)));
    }

    if (kept.Empty()) {
        std::remove(files.user.c_str());
        return;
    }
    WriteCustomPaperDict(files.user, kept);
}
