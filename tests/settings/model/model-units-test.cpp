// The measuring unit, weight unit and Keychain choice, and the length
// controls that follow the measuring unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record-paper.h"
#include "settings-support.h"
#include "settings/model/model-units.h"

namespace {

using settings_test::FakePrinter;
using settings_test::Heard;
using settings_test::Listener;
using settings_test::TestState;

// Drives the unit settings of a TestState on a fake printer and watches where a change arrives:
// the field, the configuration entry, and the calls that reach listeners or length controls. The
// first test runs a table of setter calls, each on a fresh configuration. The UnitControls tests
// register a FakeUnitControl, which logs its calls as text, and compare that log with the switches
// expected. UnitFixture starts them in metric, field value 0, so setting 1 means a switch to
// inches. The last test checks the scale arithmetic alone.
TEST(UserInterfaceSettings, TheDefaultIsNeverWrittenAndEveryChangeNotifies) {
    // The default depends on the locale, so it is asked for here. The opposite case takes 1 minus
    // it, which works because the units are 0 and 1.
    const uint8_t localUnit = PDGetDefaultMeasuringUnit(ePDLDefaultRequester_Core);
    struct Case {
        const char* what;
        const char* key;
        void (*set)(TestState&, uint8_t);
        uint8_t* (*field)(TestState&);
        uint8_t value;
        bool entry;
    } cases[] = {
        {"the locale's unit deletes Metric", "Metric", [](TestState& s, uint8_t v) { s.SetMeasuringUnit(v); },
         [](TestState& s) { return &s.Metric; }, localUnit, false},
        {"the other unit is written", "Metric", [](TestState& s, uint8_t v) { s.SetMeasuringUnit(v); },
         [](TestState& s) { return &s.Metric; }, static_cast<uint8_t>(1 - localUnit), true},
        {"weight 0 deletes Weight", "Weight", [](TestState& s, uint8_t v) { s.SetWeightUnit(v); },
         [](TestState& s) { return &s.Weight; }, 0, false},
        {"weight 3 is written", "Weight", [](TestState& s, uint8_t v) { s.SetWeightUnit(v); },
         [](TestState& s) { return &s.Weight; }, 3, true},
        {"Keychain on is written", "KeyChain", [](TestState& s, uint8_t v) { s.SetKeyChain(v); },
         [](TestState& s) { return &s.KeyChain; }, 1, true},
    };
    for (const Case& c : cases) {
        wxConfigBase* config = settings_test::FreshConfig();
        // No case sets 7, so the old entry must either vanish or be replaced; a setter that left
        // it alone would fail both kinds of case.
        config->Write(c.key, 7L);
        FakePrinter printer;
        TestState state(printer);
        std::vector<Heard> journal;
        Listener listener{"setting", &journal};
        state.AddFieldListener(c.field(state), listener.Callback());

        c.set(state, c.value);
        EXPECT_EQ(*c.field(state), c.value) << c.what;
        EXPECT_EQ(config->Exists(c.key), c.entry) << c.what;
        if (c.entry) {
            EXPECT_EQ(config->ReadLong(c.key, -1), c.value) << c.what;
        }
        // Exactly one notification is due, also when the setter deletes the entry instead of
        // writing it.
        EXPECT_EQ(journal, (std::vector<Heard>{{"setting", kSettingChanged, 0}})) << c.what;
    }
}

// A length control that writes down how it was switched.
struct FakeUnitControl : UnitControl {
    std::vector<std::string> calls;
    bool going = false;
    void SetUnit(uint32_t scale, const int32_t parameters[3], PrinterDriverState&, int32_t textId) override {
        // Of the three parameters the first is logged, enough to tell the sets apart: 10 is
        // metric, 254 imperial.
        calls.push_back("unit " + std::to_string(scale) + " " + std::to_string(parameters[0]) + " " +
                        std::to_string(textId));
    }
    void SetUnitLabel(PrinterDriverState&, int32_t textId) override {
        calls.push_back("label " + std::to_string(textId));
    }
    bool IsBeingDestroyed() const override { return going; }
};

// A metric state and the two parameter sets of a length control.
struct UnitFixture {
    // Must stay above state, which is constructed from it: members are initialised in the order of
    // their declaration.
    FakePrinter printer;
    TestState state{printer};
    const int32_t metric[3] = {10, 1, 2};
    const int32_t imperial[3] = {254, 2, 3};
    UnitFixture() {
        settings_test::FreshConfig();
        // Assigned directly, so the tests start in metric whatever the locale's default is.
        state.Metric = 0;
    }
};

TEST(UnitControls, FollowTheMeasuringUnitBothWays) {
    UnitFixture f;
    TestState& state = f.state;
    const int32_t* metric = f.metric;
    const int32_t* imperial = f.imperial;
    FakeUnitControl control;

    // Registered in the unit shown: nothing to switch.
    state.RegisterUnitControl(&control, true, 1000, 538, metric, 376, imperial);
    // Taken at its word, the false would mean a control showing inches and cause a switch to
    // metric. The repeat is ignored, so the log stays empty.
    state.RegisterUnitControl(&control, false, 1000, 538, metric, 376, imperial);
    EXPECT_EQ(state.UnitControlCount(), 1u) << "a control is registered once";
    EXPECT_TRUE(control.calls.empty());

    state.SetMeasuringUnit(1);
    // Setting the unit already in force renews the label without a full switch, hence "label 376"
    // between the two "unit" entries.
    state.SetMeasuringUnit(1);
    state.SetMeasuringUnit(0);
    EXPECT_EQ(control.calls, (std::vector<std::string>{"unit 25400 254 376", "label 376", "unit 1000 10 538"}));
}

TEST(UnitControls, ARegisteredControlInTheOtherUnitIsSwitchedAtOnceAndAGoingOneDropped) {
    UnitFixture f;
    TestState& state = f.state;
    const int32_t* metric = f.metric;
    const int32_t* imperial = f.imperial;
    FakeUnitControl inches, going;
    // The control is declared to show inches while the state is metric, so registration itself
    // makes the switch.
    state.RegisterUnitControl(&inches, false, 1000, 538, metric, 376, imperial);
    EXPECT_EQ(inches.calls, (std::vector<std::string>{"unit 1000 10 538"}));

    state.RegisterUnitControl(&going, true, 1000, 538, metric, 376, imperial);
    // Raised only after registration, so it is the update that finds the control going and drops
    // it; inches is the one still counted.
    going.going = true;
    state.UpdateUnitControls();
    EXPECT_EQ(state.UnitControlCount(), 1u);
    state.RemoveUnitControl(&inches);
    EXPECT_EQ(state.UnitControlCount(), 0u);
}

TEST(UnitControls, ADisplayDivisorOfZeroScalesByOne) {
    UnitFixture f;
    FakeUnitControl control;
    // A divisor of 0 counts as 1: metric gets 1, and inches get 1 * 25.4 = 25.4, cut to 25.
    f.state.RegisterUnitControl(&control, false, 0, 538, f.metric, 376, f.imperial);
    f.state.SetMeasuringUnit(1);
    EXPECT_EQ(control.calls, (std::vector<std::string>{"unit 1 10 538", "unit 25 254 376"}));
}

TEST(ImperialScale, IsClampedToTheUnsignedRange) {
    EXPECT_EQ(ImperialScale(1000), 25400u);
    EXPECT_EQ(ImperialScale(-5), 0u);
    // The product, 50,800,000,000, does not fit 32 bits and stops at the largest value instead of
    // wrapping round.
    EXPECT_EQ(ImperialScale(2000000000), 4294967295u);
}

}  // namespace
