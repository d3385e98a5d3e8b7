// Generated stand-ins for the compiled-in pictures (see the header).
#include "preview-test-pictures.h"

#include <map>
#include <set>

#include "settings/preview/preview-catalogue.h"

namespace {

// Builds the table of sizes, width before height. Names are put together from a prefix and parts
// and must match the requested name letter for letter, since a name that is not in the table loads
// as an empty image. Adding a name twice keeps the later size without a word.
std::map<std::string, wxSize> Sizes() {
    std::map<std::string, wxSize> s;
    auto add = [&](const std::string& name, int w, int h) { s[name] = wxSize(w, h); };
    const std::string pp = "PRINTPREVIEW_IMG_";
    add(pp + "PORTRAIT", 193, 265);
    add(pp + "LANDSCAPE", 265, 193);
    add(pp + "2PAGEPORTRAIT", 246, 322);
    add(pp + "2PAGELANDSCAPE", 322, 246);
    for (const char* c : {"EDTR", "EDBR", "EDTL", "EDBL"}) add(pp + c, 67, 67);
    // Each digit has its own size, indexed by its value: NO4 is 35 by 41, NO1 only 29 by 41.
    const int digits[10][2] = {{33, 42}, {29, 41}, {33, 41}, {32, 42}, {35, 41},
                               {32, 42}, {33, 42}, {33, 41}, {33, 42}, {33, 42}};
    for (int d = 0; d < 10; ++d) add(pp + "NO" + std::to_string(d), digits[d][0], digits[d][1]);
    // Rows follow the order of counts, so row 2 belongs to CONTENT_1_4. Landscape needs its own
    // table because it is not portrait turned round: 145 by 212 against 217 by 142.
    const int contentP[5][2] = {{145, 212}, {107, 156}, {73, 106}, {53, 76}, {37, 53}};
    const int contentL[5][2] = {{217, 142}, {159, 104}, {109, 71}, {73, 48}, {55, 36}};
    const char* counts[5] = {"1", "2", "4", "8", "16"};
    for (int i = 0; i < 5; ++i) {
        add(pp + "CONTENT_1_" + counts[i] + "_P", contentP[i][0], contentP[i][1]);
        add(pp + "CONTENT_1_" + counts[i] + "_L", contentL[i][0], contentL[i][1]);
    }
    // The strips run along a page edge, so P and L swap the lengths: LR is 247 high for P and 175
    // for L, T is 175 wide for P and 247 for L. The P10 strips are thinner and therefore stand
    // outside the loop.
    for (const char* holes : {"2", "3", "4"}) {
        add(pp + "P" + holes + "P_LR", 21, 247);
        add(pp + "P" + holes + "P_T", 175, 22);
        add(pp + "P" + holes + "L_LR", 21, 175);
        add(pp + "P" + holes + "L_T", 247, 22);
    }
    add(pp + "P10P_LR", 13, 247);
    add(pp + "P10P_T", 175, 12);
    add(pp + "P10L_LR", 13, 175);
    add(pp + "P10L_T", 247, 12);
    // All four S1 pictures lie flat, 11 high; only the length changes between P and L.
    add(pp + "S1P_L", 175, 11);
    add(pp + "S1P_R", 175, 11);
    add(pp + "S1L_L", 247, 11);
    add(pp + "S1L_R", 247, 11);
    add(pp + "S2P_LR", 15, 247);
    add(pp + "S2P_T", 175, 15);
    add(pp + "S2L_LR", 15, 175);
    add(pp + "S2L_T", 247, 15);
    for (const char* f : {"HALFINSIDE", "HALFOUTSIDE", "STAPLEHALFINSIDE", "STAPLEHALFOUTSIDE", "LETTERINSIDE",
                          "LETTEROUTSIDE", "NOFOLD", "TWOINSIDE", "TWOOUTSIDE", "ZLEFTINSIDE", "ZRIGHTINSIDE",
                          "ZTOPINSIDE", "ZLEFTOUTSIDE", "ZRIGHTOUTSIDE", "ZTOPOUTSIDE", "ZIGZAGINSIDE",
                          "ZIGZAGOUTSIDE", "DOUBLEPARALLELOUTSIDE", "DOUBLEPARALLELINSIDE", "GATEOUTSIDE",
                          "GATEINSIDE", "MULTILETTEROUTSIDE", "MULTILETTERINSIDE"})
        add(std::string("FOLDPREVIEW_IMG_") + f, 131, 86);
    add("COLLATEPREVIEW_IMG_SORT", 107, 43);
    add("COLLATEPREVIEW_IMG_GROUP", 107, 43);
    for (const char* p : {"TRAY", "ARROW", "GRAY"}) add(std::string("PRINTPOS_IMG_") + p, 250, 250);
    // These share the sizes of the two 2PAGE canvases, 246 by 322 upright and 322 by 246 across.
    for (const char* a : {"BB", "BL", "BR", "BT", "FB", "FL", "FR", "FT"}) {
        add(std::string("SHIFTING_IMG_AP") + a, 246, 322);
        add(std::string("SHIFTING_IMG_AL") + a, 322, 246);
    }
    add("SHIFTING_IMG_PORTRAIT", 145, 200);
    add("SHIFTING_IMG_LANDSCAPE", 200, 145);
    add("SHIFTING_IMG_PORTRAITLINES", 145, 200);
    add("SHIFTING_IMG_LANDSCAPELINES", 200, 145);
    // Unlike the contents above, one table serves both directions: the L entry swaps the two
    // numbers. Row 1 gives 105 by 145 for P and 145 by 105 for L.
    const int shiftP[5][2] = {{145, 200}, {105, 145}, {76, 105}, {55, 76}, {40, 55}};
    for (int i = 0; i < 5; ++i) {
        add(std::string("SHIFTING_IMG_CONTENT_1_") + counts[i] + "_P", shiftP[i][0], shiftP[i][1]);
        add(std::string("SHIFTING_IMG_CONTENT_1_") + counts[i] + "_L", shiftP[i][1], shiftP[i][0]);
    }
    // An empty middle part gives names such as COVER_IMG_BLANKF, the other COVER_IMG_BLANKPIF. F
    // and B differ in width but share the height of 158.
    for (const char* state : {"OFF", "BLANK", "PRINTED"})
        for (const char* pi : {"", "PI"}) {
            add(std::string("COVER_IMG_") + state + pi + "F", 92, 158);
            add(std::string("COVER_IMG_") + state + pi + "B", 66, 158);
        }
    for (const char* b : {"UNPRINTET", "1IN1SIMPL", "1IN1DPLX", "2IN1SIMPL", "2IN1DPLX", "3IN1SIMPL", "3IN1DPLX"})
        add(std::string("PERFECTBINDINGPREVIEW_IMG_") + b, 195, 160);
    add("PERFECTBINDINGPREVIEW_IMG_EMPTY", 61, 56);
    for (const char* f : {"NONE", "ONCE1", "ONCE2", "ONCE3", "ONCEN", "REPEAT1", "REPEAT2"})
        add(std::string("FORMS_IMG_") + f, 158, 91);
    return s;
}

// One set serves the whole test process, created at its first use. A name hidden by one test stays
// hidden for later ones until the set is cleared.
std::set<std::string>& Hidden() {
    static std::set<std::string> hidden;
    return hidden;
}

// Only alpha depends on this; such a picture still has its size and colour. Filled opaque, these
// layers would cover whatever is drawn beneath them.
bool IsTransparentLayer(const std::string& name) {
    return name == "PRINTPREVIEW_IMG_2PAGEPORTRAIT" || name == "PRINTPREVIEW_IMG_2PAGELANDSCAPE" ||
           name == "SHIFTING_IMG_PORTRAITLINES" || name == "SHIFTING_IMG_LANDSCAPELINES";
}

}  // namespace

// The table is built once, on the first call. A width of 0 is what LoadXrcImage takes as the sign
// of an unknown name.
wxSize TestPictureSize(const std::string& name) {
    static const std::map<std::string, wxSize> sizes = Sizes();
    const auto found = sizes.find(name);
    return found == sizes.end() ? wxSize(0, 0) : found->second;
}

// A 32-bit FNV-1a hash of the name, so the colour is the same in every run and on every platform.
// The multiplication wraps by design, and the lowest three bytes become red, green and blue.
wxColour TestPictureColour(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return wxColour(h & 0xFF, (h >> 8) & 0xFF, (h >> 16) & 0xFF);
}

void HideTestPicture(const std::string& name) {
    if (name.empty())
        Hidden().clear();
    else
        Hidden().insert(name);
}

wxImage LoadXrcImage(const wxString& wideName) {
    const std::string name = wideName.utf8_string();
    const wxSize size = TestPictureSize(name);
    // Hiding is checked here and not in TestPictureSize, so a test can still ask for the size of a
    // picture it has hidden.
    if (size.x == 0 || Hidden().count(name)) return wxImage();
    // The pixels need no clearing, as SetRGB below fills the whole picture.
    wxImage image(size.x, size.y, false);
    const wxColour colour = TestPictureColour(name);
    image.SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    // Creates the alpha channel. It has to come before GetAlpha, which returns null for an image
    // without one.
    image.SetAlpha();
    const unsigned char alpha = IsTransparentLayer(name) ? 0 : 255;
    std::fill_n(image.GetAlpha(), static_cast<std::size_t>(size.x) * size.y, alpha);
    return image;
}
