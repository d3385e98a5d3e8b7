// The custom-papers file: where it lives, and its entries read as papers
// and written from them.
#include "constraints/constraints-custom-papers.h"

#include <cstdint>

#include "record/record-files.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

// ---------------------------------------------------------------------------
// Local types and functions.
// ---------------------------------------------------------------------------

namespace {

// Where the file lives below the user's configuration folder.
constexpr const char* kCustomPapersRelativePath = "tavel/custompapers.plist";

// Micrometres to points of 1/72 inch, computed in this order.
double PointsFromMicrometres(double micrometres) { return micrometres * 72 / 25.4 / 1000; }

// Points to whole micrometres, rounded half up.
uint32_t MicrometresFromPoints(double points) {
    // Multiplying before dividing keeps the fraction until the rounding: 612 points give exactly
    // 215900 micrometres, and 595 points give 209902.78, which rounds to 209903.
    const unsigned long um = PDRound<unsigned long>(points * 25400 / 72);
    return static_cast<uint32_t>(PDConvertFactor(um, 1000ul, 1000ul));
}

// One custom paper from an entry of the file.
PDPageSizeData PaperFromEntry(const PDPlistDict& entry) {
    // Value initialisation sets the margins and the paper number to 0, and they stay so: the
    // entry's margin keys are not read below.
    PDPageSizeData paper{};
    const PDPlistValue* name = entry.Find("name");
    // The text is null both when the key is missing and when its value is not a string; either way
    // the paper gets an empty name and is still returned.
    const std::string* text = name ? name->As<std::string>() : nullptr;
    PDutf8cpy_s(paper.name, text ? text->c_str() : "", sizeof paper.name);
    paper.width = MicrometresFromPoints(PlistDictGetDoubleValue(entry, "width"));
    paper.height = MicrometresFromPoints(PlistDictGetDoubleValue(entry, "height"));
    const PDPlistValue* fromEngine = entry.Find("fromengine");
    const bool* flag = fromEngine ? fromEngine->As<bool>() : nullptr;
    // A missing or non-boolean flag counts as 0, so entries from other programs need not carry it.
    paper.fromEngine = (flag && *flag) ? 1 : 0;
    paper.pageSize = ePDLPageSize_Custom;
    return paper;
}

}  // namespace

// ---------------------------------------------------------------------------
// The custom-papers file.
// ---------------------------------------------------------------------------

std::string CreateCustomPapersPlistPath() { return PDPathInConfigFolder(kCustomPapersRelativePath); }

std::optional<PDPlistValue> CreateCustomPaperListDictionary() {
    // An unknown configuration folder needs no check here, since the overload below turns an empty
    // path into nothing.
    return CreateCustomPaperListDictionary(CreateCustomPapersPlistPath());
}

std::optional<PDPlistValue> CreateCustomPaperListDictionary(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> data = PDReadWholeFile(path);
    if (!data) return std::nullopt;
    PDPlistValue root;
    if (!PDPlistFromXML(*data, root)) return std::nullopt;
    // The root can be a property list value of any type, so callers must test for a dictionary
    // before using it.
    return root;
}

bool WriteCustomPaperDict(const std::string& path, const PDPlistDict& dict) {
    if (path.empty()) return false;
    std::string xml;
    // The XML is complete in memory before the disk is touched, so a dictionary that cannot be
    // converted never starts a write.
    if (!PDPlistToXML(PDPlistValue(dict), xml)) return false;
    return PDWriteWholeFile(path, xml);
}

PDPlistDict CreateDictFromPaper(const PDPageSizeData& paper, const std::string& id, bool fromEngine) {
    // Copy the packed members out before use.
    const uint32_t width = paper.width;
    const uint32_t height = paper.height;
    const int32_t left = paper.left;
    const int32_t right = paper.right;
    const int32_t top = paper.top;
    const int32_t bottom = paper.bottom;

    PDPlistDict dict;
    // A width of 215900 micrometres is stored as 612 points, which PaperFromEntry turns back into
    // 215900. The margins are stored too, but do not come back through that function.
    AddNumberToDict(dict, "bottom", PointsFromMicrometres(bottom));
    AddNumberToDict(dict, "height", PointsFromMicrometres(height));
    dict.Add("id", PDPlistValue(id));
    AddNumberToDict(dict, "left", PointsFromMicrometres(left));
    // PaperFromEntry takes its name from this key and ignores "id", so a paper written here reads
    // back with its id as its name.
    dict.Add("name", PDPlistValue(id));
    dict.Add("printer", PDPlistValue(std::string()));
    AddNumberToDict(dict, "right", PointsFromMicrometres(right));
    AddNumberToDict(dict, "top", PointsFromMicrometres(top));
    AddNumberToDict(dict, "width", PointsFromMicrometres(width));
    dict.Add("fromengine", PDPlistValue(fromEngine));
    return dict;
}

bool AppendCustomPaperSizes(const PDPlistDict& root, std::list<PDPageSizeData>& papers) {
    bool appended = false;
    for (const PDPlistEntry& entry : root.Entries()) {
        const auto* paper = entry.value.As<PDPlistDict>();
        // An entry of another type is skipped without ending the loop, so two dictionaries and one
        // text give two papers and true. Papers already in the list are not compared, so reading
        // the same root twice adds them twice.
        if (!paper) continue;
        papers.push_back(PaperFromEntry(*paper));
        appended = true;
    }
    return appended;
}

bool ReadCustomPaperSizes(std::list<PDPageSizeData>& papers) {
    return ReadCustomPaperSizes(CreateCustomPapersPlistPath(), papers);
}

bool ReadCustomPaperSizes(const std::string& path, std::list<PDPageSizeData>& papers) {
    const std::optional<PDPlistValue> root = CreateCustomPaperListDictionary(path);
    // The pointer refers into root, which therefore has to stay alive until the entries have been
    // copied into papers.
    const auto* dict = root ? root->As<PDPlistDict>() : nullptr;
    if (!dict) return true;
    return AppendCustomPaperSizes(*dict, papers);
}
