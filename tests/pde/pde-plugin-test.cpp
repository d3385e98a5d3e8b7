// The plug-in as the print dialog sees it: loaded from a bundle folder,
// reached through its factory and function tables, with fake settings-UI
// libraries in the bundle's Resources folder.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <string>

#include "fake-settings-ui.h"
#include "jobcode/jobcode-passwords.h"
#include "pde/pde-controls.h"
#include "pde/pde-ticket.h"
#include "platform/seal-key-file.h"
#include "platform/system-version.h"
#include "record-support.h"
#include "record/record-ticket.h"
#include "temp-folder.h"

namespace {

// The id under which the plug-in's instances are counted, as PlugInInstanceCount reads it in the
// Factory test.
constexpr char kFactoryUUID[] = "58F9A402-70D3-4956-97D1-30FB7C974400";

PlatformUUIDBytes UUID(const char* text) {
    PlatformUUIDBytes bytes{};
    // An EXPECT, since a function that returns a value cannot use ASSERT: a text that does not
    // parse fails the test but lets it run on.
    EXPECT_TRUE(PlatformUUIDFromText(text, bytes)) << text;
    return bytes;
}

// Sets the system version for one test and puts 10.5.0 back afterwards.
struct SystemVersion {
    // The version is shared by the whole process, so without the destructor one test's version
    // would decide whether the panel of the next one initializes.
    explicit SystemVersion(int32_t version) { SetPlatformSystemVersion(version); }
    ~SystemVersion() { SetPlatformSystemVersion(0x1050); }
};

// Keeps the process's C locale across a test.
struct LocaleGuard {
    // Copied into a string, because a later setlocale call may overwrite the text returned here.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    ~LocaleGuard() { std::setlocale(LC_ALL, saved.c_str()); }
};

// A print dialog with one plug-in loaded from bundles/<bundle>: its window
// with the user pane, a print session on a socket printer at 127.0.0.1
// with ppd, and the plug-in's panel interface after Prologue.
class Dialog {
public:
    // Loads the libraries and sets up the window and the session, but calls nothing in the
    // plug-in: Load and Initialize do that, so a test can check the factory or each status by
    // itself.
    explicit Dialog(const std::string& bundle, const std::string& ppd = TAVEL_SHIPPED_PPD) {
        const std::string folder = std::string(PDE_TEST_BUNDLES) + "/" + bundle;
        // Loaded first by the test, so the plug-in gets the same instance.
        fakeHandle_ = dlopen((folder + "/Resources/corvane_VRT_4400.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // The bundle may hold no settings-UI library, as "none" does; fake then stays null, and a
        // test that uses such a bundle must check it.
        if (fakeHandle_) {
            // The state is a static inside the library and outlives a dialog while the library
            // stays loaded, so it is reset for each dialog.
            fake = reinterpret_cast<FakeSettingsUIFunction>(dlsym(fakeHandle_, "FakeSettingsUI"))();
            *fake = FakeSettingsUIState{};
        }
        handle_ = dlopen((folder + "/tavelpde.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle_, nullptr) << dlerror();
        factory = reinterpret_cast<PlugInFactoryFunction>(dlsym(handle_, "PDEPluginFactory"));

        pane = window.AddControl(ControlKind::UserPane, ControlID{}, ControlRect{40, 20, 420, 560});
        EXPECT_EQ(PrintSessionSetUp(session, PrintPrinter{"tavel", "socket://127.0.0.1:9100", ppd}, "A4",
                                    kPrintPortrait),
                  kPrintNoError);
    }
    ~Dialog() {
        // The context goes first, through the function table of pde, then the interfaces, and the
        // libraries last, because the tables and functions called here lie in the plug-in. A test
        // that terminates the context itself must set it to null.
        if (context) pde->vtbl->Terminate(context, 0);
        if (pde) pde->vtbl->Release(&pde);
        if (unknown) (*unknown)->Release(unknown);
        if (handle_) dlclose(handle_);
        if (fakeHandle_) dlclose(fakeHandle_);
    }

    // Factory, QueryInterface for the panel interface, Prologue.
    void Load() {
        unknown = static_cast<IUnknownVTbl**>(factory(nullptr, nullptr));
        // An ASSERT that fails here leaves Load, not the test that called it.
        ASSERT_NE(unknown, nullptr);
        void* out = nullptr;
        ASSERT_EQ((*unknown)->QueryInterface(unknown, UUID(kPDEInterfaceUUID), &out), kResultOK);
        pde = static_cast<PDEInterfaceInstance*>(out);
        OSType creator = 0;
        const char* kind = nullptr;
        const char* title = nullptr;
        uint32_t width = 0;
        uint32_t height = 0;
        ASSERT_EQ(pde->vtbl->Prologue(&context, &creator, &kind, &title, &width, &height), kPrintNoError);
    }

    // Uses the dialog's own pane and session. StatusCodes calls the table directly instead, to
    // pass null for one of them.
    OSStatus Initialize() {
        PMPDEFlags flags = 7;
        return pde->vtbl->Initialize(context, &flags, nullptr, pane, &session);
    }

    // The plug-in's control id in the dialog's window.
    Control* Find(int32_t id) const { return window.FindControl(ControlID{kPanelSignature, id}); }

    // Returns the dictionary inside the session, not a copy, so what a test writes here is what
    // the plug-in reads next. The session must have one: the result is dereferenced without
    // looking at the status.
    PPDDictionary& Ticket() {
        OSStatus status = 0;
        return *PrintTicketPPDDictionary(*session.GetTicket(kPrintSettingsTicket), status);
    }

    // The summary's titles and values; the status.
    OSStatus Summary(TextArray& titles, TextArray& values) {
        TextArray* t = nullptr;
        TextArray* v = nullptr;
        const OSStatus status = pde->vtbl->GetSummaryText(context, &t, &v);
        // Both arrays must be null exactly when the call fails; one array without the other fails
        // the test.
        EXPECT_EQ(t == nullptr, status != kPrintNoError);
        EXPECT_EQ(v == nullptr, status != kPrintNoError);
        // On failure the caller's arrays keep what they held.
        if (t) titles = *t;
        if (v) values = *v;
        // The arrays belong to the caller of GetSummaryText.
        delete t;
        delete v;
        return status;
    }

    PlugInFactoryFunction factory = nullptr;
    IUnknownVTbl** unknown = nullptr;
    PDEInterfaceInstance* pde = nullptr;
    PMPDEContext context = nullptr;
    FakeSettingsUIState* fake = nullptr;
    // Window and session are members, so they are destroyed after the destructor's body and still
    // exist while the plug-in terminates its context.
    Window window{"Print"};
    Control* pane = nullptr;
    PrintSession session;

private:
    void* handle_ = nullptr;
    void* fakeHandle_ = nullptr;
};

TEST(Factory, ReferenceCountsAndInterfaces) {
    Dialog dialog("full");
    const PlatformUUIDBytes factoryID = UUID(kFactoryUUID);
    // The baseline: building a Dialog does not call the factory, so the instance made next is the
    // one that raises the count.
    const int before = PlugInInstanceCount(factoryID);
    auto** unknown = static_cast<IUnknownVTbl**>(dialog.factory(nullptr, nullptr));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ((*unknown)->reserved, nullptr);
    EXPECT_EQ(PlugInInstanceCount(factoryID), before + 1);

    // IUnknown hands out the instance itself, counted once more.
    void* out = nullptr;
    EXPECT_EQ((*unknown)->QueryInterface(unknown, UUID(kIUnknownUUID), &out), kResultOK);
    EXPECT_EQ(out, unknown);
    // One count from the factory, one from QueryInterface and one from this call make 3.
    EXPECT_EQ((*unknown)->AddRef(unknown), 3u);
    EXPECT_EQ((*unknown)->Release(unknown), 2u);
    EXPECT_EQ((*unknown)->Release(unknown), 1u);
    // A null instance gets a fixed answer, 1 for AddRef and 0 for Release. The real count is not
    // touched, as the last release below still reaches 0 from 1.
    EXPECT_EQ((*unknown)->AddRef(nullptr), 1u);
    EXPECT_EQ((*unknown)->Release(nullptr), 0u);

    // Two requests for the panel interface give two instances, each counted 1.
    void* first = nullptr;
    void* second = nullptr;
    EXPECT_EQ((*unknown)->QueryInterface(unknown, UUID(kPDEInterfaceUUID), &first), kResultOK);
    EXPECT_EQ((*unknown)->QueryInterface(unknown, UUID(kPDEInterfaceUUID), &second), kResultOK);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    auto* a = static_cast<PDEInterfaceInstance*>(first);
    auto* b = static_cast<PDEInterfaceInstance*>(second);
    EXPECT_EQ(a->refCount, 1u);
    EXPECT_EQ(b->refCount, 1u);
    // Retain returns a status, unlike AddRef, so the new count is read from the instance.
    EXPECT_EQ(a->vtbl->Retain(a), kPrintNoError);
    EXPECT_EQ(a->refCount, 2u);
    PMPlugInAPIVersion version{};
    EXPECT_EQ(a->vtbl->GetAPIVersion(a, &version), kPrintNoError);
    EXPECT_EQ(version.buildVersionMajor, 1u);
    EXPECT_EQ(version.buildVersionMinor, 0u);
    EXPECT_EQ(version.baseVersionMajor, 1u);
    EXPECT_EQ(version.baseVersionMinor, 0u);
    PDEInterfaceInstance* held = a;
    // Release takes the address of the caller's pointer and sets that pointer to null. a still
    // points to the instance, which lives on with the count of 1.
    EXPECT_EQ(a->vtbl->Release(&held), kPrintNoError);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(a->refCount, 1u);
    // Gives back the last count of a; held was cleared above and has to be set again.
    held = a;
    a->vtbl->Release(&held);
    held = b;
    b->vtbl->Release(&held);

    // An unknown interface.
    out = unknown;
    EXPECT_EQ((*unknown)->QueryInterface(unknown, UUID("12345678-1234-1234-1234-123456789ABC"), &out),
              kResultNoInterface);
    EXPECT_EQ(out, nullptr);

    // The last release unregisters the instance exactly once.
    EXPECT_EQ((*unknown)->Release(unknown), 0u);
    EXPECT_EQ(PlugInInstanceCount(factoryID), before);
}

TEST(Callbacks, PrologueDescribesThePanel) {
    Dialog dialog("full");
    dialog.Load();
    auto** unknown = dialog.unknown;
    void* out = nullptr;
    (*unknown)->QueryInterface(unknown, UUID(kPDEInterfaceUUID), &out);
    // A second panel interface with a context of its own. It is terminated and released here,
    // while the one made by Load is left to the dialog's destructor.
    auto* pde = static_cast<PDEInterfaceInstance*>(out);
    PMPDEContext context = nullptr;
    OSType creator = 0;
    const char* kind = nullptr;
    const char* title = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    EXPECT_EQ(pde->vtbl->Prologue(&context, &creator, &kind, &title, &width, &height), kPrintNoError);
    EXPECT_NE(context, nullptr);
    EXPECT_EQ(creator, 0x70646520u);
    EXPECT_STREQ(kind, "com.tavel.jvbx.jxm4400.pde.jxm4400");
    EXPECT_STREQ(title, "corvane VRT 4400 / 4251");
    EXPECT_EQ(width, 540u);
    EXPECT_EQ(height, 380u);
    // A context can be terminated straight after Prologue, without Initialize.
    EXPECT_EQ(pde->vtbl->Terminate(context, 0), kPrintNoError);
    pde->vtbl->Release(&pde);
}

TEST(Callbacks, NullContextGives109) {
    Dialog dialog("full");
    dialog.Load();
    const PDEInterfaceVTbl& t = *dialog.pde->vtbl;
    TextArray* titles = nullptr;
    TextArray* values = nullptr;
    PMPDEFlags flags = 0;
    // Pane, session and flags are valid, so the null context is the one reason for the status.
    EXPECT_EQ(t.Initialize(nullptr, &flags, nullptr, dialog.pane, &dialog.session), kPrintNullContext);
    EXPECT_EQ(t.Sync(nullptr, &dialog.session, true), kPrintNullContext);
    EXPECT_EQ(t.GetSummaryText(nullptr, &titles, &values), kPrintNullContext);
    EXPECT_EQ(t.Open(nullptr), kPrintNullContext);
    EXPECT_EQ(t.Close(nullptr), kPrintNullContext);
    EXPECT_EQ(t.Terminate(nullptr, 0), kPrintNullContext);
}

TEST(Initialize, StatusCodes) {
    TempFolder folder("tavel-pde");
    const std::string otherCase = folder.Path("other-case.ppd");
    {
        // Copies the shipped PPD and replaces just the manufacturer's line, so nothing else in the
        // file can cause the refusal. The block closes both streams before the plug-in reads the
        // copy.
        std::ifstream in(TAVEL_SHIPPED_PPD);
        std::ofstream out(otherCase);
        std::string line;
        while (std::getline(in, line)) {
            out << (line.rfind("*Manufacturer:", 0) == 0 ? "*Manufacturer: \"Quenlor Tessavi\"" : line) << '\n';
        }
    }
    // The versions test both ends of the accepted range: 0x1040 and 0x1050 pass, while 0x103F and
    // 0x1051, one step outside, are refused.
    struct Case {
        const char* name;
        const char* bundle;
        int32_t version;
        std::string ppd;
        bool nullSession;
        bool nullPane;
        OSStatus status;
    } cases[] = {
        {"10.5.0", "full", 0x1050, TAVEL_SHIPPED_PPD, false, false, kPrintNoError},
        {"10.4.0", "full", 0x1040, TAVEL_SHIPPED_PPD, false, false, kPrintNoError},
        {"the version after 10.5.0", "full", 0x1051, TAVEL_SHIPPED_PPD, false, false, kPrintRefused},
        {"below 10.4.0", "full", 0x103F, TAVEL_SHIPPED_PPD, false, false, kPrintRefused},
        {"the maker in other case", "full", 0x1050, otherCase, false, false, kPrintWrongPrinter},
        {"no session", "full", 0x1050, TAVEL_SHIPPED_PPD, true, false, kPrintRefused},
        {"no user pane", "full", 0x1050, TAVEL_SHIPPED_PPD, false, true, kPrintRefused},
        {"a plug-in outside its bundle", "loose", 0x1050, TAVEL_SHIPPED_PPD, false, false, kPrintRefused},
    };
    for (const Case& c : cases) {
        // Set before the dialog exists and put back after it is gone, since the dialog is
        // destroyed first.
        SystemVersion version(c.version);
        Dialog dialog(c.bundle, c.ppd);
        dialog.Load();
        // Not zero, so the zero checked below was written by Initialize, which must clear the
        // flags on refusal too.
        PMPDEFlags flags = 7;
        const OSStatus status = dialog.pde->vtbl->Initialize(dialog.context, &flags, nullptr,
                                                             c.nullPane ? nullptr : dialog.pane,
                                                             c.nullSession ? nullptr : &dialog.session);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(flags, 0u) << c.name;
        // A refused Initialize leaves no "Settings" button behind in the dialog's window.
        EXPECT_EQ(dialog.Find(kControlSettings) != nullptr, c.status == kPrintNoError) << c.name;
    }
}

// The layout has one anchor: on 10.5.0 the picture, which itself sits on the pane's left edge, and
// on 10.4.0 the pane, with the picture centred in it. The version text ends at the anchor's right
// edge and the button is centred on the anchor; the legal text starts where the picture does in
// both.
TEST(Initialize, PanelLayoutFollowsTheSystemVersion) {
    struct Case {
        int32_t version;
        bool pictureOnLeftEdge;
    } cases[] = {{0x1050, true}, {0x1040, false}};
    for (const Case& c : cases) {
        SystemVersion version(c.version);
        Dialog dialog("full");
        dialog.Load();
        ASSERT_EQ(dialog.Initialize(), kPrintNoError);
        const Control* picture = dialog.Find(kControlLogo);
        const Control* legal = dialog.Find(kControlLegal);
        const Control* text = dialog.Find(kControlVersion);
        const Control* button = dialog.Find(kControlSettings);
        // The pointers are dereferenced from here on, so the test stops if a control is missing.
        ASSERT_TRUE(picture && legal && text && button);
        const ControlRect pane = dialog.pane->bounds;
        const Control& anchor = c.pictureOnLeftEdge ? *picture : *dialog.pane;
        const int pictureWidth = picture->bounds.right - picture->bounds.left;
        const int buttonWidth = button->bounds.right - button->bounds.left;
        if (c.pictureOnLeftEdge) {
            EXPECT_EQ(picture->bounds.left, pane.left);
        } else {
            // The pane reaches from 20 to 560, so a picture of width w starts at 20 + (540 - w) /
            // 2.
            EXPECT_EQ(picture->bounds.left, pane.left + (pane.right - pane.left - pictureWidth) / 2);
        }
        EXPECT_EQ(legal->bounds.left, picture->bounds.left);
        EXPECT_EQ(text->bounds.right, anchor.bounds.right);
        EXPECT_EQ(button->bounds.left,
                  anchor.bounds.left + (anchor.bounds.right - anchor.bounds.left - buttonWidth) / 2);
        EXPECT_EQ(text->title, "2.0.272");
        EXPECT_EQ(button->title, "Settings");
        EXPECT_FALSE(legal->title.empty());
        EXPECT_EQ(button->container, dialog.pane);
    }
}

// Initialize succeeds even without a usable library; what is missing shows in Open and in the
// summary. A library that refuses InitializeWX can still convert a record to a summary, but one
// without ReadConfig gives no summary either.
TEST(SettingsLibrary, EachFakeLibrary) {
    struct Case {
        const char* bundle;
        OSStatus open;
        bool buttonEnabled;
        OSStatus summary;
    } cases[] = {
        {"full", kPrintNoError, true, kPrintNoError},
        {"no-readconfig", kPrintRefused, false, kPrintGeneralFailure},
        {"init-fails", kPrintRefused, false, kPrintNoError},
        {"none", kPrintRefused, false, kPrintGeneralFailure},
    };
    for (const Case& c : cases) {
        LocaleGuard locale;
        Dialog dialog(c.bundle);
        dialog.Load();
        ASSERT_EQ(dialog.Initialize(), kPrintNoError) << c.bundle;
        EXPECT_EQ(dialog.pde->vtbl->Open(dialog.context), c.open) << c.bundle;
        // The button follows the result of Open, so a panel without a working settings UI cannot
        // start it.
        EXPECT_EQ(dialog.Find(kControlSettings)->enabled, c.buttonEnabled) << c.bundle;
        TextArray titles;
        TextArray values;
        EXPECT_EQ(dialog.Summary(titles, values), c.summary) << c.bundle;
        // Closing succeeds after a failed Open too.
        EXPECT_EQ(dialog.pde->vtbl->Close(dialog.context), kPrintNoError) << c.bundle;
        // Null for the bundle without a library, which has no calls to count.
        if (dialog.fake) {
            // The missing ReadConfig is noticed before anything in the library runs, hence no
            // call; the other two are initialized exactly once.
            EXPECT_EQ(dialog.fake->initializeCalls, std::string(c.bundle) == "no-readconfig" ? 0 : 1) << c.bundle;
        }
    }
}

TEST(SettingsLibrary, AFailedOpenTurnsTheButtonOffForThatOpenOnly) {
    Dialog dialog("full");
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    // Alternates, so that each refusal is followed by an open that must turn the button on again,
    // and a success by one that must turn it off.
    const bool refuses[] = {true, false, true, false};
    for (bool refused : refuses) {
        dialog.fake->initializeRefuses = refused;
        EXPECT_EQ(dialog.pde->vtbl->Open(dialog.context), refused ? kPrintRefused : kPrintNoError);
        EXPECT_EQ(dialog.Find(kControlSettings)->enabled, !refused) << (refused ? "refused" : "opened");
        EXPECT_EQ(dialog.pde->vtbl->Close(dialog.context), kPrintNoError);
    }
}

TEST(SettingsLibrary, SummaryLeavesOutPairsWithAMissingOrBrokenText) {
    Dialog dialog("full");
    dialog.Load();
    PDCoreData record = MetricDefaults();
    record.Staple.Set(4);
    // Puts the record into the ticket by hand, chunk by chunk, together with its version key, so
    // the summary has a known record to read.
    for (const TicketChunk& chunk : TicketChunks(record)) dialog.Ticket()[chunk.first] = chunk.second;
    dialog.Ticket()[kTicketVersionKey] = kTicketVersion;
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    TextArray titles;
    TextArray values;
    ASSERT_EQ(dialog.Summary(titles, values), kPrintNoError);
    // The fake library returns five pairs. The one without a value, the one without a title and
    // the one that is not UTF-8 drop out, and the other two keep their order.
    EXPECT_EQ(titles, (TextArray{"Staple", "Duplex"}));
    // The 4 was set in the ticket's record above, so the summary comes from the ticket.
    EXPECT_EQ(values, (TextArray{"4", std::to_string(record.Duplex.Get())}));
}

TEST(SettingsLibrary, LocaleSavedOnOpenAndRestoredOnClose) {
    LocaleGuard guard;
    Dialog dialog("full");
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);

    // Closing a panel never opened restores nothing.
    std::setlocale(LC_ALL, "C.UTF-8");
    // Without an Open there is no saved locale, so the one set just before must survive.
    EXPECT_EQ(dialog.pde->vtbl->Close(dialog.context), kPrintNoError);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");

    // Whatever the settings UI does to the locale, closing brings it back.
    std::setlocale(LC_ALL, "C");
    // The fake switches to this locale inside InitializeWX, which Open calls, so the plug-in has
    // to save the old one before that call.
    dialog.fake->localeOnInitialize = "C.UTF-8";
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C.UTF-8");
    EXPECT_EQ(dialog.pde->vtbl->Close(dialog.context), kPrintNoError);
    // Back to the locale in force when the panel was opened.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST(SettingsLibrary, TwoOpensShareOneInstalledUnitsRecord) {
    Dialog dialog("full");
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    // The address ReadConfig got on the first open, kept for comparison with the second.
    PDInstallableOptions* first = dialog.fake->readConfigUnits;
    dialog.pde->vtbl->Close(dialog.context);
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    EXPECT_NE(first, nullptr);
    // The installed units outlive the closing of the panel, whereas the settings UI is initialized
    // anew on each open, as the two calls below show.
    EXPECT_EQ(dialog.fake->readConfigUnits, first);
    EXPECT_EQ(dialog.fake->initializeCalls, 2);
    EXPECT_EQ(dialog.fake->initializeWindow, &dialog.window);
}

TEST(SettingsButton, RunsTheSettingsUIAndWritesTheTicket) {
    Dialog dialog("full");
    dialog.Load();
    // The choices of the print dialog's own panels, set before the plug-in starts. They must reach
    // the settings UI as paperFeed 3 and orientation 1.
    dialog.session.GetTicket(kPrintSettingsTicket)->Set(kPrimaryPaperFeedItem, TextArray{"InputSlot", "Tray3"});
    dialog.session.GetTicket(kPageFormatTicket)->Set(kOrientationItem, long{kPrintLandscape});
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    // With false Sync writes the plug-in's record to the ticket; with true it reads the ticket.
    ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, false), kPrintNoError);
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    // The fake sets this value in the record while it is shown. It must come back from the ticket
    // both as the option "2Staple" and as 4 in the stored record.
    dialog.fake->stapleOnShow = 4;
    // Bringing the dialog's window to the front during the show must make the plug-in raise the
    // settings UI, which raiseCalls counts.
    dialog.fake->activateWindowOnShow = true;

    Control* button = dialog.Find(kControlSettings);
    // The fake returns at once, so the whole run, from disabling the button to writing the ticket,
    // is over when this call returns.
    EXPECT_EQ(ClickControl(*button), kPrintNoError);

    // What the settings UI was given.
    const FakeSettingsUIState& fake = *dialog.fake;
    ASSERT_EQ(fake.showCalls, 1);
    EXPECT_EQ(fake.showHost, "localhost");
    EXPECT_EQ(fake.showPageSetup.paperFeed, 3u);
    EXPECT_EQ(fake.showPageSetup.orientation, 1u);
    EXPECT_EQ(fake.showPageSetup.pageSize, 1u);
    // A4 is 595 whole points wide: 595 * 25400 / 72 is about 209903, which lies just within the
    // tolerance of 100.
    EXPECT_NEAR(fake.showPageSetup.width, 210000.0, 100.0);  // the PPD's A4 in whole points
    EXPECT_EQ(fake.showWindow, &dialog.window);
    ASSERT_NE(fake.showSession, nullptr);
    // The settings UI gets a pointer to the session pointer, hence the extra dereference.
    EXPECT_EQ(*fake.showSession, &dialog.session);
    EXPECT_EQ(fake.showUnits, fake.readConfigUnits);
    // The button is off while the settings UI runs, so a second press cannot start it again.
    EXPECT_FALSE(fake.buttonEnabledDuringShow);
    EXPECT_EQ(fake.raiseCalls, 1);
    EXPECT_EQ(fake.readConfigCalls, 3);  // on open, after the dialog, and as the ticket is written

    // Afterwards: the edited record and its options in the ticket.
    EXPECT_TRUE(button->enabled);
    // The handler that watches for the window's activation is removed again once the settings UI
    // returns.
    EXPECT_EQ(dialog.window.target.HandlerCount(), 0u);
    EXPECT_EQ(dialog.Ticket().at("JXStaple"), "2Staple");
    PDCoreData stored;
    EXPECT_EQ(ReadRecordFromDictionary(dialog.Ticket(), stored), TicketReadResult::Decoded);
    EXPECT_EQ(stored.Staple.Get(), 4u);
    EXPECT_EQ(stored.Orientation.Get(), 1u);
    // Writing the ticket leaves the paper feed item with an empty choice in place of "Tray3".
    const TextArray autoFeed{"InputSlot", ""};
    EXPECT_EQ(*dialog.session.GetTicket(kPrintSettingsTicket)->Get<TextArray>(kPrimaryPaperFeedItem), autoFeed);

    // A disabled button cannot be pressed.
    button->enabled = false;
    EXPECT_EQ(ClickControl(*button), kEventNotHandled);
    // The count is still that of the first press.
    EXPECT_EQ(fake.showCalls, 1);
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    // Keeps the pointer to name, not a copy, so the text must live as long as the object; the
    // literals used here do.
    ScopedVariable(const char* name, const std::string& value) : name_(name) { ::setenv(name, value.c_str(), 1); }
    ~ScopedVariable() { ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
};

// Opens the panel of dialog and presses "Settings", where the user sets a
// secure-print job with password.
void SetHoldPasswordInTheSettings(Dialog& dialog, const char* password) {
    // An ASSERT that fails in here returns to the test, which then goes on with its own checks.
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    // The fake writes this password into the record on each later press as well. A test that plays
    // a user who changes nothing must clear it first.
    dialog.fake->holdPasswordOnShow = password;
    ASSERT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);
}

// The ticket's entries become the job's options, which every local user
// can read: the password travels sealed to the filter, and the plug-in
// keeps it for its own dialog.
TEST(JobPasswords, TravelSealedForTheFilterAndStayWithTheDialog) {
    const TempFolder keys("tavel-pde-seal");
    ASSERT_EQ(WriteNewSealKeyPair(keys.Path("key"), keys.Path("key.pub")), "");
    // Declared before the dialog, so the variable is in place whenever the plug-in writes the
    // ticket and is unset after the plug-in is gone.
    const ScopedVariable publicKey("TAVEL_SEAL_PUBLIC_KEY_FILE", keys.Path("key.pub"));
    // The filter's half of the pair; the test uses it to open what the plug-in sealed with the
    // public half.
    PDSealPrivateKey privateKey;
    ASSERT_EQ(ReadSealPrivateKeyFile(keys.Path("key"), privateKey), PDJobKeyStatus::Ok);

    Dialog dialog("full");
    SetHoldPasswordInTheSettings(dialog, "2468");

    // The chunks carry no password; the seal opens to it with the private key.
    const auto ticketPasswordOpens = [&](const char* when) {
        // Decoded from the chunks alone at first, which must give an empty password.
        // OpenJobPasswords then fills in the same record from the seal.
        PDCoreData stored;
        ASSERT_EQ(ReadRecordFromDictionary(dialog.Ticket(), stored), TicketReadResult::Decoded) << when;
        EXPECT_EQ(stored.WaitMode.Get(), ePDLWaitMode_SecurePrint) << when;
        EXPECT_STREQ(stored.WaitModePassword.Get(), "") << when;
        // Checked first, since at() throws when the key is missing.
        ASSERT_EQ(dialog.Ticket().count(kTicketSealedPasswordsKey), 1u) << when;
        EXPECT_TRUE(OpenJobPasswords(dialog.Ticket().at(kTicketSealedPasswordsKey), privateKey, stored)) << when;
        EXPECT_STREQ(stored.WaitModePassword.Get(), "2468") << when;
    };
    ticketPasswordOpens("after the settings dialog");

    // Reading its own ticket back (the summary does) keeps the password.
    TextArray titles;
    TextArray values;
    ASSERT_EQ(dialog.Summary(titles, values), kPrintNoError);
    EXPECT_EQ(titles, (TextArray{"Staple", "Duplex"}));
    // From here the fake changes nothing, so showHoldPassword tells what the plug-in itself still
    // held when the button was pressed.
    dialog.fake->holdPasswordOnShow.clear();
    ASSERT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);
    EXPECT_EQ(dialog.fake->showHoldPassword, "2468");
    // Reads the ticket back, whose chunks hold no password, and the next call writes it again. The
    // password survives only if the plug-in matches the seal to the one it kept.
    ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, true), kPrintNoError);
    ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, false), kPrintNoError);
    ticketPasswordOpens("after reading and writing the ticket again");
    // Copied, because later writes change the entry in place.
    const std::string sealedOnce = dialog.Ticket().at(kTicketSealedPasswordsKey);
    ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, false), kPrintNoError);
    EXPECT_EQ(dialog.Ticket().at(kTicketSealedPasswordsKey), sealedOnce) << "the same passwords keep their seal";
    dialog.fake->holdPasswordOnShow = "1357";
    ASSERT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);
    EXPECT_NE(dialog.Ticket().at(kTicketSealedPasswordsKey), sealedOnce) << "another password, another seal";
    // Going back to the first password must not leave the seal made for "1357" in the ticket,
    // which would open to the wrong one.
    dialog.fake->holdPasswordOnShow = "2468";
    ASSERT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);
    dialog.fake->holdPasswordOnShow.clear();
    ticketPasswordOpens("after the password was changed and changed back");

    // A seal the plug-in did not write gives nothing back.
    dialog.Ticket()[kTicketSealedPasswordsKey] = "another seal";
    ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, true), kPrintNoError);
    ASSERT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);
    // The empty text also shows that the password kept from before is not joined to a foreign
    // seal.
    EXPECT_EQ(dialog.fake->showHoldPassword, "");
}

TEST(JobPasswords, WithoutThePublicKeyNothingSecretIsWrittenAndTheSummarySaysSo) {
    // The path does not exist, so the key cannot be read and nothing can be sealed.
    const ScopedVariable publicKey("TAVEL_SEAL_PUBLIC_KEY_FILE", "/nonexistent/seal-key.pub");
    Dialog dialog("full");
    SetHoldPasswordInTheSettings(dialog, "2468");

    PDCoreData stored;
    ASSERT_EQ(ReadRecordFromDictionary(dialog.Ticket(), stored), TicketReadResult::Decoded);
    // The job still asks for secure print; the password is missing from the chunks, and no seal is
    // written either.
    EXPECT_EQ(stored.WaitMode.Get(), ePDLWaitMode_SecurePrint);
    EXPECT_STREQ(stored.WaitModePassword.Get(), "");
    EXPECT_EQ(dialog.Ticket().count(kTicketSealedPasswordsKey), 0u);

    TextArray titles;
    TextArray values;
    ASSERT_EQ(dialog.Summary(titles, values), kPrintNoError);
    // The two usual pairs and, after them, one that names the key file and the reason.
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_FALSE(titles.back().empty());
    EXPECT_NE(values.back().find("(seal key file /nonexistent/seal-key.pub cannot be read)"), std::string::npos)
        << values.back();

    // A job that needs no password has nothing to say about it.
    dialog.fake->holdPasswordOnShow.clear();
    // With the stored record gone from the ticket, the summary no longer has a secure-print job to
    // report on.
    dialog.Ticket().clear();
    ASSERT_EQ(dialog.Summary(titles, values), kPrintNoError);
    EXPECT_EQ(titles, (TextArray{"Staple", "Duplex"}));
}

// Settings saved from an earlier print bring their tray back as the print
// dialog's paper feed, so "Settings" hands the record its own tray and the
// ticket written afterwards keeps it.
TEST(SettingsButton, RestoredSettingsHandTheRecordsOwnTrayOn) {
    // Slot 0 differs from the other two in the ticket: it writes no InputSlot option, as the last
    // check shows.
    for (const uint8_t slot : {uint8_t{0}, uint8_t{2}, uint8_t{8}}) {
        Dialog dialog("full");
        dialog.Load();
        PDCoreData record = MetricDefaults();
        record.InputSlot.Set(slot);
        PPDDictionary saved;
        StoreRecordInDictionary(record, saved);
        // Restored before Initialize, as for a dialog opened with saved settings, so the plug-in
        // meets the tray as the session's paper feed.
        ASSERT_EQ(PrintSessionRestoreSettings(dialog.session, saved), kPrintNoError);
        ASSERT_EQ(dialog.Initialize(), kPrintNoError);
        ASSERT_EQ(dialog.pde->vtbl->Sync(dialog.context, &dialog.session, false), kPrintNoError);
        ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
        EXPECT_EQ(ClickControl(*dialog.Find(kControlSettings)), kPrintNoError);

        // The slot number has gone through the saved options and the session's paper feed and must
        // arrive unchanged.
        EXPECT_EQ(dialog.fake->showPageSetup.paperFeed, slot);
        PDCoreData stored;
        EXPECT_EQ(ReadRecordFromDictionary(dialog.Ticket(), stored), TicketReadResult::Decoded);
        // The press wrote the ticket again, so the tray has also survived the way back into the
        // record.
        EXPECT_EQ(stored.InputSlot.Get(), slot);
        EXPECT_EQ(dialog.Ticket().count("InputSlot"), slot == 0 ? 0u : 1u) << int{slot};
    }
}

TEST(Sync, TicketsAndSessions) {
    Dialog dialog("full");
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    const PDEInterfaceVTbl& t = *dialog.pde->vtbl;
    EXPECT_EQ(t.Sync(dialog.context, nullptr, true), kPrintNoSuchItem);
    // A session that was not set up with a printer, which is a different status from no session at
    // all.
    PrintSession bare;
    EXPECT_EQ(t.Sync(dialog.context, &bare, true), kPrintRefused);

    // A ticket without a PPD dictionary: its status, the record unchanged.
    ASSERT_EQ(t.Sync(dialog.context, &dialog.session, false), kPrintNoError);
    // A copy, because Ticket() returns the live dictionary, and comparing that with itself after
    // the next write would prove nothing.
    const PPDDictionary written = dialog.Ticket();
    PrintSession noDictionary;
    noDictionary.SetTicket(kPrintSettingsTicket, std::make_shared<PrintTicket>());
    EXPECT_EQ(t.Sync(dialog.context, &noDictionary, true), kPrintNoSuchItem);
    // Writes the record once more after the failed read. Any field changed by that read would make
    // the two dictionaries differ.
    ASSERT_EQ(t.Sync(dialog.context, &dialog.session, false), kPrintNoError);
    EXPECT_EQ(dialog.Ticket(), written);
    EXPECT_EQ(written.at("TAVEL_PRIVATECOREDATA_VERSION"), "272");
    EXPECT_EQ(written.at("PageSize"), "A4");
}

TEST(Terminate, ShutsTheSettingsUIDown) {
    Dialog dialog("full");
    dialog.Load();
    ASSERT_EQ(dialog.Initialize(), kPrintNoError);
    ASSERT_EQ(dialog.pde->vtbl->Open(dialog.context), kPrintNoError);
    EXPECT_EQ(dialog.pde->vtbl->Terminate(dialog.context, 0), kPrintNoError);
    // Keeps the dialog's destructor from terminating the same context again.
    dialog.context = nullptr;
    // The fake's state can still be read here, because the dialog holds its own handle on the
    // library until it is destroyed.
    EXPECT_EQ(dialog.fake->uninitializeCalls, 1);
}

}  // namespace
