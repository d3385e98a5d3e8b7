// Length controls that follow the user's measuring unit.
#pragma once

#include <cstdint>

class PrinterDriverState;

// What the unit switch needs of a length control. The spin control of the
// bound controls implements it.
class UnitControl {
public:
    virtual ~UnitControl() = default;
    // Shows the control in a new unit: its display scale, three range
    // parameters and the text id of its unit label (registered again for
    // language switches); the stored value is shown again in that unit.
    virtual void SetUnit(uint32_t scale, const int32_t parameters[3], PrinterDriverState& app,
                         int32_t unitTextId) = 0;
    // Registers the unit label again and shows the value again.
    virtual void SetUnitLabel(PrinterDriverState& app, int32_t unitTextId) = 0;
    // True while the control's window is being destroyed.
    virtual bool IsBeingDestroyed() const = 0;
};

// The imperial scale of a metric one: times 25.4, as an unsigned 32-bit
// number (clamped and truncated).
uint32_t ImperialScale(int32_t metricScale);
