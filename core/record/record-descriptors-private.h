// Macros that define descriptors from the value lists; for the descriptor
// tables only.
#pragma once

#include "record/record-descriptors.h"

// A value list's entries; PDLValue has no enum prefix, so P is unused.
#define TAVEL_ENTRY(P, name, text, option) {text, #name, option},

// Enumerated feature (or text field defaulted from its list).
#define TAVEL_ENUM_DESCRIPTOR(Name, keyword, title, List, Default) \
    const PDLFeature sPDL##Name = {keyword,                        \
                                   nullptr,                        \
                                   nullptr,                        \
                                   title,                          \
                                   ePDL##List##_Count,             \
                                   ePDL##List##_##Default,         \
                                   {TAVEL_VALUES_##List(TAVEL_ENTRY, _)}};

// Number without a value list: no entries, and the first entry's text id
// says "no text".
#define TAVEL_INDEX_DESCRIPTOR(Name, title) \
    const PDLFeature sPDL##Name = {nullptr, nullptr, nullptr, title, 0, 0, {{kPDLNoText, nullptr, nullptr}}};

#define TAVEL_RANGE_DESCRIPTOR(Name, Type, title, scale, divisor, minimum, maximum, def) \
    const Type sPDL##Name = {nullptr, 0, 0, title, scale, divisor, minimum, maximum, def};

#define TAVEL_STRING_DESCRIPTOR(Name, title, defaultText, flag, maxLength) \
    const PDLString sPDL##Name = {0, 0, title, defaultText, flag, maxLength};
