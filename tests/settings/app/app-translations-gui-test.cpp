// The registry of texts a language switch retranslates: a label that takes
// a text of its own leaves it, and a text callback ends with its window.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "main-dialog-support.h"
#include "settings/model/model-language.h"
#include "settings/ui/ui-app.h"

namespace {

constexpr uint8_t kGerman = 2;
constexpr int32_t kTextBasic = 317, kTextLayout = 318;

// A frame for the test's windows, destroyed with the test.
struct RegistryFixture : settings_test::MainDialogFixture {
    wxFrame* frame = nullptr;
    void SetUp() override {
        MainDialogFixture::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "registry");
    }
    void TearDown() override {
        frame->Destroy();
        MainDialogFixture::TearDown();
        app.SetLanguage(0);
    }
};

// A list sizes its columns once per run of its titles in the registry: the
// last title of the run sizes them.
TEST(ColumnTitles, OnlyTheLastTitleOfAListsRunSizesTheColumns) {
    wxWindow* const list = reinterpret_cast<wxWindow*>(0x10);  // compared, never used
    wxWindow* const other = reinterpret_cast<wxWindow*>(0x20);
    const auto entry = [](int32_t kind, wxWindow* window) {
        TranslationEntry e;
        e.kind = kind;
        e.window = window;
        return e;
    };
    const std::vector<TranslationEntry> entries = {
        entry(TranslationEntry::kColumnTitle, list),  entry(TranslationEntry::kColumnTitle, list),
        entry(TranslationEntry::kColumnTitle, other), entry(TranslationEntry::kLabel, other),
        entry(TranslationEntry::kColumnTitle, list),  entry(TranslationEntry::kNewRowText, list),
        entry(TranslationEntry::kLabel, list),        entry(TranslationEntry::kLabel, list),
        entry(TranslationEntry::kColumnTitle, nullptr), entry(TranslationEntry::kColumnTitle, nullptr),
        entry(TranslationEntry::kColumnTitle, list),
    };
    const struct {
        std::size_t at;
        bool more;
        const char* what;
    } cases[] = {
        {0, true, "a title followed by a title of the same list"},
        {1, false, "followed by another list's title"},
        {2, false, "followed by a label of the same window"},
        {4, false, "followed by the list's new-row text"},
        {6, false, "a label followed by a label"},
        {8, false, "titles without a window"},
        {10, false, "the last entry"},
        {11, false, "past the end"},
    };
    for (const auto& c : cases) EXPECT_EQ(MoreColumnTitlesFollow(entries, c.at), c.more) << c.what;
}

TEST_F(RegistryFixture, ALabelGivenItsOwnTextKeepsItAcrossALanguageSwitch) {
    auto* label = new wxStaticText(frame, wxID_ANY, "");
    const std::size_t before = app.TranslationCount();
    app.RegisterLabel(label, kTextBasic);
    ASSERT_EQ(app.TranslationCount(), before + 1);

    app.SetOwnLabel(label, "Poster 33x48");
    EXPECT_EQ(label->GetLabel(), "Poster 33x48");
    EXPECT_EQ(app.TranslationCount(), before);
    app.SetLanguage(kGerman);
    EXPECT_EQ(label->GetLabel(), "Poster 33x48");

    // Registered again, it follows the language again.
    app.RegisterLabel(label, kTextLayout);
    EXPECT_EQ(label->GetLabel(), GetLocalizedText(kGerman, kTextLayout));
    app.SetLanguage(0);
    EXPECT_EQ(label->GetLabel(), GetLocalizedText(0, kTextLayout));
    label->Destroy();
    EXPECT_EQ(app.TranslationCount(), before);
}

// What a callback received.
struct Heard {
    static int calls;
    static void Take(void*, const wxString&, PDVCallbackData*) { ++calls; }
};
int Heard::calls = 0;

TEST_F(RegistryFixture, ATextCallbackEndsWithItsWindow) {
    auto* panel = new wxPanel(frame);
    const std::size_t before = app.TranslationCount();
    Heard::calls = 0;
    app.RegisterTextCallback(TextCallback{panel, &Heard::Take, nullptr, nullptr}, true, kTextBasic);
    EXPECT_EQ(Heard::calls, 1);
    EXPECT_EQ(app.TranslationCount(), before + 1);

    panel->Destroy();
    EXPECT_EQ(app.TranslationCount(), before) << "the registry heard the window go";
    app.SetLanguage(kGerman);
    EXPECT_EQ(Heard::calls, 1) << "a window that went is never called";
}

}  // namespace
