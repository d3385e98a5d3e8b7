// The data a listener or a text callback carries back to its owner.
//
// Whoever registers a callback keeps and deletes its own data object; the
// application stores a clone beside the registration and deletes that clone
// with it.
#pragma once

// Abstract, cloneable callback data: the base of every binder object and of
// the panels' own callback data.
class PDVCallbackData {
public:
    virtual ~PDVCallbackData() = default;
    // A heap copy of this object; the caller owns it.
    virtual PDVCallbackData* Clone() const = 0;
};
