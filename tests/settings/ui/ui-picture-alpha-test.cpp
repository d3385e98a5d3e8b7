// The transparency of every compiled-in preview picture, by the role its
// kind plays when a preview is composed: a picture that only gives a size
// is clear everywhere; a picture laid over another (holes, staples, the
// image-shift arrows, the print position's grey area and arrow) is clear
// apart from what it shows, so that what lies under it stays visible; every
// other picture carries an alpha channel.
#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include <cstddef>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "resource-sets-support.h"
#include "settings/ui/ui-resources.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ResourceSetsEnvironment);

enum class Alpha {
    Clear,        // alpha 0 everywhere
    Overlay,      // mostly clear, the rest showing something
    HasChannel,   // any alpha
};

struct Kind {
    const char* what;
    const char* names;    // a regular expression over the whole name
    Alpha alpha;
    std::size_t count;    // names of the set of this kind
};

// First match wins; the last row takes every other picture.
const Kind kKinds[] = {
    {"canvas of two sheets", "PRINTPREVIEW_IMG_2PAGE(PORTRAIT|LANDSCAPE)", Alpha::Clear, 2},
    {"image-shift content layer", "SHIFTING_IMG_(PORTRAIT|LANDSCAPE)LINES", Alpha::Clear, 2},
    {"punch holes", "PRINTPREVIEW_IMG_P(2|3|4|10)[PL]_(LR|T)", Alpha::Overlay, 16},
    {"staples", "PRINTPREVIEW_IMG_S(1[PL]_[LR]|2[PL]_(LR|T))", Alpha::Overlay, 8},
    {"image-shift arrows, laid over the whole preview", "SHIFTING_IMG_A[PL][FB][TBLR]", Alpha::Overlay, 16},
    {"print position, laid over the tray", "PRINTPOS_IMG_(GRAY|ARROW)", Alpha::Overlay, 2},
    {"every other preview picture", ".*", Alpha::HasChannel, 0},
};

std::vector<std::string> PictureNames() {
    wxFileSystem fs;
    const std::unique_ptr<wxFSFile> file(fs.OpenFile("memory:XRC/RD146"));
    std::vector<std::string> names;
    wxXmlDocument doc;
    if (!file || !doc.Load(*file->GetStream())) return names;
    for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext())
        if (n->GetType() == wxXML_ELEMENT_NODE && n->GetAttribute("class") == "wxImage")
            names.push_back(std::string(n->GetAttribute("name").utf8_str()));
    return names;
}

const Kind& KindOf(const std::string& name) {
    for (const Kind& kind : kKinds)
        if (std::regex_match(name, std::regex(kind.names))) return kind;
    return kKinds[std::size(kKinds) - 1];
}

// Pixels of image, and those with alpha 0.
struct AlphaCounts {
    std::size_t pixels = 0, clear = 0;
};
AlphaCounts CountAlpha(const wxImage& image) {
    AlphaCounts counts;
    counts.pixels = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    const unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0; alpha && i < counts.pixels; ++i) counts.clear += alpha[i] == 0;
    return counts;
}

TEST(PictureAlpha, TheSetHoldsEveryKind) {
    const std::vector<std::string> names = PictureNames();
    ASSERT_EQ(names.size(), 153u);
    for (const Kind& kind : kKinds) {
        if (kind.count == 0) continue;
        std::size_t found = 0;
        for (const std::string& name : names) found += &KindOf(name) == &kind;
        EXPECT_EQ(found, kind.count) << kind.what;
    }
}

TEST(PictureAlpha, EveryPictureHasTheAlphaOfItsKind) {
    for (const std::string& name : PictureNames()) {
        const Kind& kind = KindOf(name);
        const wxImage image = LoadXrcImage(name);
        ASSERT_TRUE(image.IsOk()) << name;
        EXPECT_TRUE(image.HasAlpha()) << name << " (" << kind.what << ") has no alpha channel";
        const AlphaCounts counts = CountAlpha(image);
        switch (kind.alpha) {
            case Alpha::Clear:
                EXPECT_EQ(counts.clear, counts.pixels) << name << " (" << kind.what << ") is not clear everywhere";
                break;
            case Alpha::Overlay:
                EXPECT_LT(counts.clear, counts.pixels) << name << " (" << kind.what << ") shows nothing";
                EXPECT_GT(counts.clear * 2, counts.pixels)
                    << name << " (" << kind.what << ") covers most of what lies under it: " << counts.clear
                    << " of " << counts.pixels << " pixels clear";
                break;
            case Alpha::HasChannel:
                break;
        }
    }
}

}  // namespace
