// Reading and printing records for the tavelcore commands.
#include "record-io.h"

#include <iostream>
#include <iterator>
#include <string>

#include "record/record-text.h"

// Takes in the whole stream, blanks and line breaks included, before parsing it, and turns changed
// fields back into feature names by testing the features against the field's descriptor.
bool ReadRecordText(std::istream& in, PDCoreData& record) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return PDString2CoreData(text, record);
}

const char* FieldName(const PDCoreData& record, const CDTrait* field) {
    const char* name = "?";
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // The walk has no early exit, so if two features matched, the later name would win.
        if (PDIsField<T>(record, *field)) name = T::kName;
    });
    return name;
}

void PrintChanges(const PDCoreData& record, const ConstrainedChanges& changes) {
    for (const ConstrainedData& c : changes) std::cout << FieldName(record, c.field) << '\n';
    std::cout << "--\n";
}
