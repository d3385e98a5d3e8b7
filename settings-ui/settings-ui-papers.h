// The printer's papers as the print dialog offers them to the settings
// application: one entry per page size of the printer's PPD.
#pragma once

#include <string>
#include <vector>

#include "constraints/constraints-page-setup.h"
#include "record/record-descriptors.h"

// The page sizes of the PPD file at ppdPath, in the PPD's order, as papers:
// the size's name, its page-size index (the size whose PPD option has that
// name, else the custom size 35), its width and height and its four
// unprintable margins, in micrometres. A size of the driver's own has its
// name in language, as the settings application names it when it runs
// alone; any other keeps its PPD name. The PPD's entry for custom sizes is
// left out. No papers when the file cannot be read as a PPD.
std::vector<PDPageSizeData> SettingsPapersFromPPD(const std::string& ppdPath, ePDLLanguage language);
