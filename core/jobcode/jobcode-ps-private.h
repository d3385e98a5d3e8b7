// Helpers the PostScript generators share: range fields of the record scaled
// by their descriptors' display divisors.
#pragma once

#include <cstdint>

#include "record/record-layout.h"
#include "record/record-paper.h"

// A display divisor of a range descriptor, 0 counting as 1.
inline unsigned long PDPSDivisor(uint32_t divisor) { return divisor == 0 ? 1 : divisor; }

// The unsigned range field T of record scaled from its descriptor's imperial
// divisor to `to` (rounded half up toward a coarser unit).
template <class T>
unsigned long PDPSScaleFromImperial(const PDCoreData& record, unsigned long to) {
    return PDConvertFactor(static_cast<unsigned long>(T::In(record).Get()),
                           PDPSDivisor(T::Descriptor().divisor), to);
}

// The signed range field T of record scaled the same way (halves away from
// zero).
template <class T>
long PDPSScaleSignedFromImperial(const PDCoreData& record, unsigned long to) {
    return PDConvertFactor(static_cast<long>(T::In(record).Get()), PDPSDivisor(T::Descriptor().divisor), to);
}
