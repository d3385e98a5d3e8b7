// The binding side a click on a layout picture stands for.
#pragma once

#include <cstdint>

#include "record/record-layout.h"

// The binding side (0 Left, 1 Right, 2 Top) that a click on a layout picture
// of mode 1 to 5 stands for, from the record's final page size,
// orientation and layout; 3 when no row matches or for another mode.
uint32_t GetPreviewIndex(const PDCoreData& record, int mode);
