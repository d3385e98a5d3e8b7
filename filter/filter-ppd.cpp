// PPD feature code of the job. The PPD API of libcups is deprecated but is
// the one that reads a printer's PPD; this file is compiled without the
// deprecation warnings.
#include "filter/filter-ppd.h"

#include "ppd/ppd-options.h"

namespace {

// The field list for the conversion: every changed field but the page size
// and its custom lengths, whose code the job's own page setup already has.
PDFieldFilter ChangedFieldsWithoutPageSize(const PDCoreData& record, const ConstrainedChanges& changes) {
    const CDTrait* excluded[] = {&record.PageSize, &record.CustomPageSizeWidth, &record.CustomPageSizeHeight};
    PDFieldFilter fields;
    for (const ConstrainedData& change : changes) {
        bool keep = true;
        for (const CDTrait* field : excluded) keep = keep && change.field != field;
        if (keep) fields.push_back(change.field);
    }
    return fields;
}

// Appends the feature block of one keyword and option with the PPD's code.
void AppendFeature(const std::string& keyword, const std::string& option, const char* code,
                   std::string& text) {
    const std::string choiceCode(code);
    text += "mark {\n%%BeginFeature: *";
    text += keyword;
    text += ' ';
    text += option;
    text += '\n';
    text += choiceCode;
    if (choiceCode.back() != '\n') text += '\n';
    text += "%%EndFeature\n} stopped cleartomark\n";
}

}  // namespace

void PPDCloser::operator()(ppd_file_t* ppd) const { ppdClose(ppd); }

JobPPD OpenJobPPD(const char* path) {
    if (path == nullptr) return JobPPD();
    return JobPPD(ppdOpenFile(path));
}

std::string PPDFeatureCode(const PDCoreData& record, const ConstrainedChanges& changes, ppd_file_t* ppd) {
    if (ppd == nullptr) return {};

    const PDFieldFilter fields = ChangedFieldsWithoutPageSize(record, changes);
    PDPPDPairList pairs;
    PDConvertToPPDCode(record, pairs, &fields);

    // Pairs the PPD does not know, and choices without code, are skipped.
    std::string text;
    for (const PDPPDPair& pair : pairs) {
        ppd_option_t* option = ppdFindOption(ppd, pair.first.c_str());
        ppd_choice_t* choice = option != nullptr ? ppdFindChoice(option, pair.second.c_str()) : nullptr;
        if (choice == nullptr || choice->code == nullptr || choice->code[0] == '\0') continue;
        AppendFeature(pair.first, pair.second, choice->code, text);
    }
    return text;
}
