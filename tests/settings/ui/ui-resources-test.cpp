// The compiled-in resource sets: every file in the memory file system, the
// layouts in their order, every picture by name at its size, the shared
// pictures, and the empty picture for what is no picture.
#include "settings/ui/ui-resources.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "resource-sets-support.h"
#include "settings/ui/ui-resource-sets.h"

namespace {

// Checks the compiled-in resources in layers: the raw files in the memory file system, the layouts
// parsed from them, and the pictures that LoadXrcImage finds by object name. Open and FilePicture
// read a file directly, which gives the lookup by name something independent to be compared with.
// The environment is registered during static initialisation, so its set-up runs before the first
// test, and Google Test owns and deletes it. The memory file system and the global wxXmlResource
// are shared by the tests, so what one test loads is visible to those after it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ResourceSetsEnvironment);

// The caller owns the returned file, which carries its own stream and so outlives the local
// wxFileSystem. The result is null when nothing is found at the location.
std::unique_ptr<wxFSFile> Open(const wxString& location) {
    wxFileSystem fs;
    return std::unique_ptr<wxFSFile>(fs.OpenFile(location));
}

// The picture of a file of the memory file system, decoded directly.
wxImage FilePicture(const wxString& name) {
    const std::unique_ptr<wxFSFile> file = Open("memory:XRC/" + name);
    wxImage image;
    // A missing file and a failed decode both end in an image that is not ok, so callers need only
    // one check.
    if (file) image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_PNG);
    return image;
}

// Two images that failed to load do not count as equal, so a broken lookup cannot pass for a
// match. Only the three colour bytes of each pixel are compared; a difference in alpha goes
// unnoticed.
bool SamePixels(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) return false;
    const std::size_t bytes = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// ---------------------------------------------------------------------------
// The files.
// ---------------------------------------------------------------------------

// A set's files and the number of its first XRC file (the rest are XRC files
// too, the files before it pictures).
struct SetCase {
    const ResourceSet* set;
    const char* letters;
    std::size_t files;
    // Counted from 1, like the numbers in the file names.
    std::size_t firstLayout;
};

// In DD, files 1 to 49 are pictures and 50 to 68 the nineteen layouts. AD has one picture and RD
// 145, each followed by a single XRC file.
const SetCase kSets[] = {
    {&kResourceSetAD, "AD", 2, 2},
    {&kResourceSetDD, "DD", 68, 50},
    {&kResourceSetRD, "RD", 146, 146},
};

TEST(ResourceSets, EveryFileIsInTheMemoryFileSystemWithItsType) {
    for (const SetCase& c : kSets) {
        // Must stop the test on a mismatch, because the loop below indexes the array up to the
        // expected count.
        ASSERT_EQ(c.set->count, c.files) << c.letters;
        for (std::size_t n = 1; n <= c.files; ++n) {
            const wxString name = wxString::Format("%s%zu", c.letters, n);
            // Names count from 1 and the array from 0, so DD50 is files[49].
            EXPECT_EQ(wxString(c.set->files[n - 1].name), name);
            const std::unique_ptr<wxFSFile> file = Open("memory:XRC/" + name);
            ASSERT_TRUE(file) << name;
            EXPECT_EQ(file->GetMimeType(), n >= c.firstLayout ? "text/xml" : "image/png") << name;
        }
    }
}

TEST(ResourceSets, EveryPictureFileDecodes) {
    for (const SetCase& c : kSets) {
        // The index counts from 0, hence the added 1: for DD it runs from 0 to 48 and ends with
        // DD49, the last picture before the layouts.
        for (std::size_t i = 0; i + 1 < c.firstLayout; ++i) {
            EXPECT_TRUE(FilePicture(c.set->files[i].name).IsOk()) << c.set->files[i].name;
        }
    }
}

TEST(ResourceSets, DialogPicturesHaveTheirSizes) {
    for (int n = 1; n <= 49; ++n) {
        // Pictures 1, 2, 48 and 49 are the narrow ones of 9 by 17; the 45 between them are square.
        const bool arrow = n <= 2 || n >= 48;
        EXPECT_EQ(FilePicture(wxString::Format("DD%d", n)).GetSize(), arrow ? wxSize(9, 17) : wxSize(58, 58)) << n;
    }
    const wxImage about = LoadXrcImage("ABOUT_IMG_LOGO");
    EXPECT_EQ(about.GetSize(), wxSize(700, 470));
    EXPECT_FALSE(about.HasAlpha()) << "the About picture is RGB";
}

// ---------------------------------------------------------------------------
// The layouts.
// ---------------------------------------------------------------------------

// One layout file per window: DD50 to DD68 hold one object each.
TEST(ResourceSets, DialogLayoutsHoldTheNineteenObjectsInOrderOnePerFile) {
    // Collects the objects across all the files in number order, so the single comparison at the
    // end checks names, classes and order together.
    std::vector<std::string> objects;
    for (int number = 50; number <= 68; ++number) {
        const std::unique_ptr<wxFSFile> file = Open(wxString::Format("memory:XRC/DD%d", number));
        ASSERT_TRUE(file) << number;
        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(*file->GetStream())) << number;
        EXPECT_EQ(doc.GetRoot()->GetName(), "resource") << number;
        EXPECT_EQ(doc.GetRoot()->GetAttribute("version"), "2.3.0.1") << number;
        int inFile = 0;
        for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext()) {
            // The root's children may also be text or comments, which are not objects and must not
            // be counted.
            if (n->GetType() != wxXML_ELEMENT_NODE) continue;
            objects.push_back(std::string((n->GetAttribute("class") + " " + n->GetAttribute("name")).utf8_str()));
            ++inFile;
        }
        // Checked for each file, because the joined list would look the same if one file held two
        // objects and its neighbour none.
        EXPECT_EQ(inFile, 1) << "DD" << number;
    }
    const std::vector<std::string> expected = {
        "wxDialog MainDialogAsDialog", "wxPanel MainDialogAsPanel",     "wxPanel GenericFrame",
        "wxPanel LayoutFrame",         "wxPanel FinishingFrame",        "wxPanel PaperFrame",
        "wxPanel CoverFrame",          "wxPanel TraysPPSFrame",         "wxPanel TabsPPSFrame",
        "wxPanel TabSettingsFrame",    "wxPanel ScreenFrame",           "wxPanel FormsFrame",
        "wxPanel ShiftingFrame",       "wxPanel PostProcessingFrame",   "wxPanel WorkflowFrame",
        "wxPanel OptionsFrame",        "wxPanel AboutFrame",            "wxPanel PaperExtensionsDialog",
        "wxPanel CustomizableMessageDialog",
    };
    EXPECT_EQ(objects, expected);
}

// Start-up parses only the main dialog's layout: every other window's is
// parsed when that window is first made, and stays loaded afterwards.
TEST(ResourceSets, WindowLayoutsAreLoadedWhenTheirWindowIsMade) {
    // The layouts named here must not have been loaded earlier in the same process: the resource
    // object is shared and keeps them, so the first check in the loop would fail.
    const char* const kOnDemand[] = {
        "MainDialogAsPanel", "GenericFrame",  "LayoutFrame",         "FinishingFrame", "PaperFrame",
        "CoverFrame",        "TraysPPSFrame", "TabsPPSFrame",        "TabSettingsFrame", "ScreenFrame",
        "FormsFrame",        "ShiftingFrame", "PostProcessingFrame", "WorkflowFrame",  "OptionsFrame",
        "AboutFrame",        "PaperExtensionsDialog", "CustomizableMessageDialog",
    };
    EXPECT_TRUE(wxXmlResource::Get()->GetResourceNode("MainDialogAsDialog")) << "loaded with its set";
    for (const char* window : kOnDemand) {
        // The order of the four checks matters: the node is absent, loading succeeds, the node is
        // present, and loading again still reports success.
        EXPECT_FALSE(wxXmlResource::Get()->GetResourceNode(window)) << window << " is parsed before it is made";
        EXPECT_TRUE(LoadWindowLayout(window)) << window;
        EXPECT_TRUE(wxXmlResource::Get()->GetResourceNode(window)) << window;
        EXPECT_TRUE(LoadWindowLayout(window)) << window << ", asked again";
    }
    EXPECT_TRUE(LoadWindowLayout("MainDialogAsDialog")) << "loaded with its set";
    EXPECT_FALSE(LoadWindowLayout("")) << "no name";
    EXPECT_FALSE(LoadWindowLayout("NoSuchFrame")) << "no such window";
}

// ---------------------------------------------------------------------------
// Pictures by name.
// ---------------------------------------------------------------------------

struct PictureCase {
    const char* name;
    int width;
    int height;
};

const PictureCase kPictures[] = {
    {"PRINTPREVIEW_IMG_PORTRAIT", 193, 265},
    {"PRINTPREVIEW_IMG_2PAGELANDSCAPE", 322, 246},
    {"PRINTPREVIEW_IMG_EDBL", 67, 67},
    {"PRINTPREVIEW_IMG_NO0", 33, 42},
    {"PRINTPREVIEW_IMG_NO1", 29, 41},
    {"PRINTPREVIEW_IMG_NO4", 35, 41},
    {"PRINTPREVIEW_IMG_NO9", 33, 42},
    {"PRINTPREVIEW_IMG_CONTENT_1_16_P", 37, 53},
    {"PRINTPREVIEW_IMG_P2L_T", 247, 22},
    {"PRINTPREVIEW_IMG_P10L_LR", 13, 175},
    {"PRINTPREVIEW_IMG_P10P_T", 175, 12},
    {"PRINTPREVIEW_IMG_S1P_R", 175, 11},
    {"PRINTPREVIEW_IMG_S2P_LR", 15, 247},
    {"COLLATEPREVIEW_IMG_GROUP", 107, 43},
    {"FOLDPREVIEW_IMG_MULTILETTERINSIDE", 131, 86},
    {"PRINTPOS_IMG_GRAY", 250, 250},
    {"SHIFTING_IMG_APFT", 246, 322},
    {"SHIFTING_IMG_ALBB", 322, 246},
    {"SHIFTING_IMG_CONTENT_1_8_L", 76, 55},
    {"SHIFTING_IMG_LANDSCAPELINES", 200, 145},
    {"COVER_IMG_OFFPIB", 66, 158},
    {"COVER_IMG_PRINTEDF", 92, 158},
    {"PERFECTBINDINGPREVIEW_IMG_EMPTY", 61, 56},
    {"PERFECTBINDINGPREVIEW_IMG_UNPRINTET", 195, 160},
    {"FORMS_IMG_REPEAT2", 158, 91},
    {"KEYCHAIN_IMG_USERAUTH", 64, 40},
};

class PictureByName : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureByName, HasItsSize) {
    EXPECT_EQ(LoadXrcImage(GetParam().name).GetSize(), wxSize(GetParam().width, GetParam().height));
}

// The picture names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureByName, ::testing::ValuesIn(kPictures),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(PictureAliases, TheOutsideZFoldsShareOnePicture) {
    const wxImage left = LoadXrcImage("FOLDPREVIEW_IMG_ZLEFTOUTSIDE");
    // Ties the left fold to a known file first; the other two are then compared with it, so all
    // three are tied to RD67.
    EXPECT_TRUE(SamePixels(left, FilePicture("RD67")));
    EXPECT_TRUE(SamePixels(LoadXrcImage("FOLDPREVIEW_IMG_ZRIGHTOUTSIDE"), left));
    EXPECT_TRUE(SamePixels(LoadXrcImage("FOLDPREVIEW_IMG_ZTOPOUTSIDE"), left));
    // The inside fold must differ, which also shows that the comparison can tell two fold pictures
    // apart.
    EXPECT_FALSE(SamePixels(LoadXrcImage("FOLDPREVIEW_IMG_ZLEFTINSIDE"), left));
}

TEST(PictureAliases, TheRepeatedBindingObjectGivesItsOnePicture) {
    EXPECT_TRUE(SamePixels(LoadXrcImage("PERFECTBINDINGPREVIEW_IMG_1IN1DPLX"), FilePicture("RD121")));
    EXPECT_TRUE(SamePixels(LoadXrcImage("KEYCHAIN_IMG_USERAUTH"), FilePicture("RD145")));
}

TEST(PictureAliases, EveryPictureFileIsNamedByAnObjectInFileOrder) {
    const std::unique_ptr<wxFSFile> file = Open("memory:XRC/RD146");
    ASSERT_TRUE(file);
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(*file->GetStream()));
    std::vector<std::string> files;
    int objects = 0;
    for (const wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext()) {
        if (n->GetType() != wxXML_ELEMENT_NODE) continue;
        ++objects;
        EXPECT_EQ(n->GetAttribute("class"), "wxImage");
        // The text inside an object is the name of its picture file.
        const std::string named(n->GetNodeContent().utf8_str());
        // Drops a repeated name only when it directly follows itself. Objects sharing a picture
        // must therefore stand next to each other; a later repeat would add an entry and break the
        // count below.
        if (files.empty() || files.back() != named) files.push_back(named);
    }
    // There are eight more objects than files, because some objects share a picture.
    EXPECT_EQ(objects, 153);
    // Stops here on a wrong count; otherwise entry i must be RD followed by i + 1, from RD1 to
    // RD145.
    ASSERT_EQ(files.size(), 145u);
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i], "RD" + std::to_string(i + 1));
}

// ---------------------------------------------------------------------------
// No picture.
// ---------------------------------------------------------------------------

TEST(NoPicture, NamesThatAreNoPictureGiveAnEmptyImage) {
    EXPECT_FALSE(LoadXrcImage("").IsOk());
    EXPECT_FALSE(LoadXrcImage("NO_SUCH_IMG").IsOk());
    EXPECT_FALSE(LoadXrcImage("MainDialogAsDialog").IsOk()) << "a dialog is no wxImage object";
}

TEST(NoPicture, MissingOrUndecodableFilesGiveAnEmptyImage) {
    wxMemoryFSHandler::AddFile("XRC/TEST_TEXT", wxString("not a picture"));
    // Three objects that are found by name but give no picture: one names a file that holds plain
    // text, one a file that does not exist, and one names no file.
    wxMemoryFSHandler::AddFile("XRC/TEST_XRC", wxString(
        "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">\n"
        "<object class=\"wxImage\" name=\"TEST_IMG_TEXT\">TEST_TEXT</object>\n"
        "<object class=\"wxImage\" name=\"TEST_IMG_MISSING\">TEST_NOWHERE</object>\n"
        "<object class=\"wxImage\" name=\"TEST_IMG_NOFILE\"></object>\n"
        "</resource>\n"));
    // Loading succeeds although the objects lead to no picture, so the failures below belong to
    // the lookup of each image.
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/TEST_XRC"));
    EXPECT_FALSE(LoadXrcImage("TEST_IMG_TEXT").IsOk());
    EXPECT_FALSE(LoadXrcImage("TEST_IMG_MISSING").IsOk());
    EXPECT_FALSE(LoadXrcImage("TEST_IMG_NOFILE").IsOk());
}

// The memory file system handlers installed, counted through the file
// system's own list.
struct InstalledHandlers : wxFileSystem {
    // Deriving from wxFileSystem gives access to its protected static list of handlers, so no
    // object is needed to count them.
    static int Memory() {
        int count = 0;
        for (wxList::compatibility_iterator node = m_Handlers.GetFirst(); node; node = node->GetNext())
            if (dynamic_cast<const wxMemoryFSHandler*>(node->GetData())) ++count;
        return count;
    }
};

TEST(ResourceSets, ALaterSetUsesTheMemoryFileSystemInPlace) {
    static const unsigned char kXrc[] =
        "<?xml version=\"1.0\"?><resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">"
        "<object class=\"wxImage\" name=\"TEST_IMG_AGAIN\">RD1</object></resource>";
    // The size leaves out the zero byte that ends the string literal, so the file holds only the
    // XML text.
    const ResourceFile files[] = {{"TEST_AGAIN_XRC", kXrc, sizeof kXrc - 1, "text/xml"}};
    const ResourceSet set = {"TEST", files, 1};
    ASSERT_TRUE(RegisterResourceSet(set));
    // The new object names RD1, a file of another set, so a match shows that sets find each
    // other's files in the one memory file system.
    EXPECT_TRUE(SamePixels(LoadXrcImage("TEST_IMG_AGAIN"), FilePicture("RD1")));
    EXPECT_FALSE(Open("memory:XRC/dummy_file")) << "the probe file is gone again";
    const int installed = InstalledHandlers::Memory();
    EXPECT_GE(installed, 1) << "a handler answers for \"memory:\"";
    // Registers the same set a second time, which must succeed as well; the count taken before it
    // shows whether another handler was installed.
    ASSERT_TRUE(RegisterResourceSet(set));
    EXPECT_EQ(InstalledHandlers::Memory(), installed) << "a later set adds no second handler";
}

}  // namespace
