// Descriptors of values that live outside the settings record: derived PPD
// keywords, the printer's installed units, settings-application preferences
// and the entries of the page-specific lists.
#include <string>

#include "record/record-descriptors-private.h"

// clang-format off
TAVEL_ENUM_DESCRIPTOR(PPDFold, "JXFold", 46, PPDFold, None) // Fold
TAVEL_ENUM_DESCRIPTOR(Offset, "JXOffset", 23, Offset, False) // Offset
TAVEL_ENUM_DESCRIPTOR(Language, "LanguageVersion", 337, Language, USEnglish) // Language
TAVEL_ENUM_DESCRIPTOR(InstallableOptionsConfigured, nullptr, kPDLNoText, InstallableOptionsConfigured, False)
TAVEL_ENUM_DESCRIPTOR(PaperSources, "JXOpPaperSources", 211, PaperSources, None) // Paper Source Unit
TAVEL_ENUM_DESCRIPTOR(MultiFolder, "JXOpMultiFolder", 216, MultiFolder, None) // Multi Folder
TAVEL_ENUM_DESCRIPTOR(Stacker, "JXOpStacker", 219, Stacker, None) // Stacker
TAVEL_ENUM_DESCRIPTOR(SaddleStitcher, "JXOpSaddleStitcher", 222, SaddleStitcher, None) // Saddle-Stitcher
TAVEL_ENUM_DESCRIPTOR(Binder, "JXOpBinder", 224, Binder, None) // Perfect Binder
TAVEL_ENUM_DESCRIPTOR(Stapler, "JXOpStapler", 227, Stapler, None) // Stapler
TAVEL_ENUM_DESCRIPTOR(PostInserter, "JXOpPostInserter", 234, PostInserter, None) // Large PI
TAVEL_ENUM_DESCRIPTOR(MultiHolePunch, "JXOpMultiHolePunch", 232, MultiHolePunch, None) // Multi Hole Punch Unit
TAVEL_ENUM_DESCRIPTOR(KeyChain, nullptr, 397, KeyChain, False) // MacOS Keychain
TAVEL_ENUM_DESCRIPTOR(MeasureUnit, nullptr, 361, MeasureUnit, Metric) // Unit
TAVEL_ENUM_DESCRIPTOR(WeightUnit, nullptr, 844, WeightUnit, gm2) // Unit for Paper Weight
TAVEL_ENUM_DESCRIPTOR(PPSSource, nullptr, kPDLNoText, PPSSource, Auto)
TAVEL_ENUM_DESCRIPTOR(PPSPaperName, nullptr, 392, PPSPaperName, None) // Paper Name
TAVEL_ENUM_DESCRIPTOR(PPSPrintType, nullptr, kPDLNoText, PPSPrintType, SameAsBody)
TAVEL_ENUM_DESCRIPTOR(PPSStaple, nullptr, kPDLNoText, PPSStaple, SameAsBody)
TAVEL_ENUM_DESCRIPTOR(PPSPunch, nullptr, kPDLNoText, PPSPunch, SameAsBody)
TAVEL_ENUM_DESCRIPTOR(PPSFinishStapling, nullptr, kPDLNoText, PPSFinishStapling, Off)
TAVEL_ENUM_DESCRIPTOR(PPSMultipleInsertions, nullptr, kPDLNoText, PPSMultipleInsertions, Off)
TAVEL_ENUM_DESCRIPTOR(TPPSPageMode, nullptr, 479, TPPSPageMode, Tab) // Print Mode
TAVEL_ENUM_DESCRIPTOR(TPPSTabType, nullptr, 482, TPPSTabType, Tab1) // Tab Type
TAVEL_ENUM_DESCRIPTOR(TPPSTabPosition, nullptr, 574, TPPSTabPosition, PreviousPage) // Tab Position
TAVEL_ENUM_DESCRIPTOR(TPPSInsert, nullptr, 480, TPPSInsert, Off) // Insert

TAVEL_RANGE_DESCRIPTOR(TPPSInsertions, PDLRange<unsigned long>, 481, 1, 1, 1uL, 100uL, 1uL) // Insertions
TAVEL_RANGE_DESCRIPTOR(TPPSCurrentPage, PDLRange<unsigned long>, 560, 1, 1, 1uL, 9999uL, 1uL) // Current Page
TAVEL_STRING_DESCRIPTOR(PageSpecificTabs, kPDLNoText, nullptr, 0, 0xFFFFFFFFu)
TAVEL_STRING_DESCRIPTOR(TPPSTabText, 484, nullptr, 0, 1000) // Text on Tab
// clang-format on

const std::string sPDLTrue = "True";
const std::string sPDLFalse = "False";
