// Setting binders: one control of a panel tied to one field of the
// settings record, in both directions.
//
// Every kind's binder, for the files that bind more than one kind.
#pragma once

#include "settings/controls/controls-binders-check-box.h"
#include "settings/controls/controls-binders-choice.h"
#include "settings/controls/controls-binders-radio-slider.h"
#include "settings/controls/controls-binders-spin.h"
#include "settings/controls/controls-binders-text.h"
