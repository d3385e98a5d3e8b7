// The printer's papers from its PPD.
#include "settings-ui/settings-ui-papers.h"

#include <cups/ppd.h>

#include <cstring>
#include <memory>

#include "ppd/ppd-texts.h"
#include "record/record-descriptors.h"
#include "record/record-paper.h"
#include "record/record-utf8.h"

namespace {

// Micrometres of a length in points.
int32_t Micrometres(float points) {
    return static_cast<int32_t>(PDRound<unsigned long>(static_cast<double>(points) * 25400.0 / 72.0));
}

// The page-size index whose PPD option is name; the custom size when none is.
uint32_t PageSizeIndexOf(const char* name) {
    for (uint32_t i = 0; i < sPDLPageSize.count; ++i) {
        const char* option = sPDLPageSize.Option(i);
        if (option != nullptr && std::strcmp(option, name) == 0) return i;
    }
    return ePDLPageSize_Custom;
}

// The paper of one PPD page size; a size of the driver's own is named in
// language.
PDPageSizeData PaperOf(const ppd_size_t& size, ePDLLanguage language) {
    PDPageSizeData paper{};
    paper.pageSize = PageSizeIndexOf(size.name);
    paper.width = static_cast<uint32_t>(Micrometres(size.width));
    paper.height = static_cast<uint32_t>(Micrometres(size.length));
    const wchar_t* own =
        paper.pageSize == ePDLPageSize_Custom ? L"" : LocalizePDLFeature(language, sPDLPageSize.ValueText(paper.pageSize));
    if (own[0] != L'\0')
        UTF8Converter::encode_utf8(paper.name, own, sizeof paper.name);
    else
        PDutf8cpy_s(paper.name, size.name, sizeof paper.name);
    paper.left = Micrometres(size.left);
    paper.right = Micrometres(size.width - size.right);
    paper.top = Micrometres(size.length - size.top);
    paper.bottom = Micrometres(size.bottom);
    return paper;
}

}  // namespace

std::vector<PDPageSizeData> SettingsPapersFromPPD(const std::string& ppdPath, ePDLLanguage language) {
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> ppd(ppdOpenFile(ppdPath.c_str()), &ppdClose);
    if (!ppd) return {};
    std::vector<PDPageSizeData> papers;
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        if (std::strncmp(size.name, "Custom", 6) == 0 || size.width <= 0 || size.length <= 0) continue;
        papers.push_back(PaperOf(size, language));
    }
    return papers;
}
