/*
 * Compares and updates the record's two screen sets according to its resolution. Reading goes
 * through a view of either the chosen set or the twins, so one comparison serves both; writing
 * goes through one template that hands an entry's five fields to the application's setters. The
 * frequency rule and the comparison only read the record, while the Apply functions write their
 * results through the application. Entry A belongs to 600 dpi and entry B to 1200 dpi, so the
 * resolution decides which set each one meets.
 */
#include "settings/panels/panels-screen-sets.h"

#include <cstring>

#include "record/record-utf8.h"
#include "settings/model/model-state.h"

namespace {

// Value indices of the standard screens.
constexpr uint8_t kFreq100Lpi = 18;
constexpr uint8_t kFreq120Lpi = 20;
constexpr uint8_t kAngle45 = 3;

DeviceScreenEntry StandardEntry(uint8_t frequency) {
    DeviceScreenEntry entry{};
    entry.screening = ePDLScreening_Photo;
    entry.frequency = frequency;
    entry.angle = kAngle45;
    entry.dot = ePDLScreenDot_Round;
    // Option may return null, so an empty string stands in before the copy into the fixed-size
    // field.
    const char* off = sPDLToneCurve.Option(0);
    PDutf8cpy_s(entry.toneCurve, off ? off : "", sizeof entry.toneCurve);
    return entry;
}

// One set of the record, the chosen one or the twins.
struct ScreenSetView {
    // The numbers are copies, but toneCurve points into the record, so a view must not outlive it.
    // The size travels along because the pointer no longer knows the length of the field.
    uint32_t screening, frequency, angle, dot;
    const char* toneCurve;
    std::size_t toneCurveSize;
};

ScreenSetView ChosenSet(const PDCoreData& r) {
    return {r.Screening.Get(), r.ScreenFreq.Get(), r.ScreenAngle.Get(),
            r.ScreenDot.Get(), r.ToneCurve.text,   sizeof r.ToneCurve.text};
}

ScreenSetView TwinSet(const PDCoreData& r) {
    return {r.OtherScreening.Get(), r.OtherScreenFreq.Get(), r.OtherScreenAngle.Get(),
            r.OtherScreenDot.Get(), r.OtherToneCurve.text,   sizeof r.OtherToneCurve.text};
}

bool Matches(const DeviceScreenEntry& entry, const ScreenSetView& set) {
    // Checked before strcmp, which would otherwise read past the end of an unterminated field.
    if (set.toneCurve[set.toneCurveSize - 1] != '\0') return false;
    return entry.screening == static_cast<int32_t>(set.screening) &&
           entry.frequency == static_cast<int32_t>(set.frequency) &&
           entry.angle == static_cast<int32_t>(set.angle) && entry.dot == static_cast<int32_t>(set.dot) &&
           std::strcmp(entry.toneCurve, set.toneCurve) == 0;
}

// The five fields of an entry, each through its setter, in the order
// screening, frequency, angle, dot, tone curve.
template <class Screening, class Freq, class Angle, class Dot, class ToneCurve>
void SetScreenSet(PrinterDriverState& app, const DeviceScreenEntry& entry) {
    app.SetFeature<Screening>(static_cast<typename Screening::tConstParameter>(entry.screening));
    app.SetFeature<Freq>(static_cast<typename Freq::tConstParameter>(entry.frequency));
    app.SetFeature<Angle>(static_cast<typename Angle::tConstParameter>(entry.angle));
    app.SetFeature<Dot>(static_cast<typename Dot::tConstParameter>(entry.dot));
    app.SetFeature<ToneCurve>(entry.toneCurve);
}

void SetChosenSet(PrinterDriverState& app, const DeviceScreenEntry& entry) {
    SetScreenSet<tCDScreening, tCDScreenFreq, tCDScreenAngle, tCDScreenDot, tCDToneCurve>(app, entry);
}

void SetTwinSet(PrinterDriverState& app, const DeviceScreenEntry& entry) {
    SetScreenSet<tCDOtherScreening, tCDOtherScreenFreq, tCDOtherScreenAngle, tCDOtherScreenDot,
                 tCDOtherToneCurve>(app, entry);
}

}  // namespace

DeviceScreenSettings InitialPrinterScreens() {
    DeviceScreenSettings screens{};
    screens.a = StandardEntry(kFreq100Lpi);
    screens.b = StandardEntry(kFreq120Lpi);
    return screens;
}

bool FrequencyForResolution(const PDCoreData& record, uint8_t& screenFreq, uint8_t& otherScreenFreq) {
    const uint8_t resolution = record.Resolution.Get();
    const uint8_t frequency = record.ScreenFreq.Get();
    // Only the other resolution's standard value is swapped. At 600 dpi a frequency of 20 gives 18
    // for the chosen set and 20 for the twin; a frequency of 25 returns false, leaves both outputs
    // untouched and so keeps the user's own choice.
    if (resolution == ePDLResolution_600dpi && frequency == kFreq120Lpi) {
        screenFreq = kFreq100Lpi;
        otherScreenFreq = kFreq120Lpi;
        return true;
    }
    if (resolution == ePDLResolution_1200dpi && frequency == kFreq100Lpi) {
        screenFreq = kFreq120Lpi;
        otherScreenFreq = kFreq100Lpi;
        return true;
    }
    return false;
}

ScreenDefaultsState CompareWithPrinterScreens(const PDCoreData& record, const DeviceScreenSettings& screens,
                                              bool gathered) {
    if (!gathered || (!screens.aValid && !screens.bValid)) return ScreenDefaultsState::kHidden;
    const uint8_t resolution = record.Resolution.Get();
    if (resolution != ePDLResolution_600dpi && resolution != ePDLResolution_1200dpi)
        return ScreenDefaultsState::kMatch;

    const bool aIsChosen = resolution == ePDLResolution_600dpi;
    const ScreenSetView setOfA = aIsChosen ? ChosenSet(record) : TwinSet(record);
    const ScreenSetView setOfB = aIsChosen ? TwinSet(record) : ChosenSet(record);
    // An entry the printer did not report counts as equal. At 1200 dpi with only A valid, the
    // result rests on A against the twins alone.
    const bool match =
        (!screens.aValid || Matches(screens.a, setOfA)) && (!screens.bValid || Matches(screens.b, setOfB));
    return match ? ScreenDefaultsState::kMatch : ScreenDefaultsState::kDifferent;
}

void ApplyFrequencyForResolution(PrinterDriverState& app) {
    uint8_t frequency = 0, twin = 0;
    // Both values are worked out before the first setter runs, so the twin does not depend on what
    // that setter changes in the record.
    if (!FrequencyForResolution(app.CoreData(), frequency, twin)) return;
    app.SetFeature<tCDScreenFreq>(static_cast<tCDScreenFreq::tConstParameter>(frequency));
    app.SetFeature<tCDOtherScreenFreq>(static_cast<tCDOtherScreenFreq::tConstParameter>(twin));
}

void ApplyPrinterScreens(PrinterDriverState& app, const DeviceScreenSettings& screens) {
    // Read once up front, so the pairing of entries and sets stays the same while the setters
    // below run their rules.
    const uint8_t resolution = app.CoreData().Resolution.Get();
    if (resolution == ePDLResolution_600dpi) {
        if (screens.aValid) SetChosenSet(app, screens.a);
        if (screens.bValid) SetTwinSet(app, screens.b);
    } else if (resolution == ePDLResolution_1200dpi) {
        if (screens.bValid) SetChosenSet(app, screens.b);
        if (screens.aValid) SetTwinSet(app, screens.a);
    }
}

template <class ScreenField, class TwinField>
void CopyScreenFieldToTwin(PrinterDriverState& app) {
    const auto value = ScreenField::In(app.CoreData()).Get();
    app.SetFeature<TwinField>(static_cast<typename TwinField::tConstParameter>(value));
}

// The template's body is in this file, so each pair used elsewhere must be instantiated here; a
// new pair without its line would fail to link.
template void CopyScreenFieldToTwin<tCDScreening, tCDOtherScreening>(PrinterDriverState&);
template void CopyScreenFieldToTwin<tCDScreenFreq, tCDOtherScreenFreq>(PrinterDriverState&);
template void CopyScreenFieldToTwin<tCDScreenAngle, tCDOtherScreenAngle>(PrinterDriverState&);
template void CopyScreenFieldToTwin<tCDScreenDot, tCDOtherScreenDot>(PrinterDriverState&);
template void CopyScreenFieldToTwin<tCDToneCurve, tCDOtherToneCurve>(PrinterDriverState&);
