// The change path: setters, the notification pass, its bits and order, and
// the listener registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "record-support.h"
#include "settings/model/model-config-file.h"
#include "settings/rules/rules-installed-units.h"
#include "settings-support.h"

namespace {

using settings_test::FakePrinter;
using settings_test::Heard;
using settings_test::Listener;
using settings_test::TestState;

// A state with the listeners of a few fields, all writing to one journal;
// its units are known: nothing installed.
struct Fixture {
    // Declared before state, which is constructed with a reference to it; the order also lets the
    // printer outlive the state.
    FakePrinter printer;
    TestState state{printer};
    // Every listener holds a pointer to this vector, so a Fixture has to stay where it was built
    // and must not be copied or moved.
    std::vector<Heard> journal;
    // Held by pointer so that a listener keeps its address when the vector grows; the registered
    // callbacks and the `going` set refer to it by that address.
    std::vector<std::unique_ptr<Listener>> listeners;

    Fixture() {
        settings_test::FreshConfig();
        // Set directly, without a pass. With the configured word at 1 and the other units at zero,
        // values that need a tray or stapler are refused.
        state.InstalledUnits().configured = 1;
    }

    // The address of the field is the key of the registration, so pass a member of the live record
    // from r(), not of a copy.
    Listener& Listen(const std::string& name, const void* field) {
        listeners.push_back(std::make_unique<Listener>(Listener{name, &journal}));
        state.AddFieldListener(field, listeners.back()->Callback());
        return *listeners.back();
    }
    // A group is called once at the end of a pass, with the bits of its fields combined and the
    // value 0.
    Listener& ListenGroup(const std::string& name, const std::vector<const void*>& fields) {
        listeners.push_back(std::make_unique<Listener>(Listener{name, &journal}));
        state.AddGroupListener(fields, listeners.back()->Callback());
        return *listeners.back();
    }
    PDCoreData& r() { return state.CoreData(); }
};

TEST(ApplyChangeList, EmptyListStillDisablesThePageSetupAndCallsEveryGroup) {
    Fixture f;
    // The expected journal below is built from this table, so its order counts.
    const struct {
        const char* name;
        const void* field;
    } pageSetup[] = {
        {"PageSize", &f.r().PageSize},         {"CustomPageSizeWidth", &f.r().CustomPageSizeWidth},
        {"CustomPageSizeHeight", &f.r().CustomPageSizeHeight}, {"PageSizeType", &f.r().PageSizeType},
        {"PageSizeName", &f.r().PageSizeName}, {"Orientation", &f.r().Orientation},
    };
    for (const auto& p : pageSetup) f.Listen(p.name, p.field);
    f.Listen("Staple", &f.r().Staple);
    f.ListenGroup("page+staple", {&f.r().PageSize, &f.r().Staple});
    f.ListenGroup("staple", {&f.r().Staple});
    // A group without fields is registered but does not appear in the expected journal: it is not
    // called even when the other groups are.
    f.ListenGroup("nothing", {});

    f.state.ApplyChangeList({});

    std::vector<Heard> expected;
    // The page setup is reported as disabled although no rule and no change asks for it. The
    // "Staple" field listener hears nothing.
    for (const auto& p : pageSetup) expected.push_back({p.name, kSettingFeatureDisabled, 0});
    expected.push_back({"page+staple", kSettingFeatureDisabled | kSettingNoNews, 0});
    expected.push_back({"staple", 640, 0});
    EXPECT_EQ(f.journal, expected);
}

// A listener asks what the pass in progress takes away later: the single
// values it disables or hides, never a whole feature; nothing outside a
// pass, and a nested pass answers for itself.
TEST(ApplyChangeList, ListenersCanAskWhatThePassTakesAwayLater) {
    Fixture f;
    // In these rule lists each field comes with its values, and an empty list of values means the
    // whole feature. Showing Staple gives the listener a call at the start of the pass, while the
    // disabling and hiding still lie ahead.
    f.state.ruleShown = {{&f.r().Staple, {}}};
    f.state.ruleDisabled = {{&f.r().Staple, {2, 4}}, {&f.r().Punch, {}}};
    f.state.ruleHidden = {{&f.r().Staple, {3}}};
    struct Asked {
        TestState* state;
        const void* staple;
        const void* punch;
        std::vector<std::string> answers;
        // Static, because the callback takes a plain function pointer and hands the object back as
        // an untyped target.
        static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t) {
            auto* a = static_cast<Asked*>(target);
            // Answers only on the first news. The later calls for disabled and hidden values would
            // add further answers to the list.
            if (bits != kSettingFeatureShown) return;
            std::string answer;
            // Gives "101010": value 2 is disabled, 3 is not, Staple has some disabled value, Punch
            // has none because it is disabled as a whole, value 3 is hidden, and 2 is not.
            for (bool yes : {a->state->IsValueDisabledInPass(a->staple, 2), a->state->IsValueDisabledInPass(a->staple, 3),
                             a->state->IsAnyValueDisabledInPass(a->staple), a->state->IsAnyValueDisabledInPass(a->punch),
                             a->state->IsValueHiddenInPass(a->staple, 3), a->state->IsValueHiddenInPass(a->staple, 2)})
                answer += yes ? '1' : '0';
            a->answers.push_back(answer);
        }
    } asked{&f.state, &f.r().Staple, &f.r().Punch, {}};
    f.state.AddFieldListener(&f.r().Staple, ListenerCallback{&asked, &Asked::Hear, nullptr, nullptr});

    EXPECT_FALSE(f.state.IsValueDisabledInPass(&f.r().Staple, 2)) << "outside a pass";
    f.state.ApplyChangeList({});
    EXPECT_EQ(asked.answers, (std::vector<std::string>{"101010"}));
    // What the pass planned is forgotten when it ends, so an answer holds only while a listener is
    // being called.
    EXPECT_FALSE(f.state.IsValueHiddenInPass(&f.r().Staple, 3)) << "after the pass";
}

TEST(ApplyChangeList, NewsArriveShownEnabledChangedDisabledHidden) {
    Fixture f;
    f.Listen("Staple", &f.r().Staple);
    f.Listen("Punch", &f.r().Punch);
    f.ListenGroup("both", {&f.r().Staple, &f.r().Punch});
    // The rules are filled in the reverse of the expected order, so the journal shows that the
    // pass sorts news by kind and does not follow the order in which the rules were set.
    f.state.ruleHidden = {{&f.r().Punch, {}}};
    f.state.ruleDisabled = {{&f.r().Staple, {2, 4}}};
    f.state.ruleShown = {{&f.r().Staple, {}}, {&EmptyCDTrait, {}}};
    f.state.ruleEnabled = {{&f.r().Punch, {1}}};

    // Staple is listed twice and is reported twice; the change list is not reduced to distinct
    // fields. EmptyCDTrait brings no news, neither here nor in the shown rule.
    f.state.ApplyChangeList({{&f.r().Staple}, {&EmptyCDTrait}, {&f.r().Staple}});

    const std::vector<Heard> expected = {
        {"Staple", kSettingFeatureShown, 0}, {"Punch", kSettingValueEnabled, 1},  {"Staple", kSettingChanged, 0},
        {"Staple", kSettingChanged, 0},      {"Staple", kSettingValueDisabled, 2}, {"Staple", kSettingValueDisabled, 4},
        {"Punch", kSettingFeatureHidden, 0},
        {"both", kSettingFeatureShown | kSettingChanged | kSettingValueDisabled | kSettingValueEnabled |
                     kSettingFeatureHidden,
         0},
    };
    // A rule that names values gives one call per value, so disabling 2 and 4 is heard twice. The
    // group comes last and hears everything from both fields in one call.
    EXPECT_EQ(f.journal, expected);
}

TEST(ApplyChangeList, GroupOverPageSizeAndStapleHearsDisabledOrChanged) {
    Fixture f;
    f.ListenGroup("page+staple", {&f.r().PageSize, &f.r().Staple});
    f.state.SetFeature<tCDStaple>(ePDLStaple_1StapleLeft);
    ASSERT_FALSE(f.journal.empty());
    // 33 is 1 + 32: the change of Staple joined with the disabled bit that PageSize receives in
    // every such pass. The group is called after the fields, so its entry is the last one.
    EXPECT_EQ(f.journal.back(), (Heard{"page+staple", 33, 0}));
}

TEST(Listeners, RegistrationNeedsALiveTargetWithAHandler) {
    Fixture f;
    Listener quiet{"quiet", &f.journal};
    Listener going{"going", &f.journal};
    f.state.going.insert(&going);
    // Three registrations that are dropped: no target, a target with neither handler, and a target
    // already going away. None of them may count as a listener.
    f.state.AddFieldListener(&f.r().Zoom, ListenerCallback{nullptr, &Listener::Hear, nullptr, nullptr});
    f.state.AddFieldListener(&f.r().Zoom, ListenerCallback{&quiet, nullptr, nullptr, nullptr});
    f.state.AddFieldListener(&f.r().Zoom, going.Callback());
    EXPECT_EQ(f.state.FieldListenerCount(), 0u);

    // Registered while alive, skipped once it is going.
    Listener& later = f.Listen("later", &f.r().Zoom);
    // Whether a target is going is asked again at delivery, so a listener that was accepted while
    // alive gets no call once it is marked.
    f.state.going.insert(&later);
    f.state.SetFeature<tCDZoom>(100);
    EXPECT_TRUE(f.journal.empty());
}

// Data whose clones count themselves.
struct CountedData : PDVCallbackData {
    // Goes up in both constructors and down in the destructor, so it is the number of objects that
    // exist at the moment.
    static int alive;
    int tag;
    explicit CountedData(int t) : tag(t) { ++alive; }
    // Written out so that copies are counted; the implicit copy constructor would skip the
    // increment, and the count would fall below zero as the copies are destroyed.
    CountedData(const CountedData& o) : PDVCallbackData(o), tag(o.tag) { ++alive; }
    ~CountedData() override { --alive; }
    // Goes through the copy constructor above, so a clone keeps the tag and is counted. The new
    // object belongs to the registration, which destroys it.
    PDVCallbackData* Clone() const override { return new CountedData(*this); }
};
int CountedData::alive = 0;

// A target with a member handler.
struct MemberTarget {
    std::vector<std::string> calls;
    // Casts the data back without a check, so this handler may be registered only together with
    // CountedData.
    void OnSetting(PDVCallbackData* data, uint32_t bits, uint32_t) {
        calls.push_back("member " + std::to_string(static_cast<CountedData*>(data)->tag) + " " + std::to_string(bits));
    }
    static void Plain(void* target, PDVCallbackData*, uint32_t bits, uint32_t) {
        static_cast<MemberTarget*>(target)->calls.push_back("plain " + std::to_string(bits));
    }
};

TEST(Listeners, DataIsClonedAndThePlainHandlerRunsFirst) {
    // Declared outside the blocks because the state holds its address and the recorded calls are
    // read after the state is gone.
    MemberTarget target;
    {
        FakePrinter printer;
        TestState state(printer);
        {
            CountedData mine(7);
            state.AddFieldListener(&state.CoreData().Zoom,
                                   ListenerCallback{&target, &MemberTarget::Plain,
                                                    &ListenerMember<MemberTarget, &MemberTarget::OnSetting>, &mine});
            // Two at this point: the caller's object and the clone the registration made of it.
            EXPECT_EQ(CountedData::alive, 2);
        }
        EXPECT_EQ(CountedData::alive, 1) << "the caller's own data went; the clone stays";
        state.SetFeature<tCDZoom>(100);
    }
    EXPECT_EQ(CountedData::alive, 0) << "the clone goes with the registration";
    // One news, two calls: the plain function first, then the member function, which receives the
    // clone's tag 7. The bit 1 is the changed news.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"plain 1", "member 7 1"}));
}

TEST(Listeners, NestedSetterRunsItsWholePassBeforeTheOuterGoesOn) {
    Fixture f;
    struct Chain {
        Fixture* f;
        static void Hear(void* target, PDVCallbackData*, uint32_t bits, uint32_t) {
            auto* self = static_cast<Chain*>(target);
            // Reacts to the changed news alone, so other news about Zoom does not run the nested
            // setter again.
            if (bits != kSettingChanged) return;
            self->f->journal.push_back({"chain", bits, 0});
            // A listener that registers another and sets a dependent feature.
            self->f->Listen("late", &self->f->r().Zoom);
            // Starts a full pass of its own from inside the outer one, while the outer still has
            // the "Zoom" listener to call.
            self->f->state.SetFeature<tCDCreep>(0);
        }
    } chain{&f};
    // Registered ahead of the "Zoom" listener, so the outer pass reaches it first and the nested
    // pass falls between the two.
    f.state.AddFieldListener(&f.r().Zoom, ListenerCallback{&chain, &Chain::Hear, nullptr, nullptr});
    f.Listen("Creep", &f.r().Creep);
    f.Listen("Zoom", &f.r().Zoom);

    f.state.SetFeature<tCDZoom>(100);
    // "Creep" stands before "Zoom" although both were registered after the chain: the nested pass
    // is delivered whole before the outer one continues.
    const std::vector<Heard> expected = {{"chain", 1, 0}, {"Creep", 1, 0}, {"Zoom", 1, 0}};
    EXPECT_EQ(f.journal, expected) << "the listener added during the pass waits for the next one";
}

TEST(SetFeature, ShapesOfTheSetters) {
    struct Case {
        const char* what;
        // Function pointers are enough, as the lambdas capture nothing. `heard` takes the record
        // as an argument because each case builds its own Fixture, and the field address differs
        // with it.
        void (*set)(TestState&);
        const void* (*heard)(PDCoreData&);
        bool recordChanges;
    } cases[] = {
        {"plain with the stored value still reports the field",
         [](TestState& s) { s.SetFeature<tCDZoom>(s.CoreData().Zoom.Get()); },
         [](PDCoreData& r) -> const void* { return &r.Zoom; }, false},
        {"plain with a new value", [](TestState& s) { s.SetFeature<tCDCollate>(ePDLCollate_Group); },
         [](PDCoreData& r) -> const void* { return &r.Collate; }, true},
        {"a tray the installed units lack: field alone, record kept",
         [](TestState& s) { s.SetFeature<tCDInputSlot>(ePDLInputSlot_Tray6); },
         [](PDCoreData& r) -> const void* { return &r.InputSlot; }, false},
        {"stapling without a stapler: field alone, record kept",
         [](TestState& s) { s.SetFeature<tCDStaple>(ePDLStaple_1StapleLeft); },
         [](PDCoreData& r) -> const void* { return &r.Staple; }, false},
        {"the page setup is only reported", [](TestState& s) { s.SetFeature<tCDOrientation>(1); },
         [](PDCoreData& r) -> const void* { return &r.Orientation; }, false},
        {"the page-size name is only reported", [](TestState& s) { s.SetFeature<tCDPageSizeName>("Mine"); },
         [](PDCoreData& r) -> const void* { return &r.PageSizeName; }, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Listen("field", c.heard(f.r()));
        // A full copy taken before the setter runs, to be compared byte for byte afterwards.
        const PDCoreData before = f.r();
        c.set(f.state);
        // The field is reported first and in every case, also when the value was refused or was
        // already stored. A listener therefore cannot take a changed call as proof that the value
        // differs.
        EXPECT_EQ(f.journal.front(), (Heard{"field", kSettingChanged, 0})) << c.what;
        EXPECT_EQ(!SameBytes(before, f.r()), c.recordChanges) << c.what;
    }
}

TEST(SetTargetPaperFromPaper, NoPaperMeansAutoAndACustomPaperItsSize) {
    Fixture f;
    PDPageSizeData custom{};
    // Page size 35 is the one a custom paper carries; it becomes the custom target size, and only
    // then do the name and measures say which paper is meant.
    custom.pageSize = 35;
    custom.fromEngine = 1;
    custom.width = 200000;
    custom.height = 300000;
    std::strcpy(custom.name, "Engine paper");

    f.state.SetTargetPaperFromPaper(&custom);
    EXPECT_EQ(f.r().TargetPaperSize.Get(), ePDLTargetPaperSize_Custom);
    EXPECT_STREQ(f.r().TargetPaperSizeName.Get(), "Engine paper");
    // The type is taken from fromEngine, so an engine's paper gives 1.
    EXPECT_EQ(f.r().TargetPaperSizeType.Get(), 1);
    EXPECT_EQ(f.r().CustomTargetPaperSizeWidth.Get(), 200000u);

    // Run on the state that still holds the custom paper, so the checks below show that name, type
    // and both measures are cleared along with the size.
    f.state.SetTargetPaperFromPaper(nullptr);
    EXPECT_EQ(f.r().TargetPaperSize.Get(), 0);
    EXPECT_STREQ(f.r().TargetPaperSizeName.Get(), "");
    EXPECT_EQ(f.r().TargetPaperSizeType.Get(), 0);
    EXPECT_EQ(f.r().CustomTargetPaperSizeWidth.Get(), 0u);
    EXPECT_EQ(f.r().CustomTargetPaperSizeHeight.Get(), 0u);
}

TEST(SetPageSizeFromPaper, ChangesThePageSetupAndReportsTheFiveFieldsInOrder) {
    struct Case {
        const char* what;
        uint32_t pageSize;
        // The two kinds differ in where PageSize comes: last for a custom paper, after its width
        // and height, but ahead of them for a standard size.
        std::vector<std::string> order;
    } cases[] = {
        {"a custom paper", 35, {"Name", "Type", "Width", "Height", "PageSize"}},
        {"a standard size", 1, {"Name", "Type", "PageSize", "Width", "Height"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.Listen("PageSize", &f.r().PageSize);
        f.Listen("Width", &f.r().CustomPageSizeWidth);
        f.Listen("Height", &f.r().CustomPageSizeHeight);
        f.Listen("Type", &f.r().PageSizeType);
        f.Listen("Name", &f.r().PageSizeName);
        PDPageSizeData paper{};
        paper.pageSize = c.pageSize;
        paper.width = 100000;
        paper.height = 150000;
        std::strcpy(paper.name, "Paper");
        const PDCoreData before = f.r();

        f.state.SetPageSizeFromPaper(&paper);

        std::vector<std::string> order;
        // These fields also receive disabled news in each pass, which would mix into the order;
        // only the changed news counts here.
        for (const Heard& h : f.journal)
            if (h.bits == kSettingChanged) order.push_back(h.who);
        EXPECT_EQ(order, c.order) << c.what;
        // The page setup belongs to the platform data, so the record stays the same to the byte
        // while its fields are still reported as changed.
        EXPECT_TRUE(SameBytes(before, f.r())) << c.what;
        EXPECT_EQ(f.state.PlatformData().pageSize, c.pageSize) << c.what;
        EXPECT_STREQ(f.state.PlatformData().name, "Paper") << c.what;
    }
}

TEST(SetInstallableUnit, ARemovedUnitResetsItsSettingsAndIsStored) {
    Fixture f;
    // Written straight into the units, without a pass. It has to come before the setter below,
    // which would refuse tray 3 while no paper source is installed.
    f.state.InstalledUnits().PaperSources = 1;
    f.state.SetFeature<tCDInputSlot>(ePDLInputSlot_Tray3);
    ASSERT_EQ(f.r().InputSlot.Get(), ePDLInputSlot_Tray3);
    // The listeners join only now, so the journal holds nothing from the preparation and its first
    // entry belongs to the removal.
    f.Listen("unit", &f.state.InstalledUnits().PaperSources);
    f.Listen("InputSlot", &f.r().InputSlot);

    f.state.SetInstallablePaperSources(0);

    // The tray went with the unit. Its replacement is left open; what counts is that the record no
    // longer names a tray that is not there.
    EXPECT_NE(f.r().InputSlot.Get(), ePDLInputSlot_Tray3);
    // The unit itself is reported first and the setting it took away after it.
    EXPECT_EQ(f.journal.at(0), (Heard{"unit", kSettingChanged, 0}));
    EXPECT_EQ(f.journal.at(1), (Heard{"InputSlot", kSettingChanged, 0}));
    wxString stored;
    ASSERT_TRUE(GetAppConfig()->Read("InstallableOptions", &stored));
    PDInstallableOptions units{};
    // The units are stored as Base64 over the whole structure, so decoding has to give back
    // exactly its size.
    EXPECT_EQ(Base64StringToBytes(stored, &units, sizeof units), sizeof units);
    EXPECT_EQ(units.configured, 1u);
    EXPECT_EQ(units.PaperSources, 0);
}

TEST(SetInstallableUnit, RemovingTheStaplerResetsStapling) {
    Fixture f;
    // Needed for the next line to be taken: without a stapler the setter would report the field
    // and keep the record.
    f.state.InstalledUnits().Stapler = 1;
    f.state.SetFeature<tCDStaple>(ePDLStaple_1StapleLeft);
    ASSERT_EQ(f.r().Staple.Get(), ePDLStaple_1StapleLeft);
    f.Listen("Stapler", &f.state.InstalledUnits().Stapler);
    f.Listen("Staple", &f.r().Staple);

    f.state.SetInstallableStapler(0);

    // Stapling goes back to its default value, and the change is reported after that of the unit,
    // as with the trays above.
    EXPECT_EQ(f.r().Staple.Get(), Defaults().Staple.Get());
    EXPECT_EQ(f.journal.at(0), (Heard{"Stapler", kSettingChanged, 0}));
    EXPECT_EQ(f.journal.at(1), (Heard{"Staple", kSettingChanged, 0}));
    EXPECT_TRUE(GetAppConfig()->Exists("InstallableOptions"));
}

// The application's own rules reach the listeners: with no units and no
// layout, stapling is hidden whole and the gutter disabled; a refused
// value reports its field alone.
TEST(ApplyChangeList, TheInterfaceRulesReachTheListeners) {
    Fixture f;
    // Switches from the rule lists a test fills in to the rules of the application.
    f.state.realRules = true;
    f.Listen("Gutter", &f.r().Gutter);
    f.Listen("Staple", &f.r().Staple);
    f.state.SetFeature<tCDStaple>(ePDLStaple_2Staple);
    EXPECT_EQ(f.r().Staple.Get(), ePDLStaple_None);
    // Looks for an entry anywhere in the journal, so the test does not depend on how many other
    // news the real rules give or in which order.
    const auto heard = [&](const Heard& h) { return std::find(f.journal.begin(), f.journal.end(), h) != f.journal.end(); };
    EXPECT_TRUE(heard({"Staple", kSettingChanged, 0}));
    EXPECT_TRUE(heard({"Staple", kSettingFeatureHidden, 0}));
    EXPECT_TRUE(heard({"Gutter", kSettingFeatureDisabled, 0}));
}

TEST(SetCoreData, VerifiesAndReportsEveryFieldOnceFrozen) {
    Fixture f;
    f.Listen("Staple", &f.r().Staple);
    f.Listen("Trays", &f.r().PageSpecificTrays);
    PDCoreData incoming = Defaults();
    incoming.Staple.Set(200);  // out of range: verification resets it
    incoming.Zoom.Set(150);

    // Without notification the record is still verified and stored: Zoom becomes 150 and the
    // staple value is reset, but no listener is called.
    f.state.SetCoreData(incoming, false);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.r().Zoom.Get(), 150);
    EXPECT_EQ(f.r().Staple.Get(), Defaults().Staple.Get());

    f.state.SetCoreData(incoming, true);
    // Each listened field is reported once as changed, whether or not its value differs: the
    // record already held this data from the call before.
    EXPECT_EQ(f.journal, (std::vector<Heard>{{"Staple", 1, 0}, {"Trays", 1, 0}}));
    // One freeze and one thaw after two calls, so the silent call made neither.
    EXPECT_EQ(f.state.freezes, 1);
    EXPECT_EQ(f.state.thaws, 1);
}

TEST(GetInstallableOptions, OnlyAnAnswerIsRememberedAndThenTheConfigurationWins) {
    wxConfigBase* config = settings_test::FreshConfig();
    FakePrinter printer;
    PDInstallableOptions current{};
    // Marks the units the application holds, to show later whether they were kept.
    current.Stapler = 1;

    // Nothing stored, a silent printer: the units stay, unknown and unstored.
    PDInstallableOptions first = GetInstallableOptions(&current, "host", "queue", printer);
    EXPECT_EQ(printer.asked, 1);
    EXPECT_EQ(first.configured, 0u);
    EXPECT_EQ(first.Stapler, 1);
    EXPECT_FALSE(config->Exists("InstallableOptions"));

    // The next start asks again; this time the printer answers.
    printer.answers = true;
    printer.units.Binder = 1;
    // An answer replaces the units and sets the configured word. It is also stored, which the next
    // call shows by getting the binder without asking.
    PDInstallableOptions second = GetInstallableOptions(&current, "host", "queue", printer);
    EXPECT_EQ(printer.asked, 2);
    EXPECT_EQ(second.configured, 1u);
    EXPECT_EQ(second.Binder, 1);

    // Stored and configured: the printer is not asked again.
    PDInstallableOptions third = GetInstallableOptions(&current, "host", "queue", printer);
    EXPECT_EQ(printer.asked, 2);
    EXPECT_EQ(third.Binder, 1);

    // Without an application: zeros, nothing read or asked.
    PDInstallableOptions none = GetInstallableOptions(nullptr, "host", "queue", printer);
    EXPECT_EQ(none.configured, 0u);
    EXPECT_EQ(printer.asked, 2);
}

TEST(GetInstallableOptions, AShortStoredTextFillsOnlyItsLeadingBytes) {
    wxConfigBase* config = settings_test::FreshConfig();
    const unsigned char four[] = {1, 0, 0, 0};  // configured word only
    config->Write("InstallableOptions", BytesToBase64String(four, sizeof four));
    FakePrinter printer;
    PDInstallableOptions current{};
    current.Binder = 1;
    // The stored text covers only the configured word, which is 1, so the units count as known and
    // the printer is not asked. The bytes the text does not reach keep what `current` held, here
    // the binder.
    const PDInstallableOptions units = GetInstallableOptions(&current, "host", "queue", printer);
    EXPECT_EQ(printer.asked, 0);
    EXPECT_EQ(units.Binder, 1);
}

}  // namespace
