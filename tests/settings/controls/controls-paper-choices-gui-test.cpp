// The page-size and target-paper choices over the application's paper list
// (the built-in sizes, as when the application runs alone).
#include "controls-gui-support.h"

#include <cstdio>
#include <fstream>

#include <wx/tooltip.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "record/record-paper.h"
#include "settings/model/model-custom-papers.h"
#include "settings/controls/controls-paper-choices.h"
#include "settings/model/model-config-file.h"
#include "temp-folder.h"

namespace {

using namespace controls_test;

struct PaperChoiceFixture : BoundPanelFixture {
    static int ItemOfPageSize(const PDVChoice& choice, uint32_t pageSize) {
        const PaperItems items = PaperItemsOf(choice);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->pageSize == pageSize) return static_cast<int>(i);
        return -1;
    }
};

// A choice that counts how often the toolkit measures its items for a size.
class MeasureCountingChoice : public PDVChoice {
public:
    mutable int measured = 0;

protected:
    wxSize DoGetSizeFromTextSize(int xlen, int ylen) const override {
        ++measured;
        return PDVChoice::DoGetSizeFromTextSize(xlen, ylen);
    }
};

TEST_F(PaperChoiceFixture, ALongPaperListIsMeasuredOnceNotOnEveryRelayout) {
    // The toolkit measures every item each time; a relayout after every
    // change made the work the paper count times the changes.
    auto* choice = new MeasureCountingChoice;
    ASSERT_TRUE(choice->Create(made.panel, wxID_ANY));
    for (int i = 0; i < 256; ++i)
        choice->AppendItem(wxString::Format("Paper %d", i), CreatePDVChoiceItemData(i, "", nullptr));
    const int height = choice->GetBestSize().y;
    EXPECT_GT(height, 0);
    constexpr int kRelayouts = 20;
    for (int round = 0; round < kRelayouts; ++round) {
        // A change that renews the item's text, as a rule that disables or
        // enables its value does.
        SetItemStringIfChanged(choice, round, wxString::Format("Paper %d (%d)", round, round));
        EXPECT_EQ(choice->GetBestSize().y, height);
    }
    EXPECT_LE(choice->measured, 1) << "measured on every relayout";
    choice->Destroy();
}

#ifdef __WXGTK__
TEST_F(PaperChoiceFixture, AChoiceLeavesItsWidthToTheWindowHoweverItIsFilled) {
    // The toolkit made a choice's face as wide as its widest item, measuring
    // every item whenever the choice was laid out or its selection changed:
    // most of a page's first showing and of a change that shows or hides
    // controls went into measuring choices. The window gives every choice
    // its width; the toolkit need not measure.
    const wxString wide(wxT('W'), 200);
    const struct {
        const char* fill;
        void (*before)(PDVChoice&, PrinterDriverApp&);
    } cases[] = {
        {"from a feature", [](PDVChoice& c, PrinterDriverApp& a) { c.FillFromFeature(sPDLHeaderPage, &a, 0); }},
        {"item by item", [](PDVChoice& c, PrinterDriverApp&) {
             c.AppendItem("Short", CreatePDVChoiceItemData(0, "", nullptr));
         }},
    };
    for (const auto& fill : cases) {
        auto* choice = new PDVChoice;
        ASSERT_TRUE(choice->Create(made.panel, wxID_ANY));
        fill.before(*choice, app);
        choice->AppendItem(wide, CreatePDVChoiceItemData(99, "", nullptr));
        choice->SetSelection(0);
        gint minimum = 0, natural = 0;
        gtk_widget_get_preferred_width(choice->GetHandle(), &minimum, &natural);
        EXPECT_LT(natural, choice->GetTextExtent(wide).x) << fill.fill << ": the face measured every item";
        choice->Destroy();
    }
}
#endif

TEST_F(PaperChoiceFixture, PageSizeChoiceOffersThePaperListAndSetsThePageSetup) {
    auto* choice = dynamic_cast<PDVPageSizeChoice*>(made.panel->FindAndBindChoice<tCDPageSize>());
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->GetCount(), app.GetPaperList().size());
    // Alone the page setup is a paper of the list: the selection is it.
    const int standing = FindPaperForPageSetup(PaperItemsOf(*choice), app.PlatformData());
    ASSERT_GE(standing, 0) << "a paper stands for the page setup";
    EXPECT_EQ(choice->GetSelection(), standing);
    const uint32_t pageSize = PaperItemsOf(*choice)[static_cast<std::size_t>(standing)]->pageSize;  // packed
    EXPECT_EQ(pageSize, app.PlatformData().pageSize);

    const int a3 = ItemOfPageSize(*choice, ePDLPageSize_A3);
    ASSERT_GE(a3, 0);
    choice->SelectItem(a3, true);
    EXPECT_EQ(app.PlatformData().pageSize, static_cast<uint32_t>(ePDLPageSize_A3));
    EXPECT_EQ(choice->GetSelection(), a3) << "the page setup's paper selected again";
    EXPECT_EQ(choice->GetItemDescription(a3), "29.7x42.0 cm");
    ASSERT_TRUE(choice->GetToolTip());
    EXPECT_EQ(choice->GetToolTip()->GetTip(), "29.7x42.0 cm") << "the description shows as the tool tip";

    // The measuring unit changes every description, the selection stays;
    // the items themselves stay (making thousands of them again is slow),
    // so a mark left on one survives.
    choice->ItemData(a3)->key = "marked";
    app.SetMeasuringUnit(1);
    EXPECT_EQ(choice->GetItemDescription(choice->GetSelection()), "11.69x16.54 " + app.GetText(376));
    EXPECT_EQ(choice->GetSelection(), a3);
    EXPECT_EQ(choice->GetItemKey(a3), "marked") << "the items were made again";
    EXPECT_EQ(choice->GetToolTip()->GetTip(), "11.69x16.54 " + app.GetText(376));
    app.SetMeasuringUnit(0);
}

TEST_F(PaperChoiceFixture, TargetChoiceLeadsWithAutoAndSetsTheTarget) {
    auto* choice = dynamic_cast<PDVTargetPaperSizeChoice*>(made.panel->FindAndBindChoice<tCDTargetPaperSize>());
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->GetCount(), app.GetPaperList().size() + 1);
    EXPECT_EQ(choice->GetItemData(0), nullptr);
    EXPECT_EQ(choice->GetString(0), app.GetText(static_cast<int32_t>(sPDLTargetPaperSize.ValueText(0))));
    EXPECT_EQ(choice->GetItemValue(1), 1) << "papers count from 1";

    const int a4 = ItemOfPageSize(*choice, ePDLPageSize_A4);
    ASSERT_GT(a4, 0);
    choice->SelectItem(a4, true);
    EXPECT_EQ(record.TargetPaperSize.Get(), PDPageSizeToTargetPaperSize(ePDLPageSize_A4));
    EXPECT_EQ(choice->GetSelection(), a4);

    // A value disabled by the rules marks the one item of that size.
    OnTargetPaperChoiceNotify(static_cast<wxWindow*>(choice), nullptr, kSettingValueDisabled, 0);  // no binder
    SettingBinder<tCDTargetPaperSize> binder(&record.TargetPaperSize, &app);
    OnTargetPaperChoiceNotify(static_cast<wxWindow*>(choice), &binder, kSettingValueDisabled,
                              PDPageSizeToTargetPaperSize(ePDLPageSize_A4));
    EXPECT_TRUE(choice->IsValueDisabled(choice->GetItemValue(a4)));
    EXPECT_FALSE(choice->IsValueDisabled(0)) << "never the leading item";

    choice->SelectItem(0, true);
    EXPECT_EQ(record.TargetPaperSize.Get(), 0) << "Auto passes no paper";

    const uint8_t german = 1;
    app.SetLanguage(german);
    EXPECT_EQ(choice->GetString(0), app.GetText(static_cast<int32_t>(sPDLTargetPaperSize.ValueText(0))));
    EXPECT_EQ(choice->GetSelection(), 0);
    app.SetLanguage(0);
}

// The application's paper list holds count custom papers of the user's
// beside the standard sizes: "Paper 0001" on, each a little larger.
class LongPaperList {
public:
    explicit LongPaperList(PrinterDriverApp& app) : app_(app), was_(app.GetCustomPaperFiles()) {}
    ~LongPaperList() {
        app_.SetCustomPaperFiles(was_);
        app_.ReloadPaperList();
    }
    LongPaperList(const LongPaperList&) = delete;
    LongPaperList& operator=(const LongPaperList&) = delete;

    void Hold(int count) {
        const std::string file = folder_.Path("custompapers.plist");
        std::ofstream out(file);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (int i = 1; i <= count; ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "Paper %04d", i);
            out << "<key>" << name << "</key><dict><key>fromengine</key><false/><key>height</key><real>"
                << 600 + i << "</real><key>id</key><string>" << name << "</string><key>name</key><string>" << name
                << "</string><key>printer</key><string></string><key>width</key><real>" << 400 + i
                << "</real></dict>\n";
        }
        out << "</dict>\n</plist>\n";
        out.close();
        app_.SetCustomPaperFiles({file, ""});
        app_.ReloadPaperList();
    }

private:
    PrinterDriverApp& app_;
    CustomPaperFiles was_;
    TempFolder folder_{"tavel-long-paper-list"};
};

// The choice's items from leading on stand for the application's papers,
// in the list's order, each with the paper's name (marked or not).
void ExpectHoldsThePaperList(const PDVChoice& choice, PrinterDriverApp& app, std::size_t leading) {
    const std::list<PDPageSizeData>& papers = app.GetPaperList();
    ASSERT_EQ(choice.GetCount(), leading + papers.size());
    const PaperItems items = PaperItemsOf(choice);
    std::size_t at = leading;
    for (const PDPageSizeData& paper : papers) {
        ASSERT_EQ(items[at], &paper) << "item " << at;
        ASSERT_EQ(choice.ItemData(static_cast<int>(at))->text, wxString::FromUTF8(paper.name)) << "item " << at;
        ++at;
    }
}

TEST_F(PaperChoiceFixture, ALongPaperListFillsTheChoicesInOrderAndTheUserPicksFromTheirMenus) {
    // The list is filled in one go (the menu made once, after): the menu
    // must offer the papers the choice holds, so a paper picked from it
    // with the mouse and the keyboard is the one the record takes.
    LongPaperList list(app);
    list.Hold(600);
    auto* pageSize = dynamic_cast<PDVPageSizeChoice*>(made.panel->FindAndBindChoice<tCDPageSize>());
    auto* target = dynamic_cast<PDVTargetPaperSizeChoice*>(made.panel->FindAndBindChoice<tCDTargetPaperSize>());
    ASSERT_TRUE(pageSize && target);
    made.panel->Layout();
    Settle();
    ExpectHoldsThePaperList(*pageSize, app, 0);
    ExpectHoldsThePaperList(*target, app, 1);
    EXPECT_EQ(pageSize->GetSelection(), FindPaperForPageSetup(PaperItemsOf(*pageSize), app.PlatformData()))
        << "the page setup's paper selected after the fill";

    // The last paper but two, as filled: the page setup takes it.
    ClickAt(pageSize);
    PressKeys("End Up Up Return");
    EXPECT_EQ(pageSize->GetSelection(), static_cast<int>(pageSize->GetCount()) - 3);
    EXPECT_STREQ(app.PlatformData().name, "Paper 0598");

    // A new list fills both again, their menus with them: the last paper
    // goes to the record.
    list.Hold(700);
    ExpectHoldsThePaperList(*pageSize, app, 0);
    ExpectHoldsThePaperList(*target, app, 1);
    ClickAt(target);
    PressKeys("End Return");
    EXPECT_EQ(target->GetSelection(), static_cast<int>(target->GetCount()) - 1);
    EXPECT_STREQ(record.TargetPaperSizeName.text, "Paper 0700");
}

}  // namespace
