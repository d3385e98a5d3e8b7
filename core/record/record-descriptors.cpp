// The descriptors of the 185 features, in record order; the media of each
// paper source and the settings of each tab set once for every group.
#include "record/record-descriptors-private.h"
#include "record/record-groups.def"

#ifndef TAVEL_FACTORY_PASSWORD
#error "TAVEL_FACTORY_PASSWORD must be set by the build"
#endif

// clang-format off
// The media of every paper source: nothing set, not prepunched.
#define TAVEL_MEDIA_DESCRIPTORS(Tray) \
    TAVEL_ENUM_DESCRIPTOR(MediaType##Tray, "JXMediaType", kPDLNoText, MediaType, NoSet) \
    TAVEL_ENUM_DESCRIPTOR(MediaWeight##Tray, "JXMediaWeight", kPDLNoText, MediaWeight, NoSet) \
    TAVEL_ENUM_DESCRIPTOR(MediaColor##Tray, "JXMediaColor", kPDLNoText, MediaColor, NoSet) \
    TAVEL_ENUM_DESCRIPTOR(MediaPrepunched##Tray, "JXMediaPrepunched", kPDLNoText, MediaPrepunched, False)

// The settings of each tab set.
#define TAVEL_TAB_SET_DESCRIPTORS(Set) \
    TAVEL_ENUM_DESCRIPTOR(Set##Tray, nullptr, 494, TabTray, Tray1) /* Paper Tray */ \
    TAVEL_ENUM_DESCRIPTOR(Set##PageSize, nullptr, 446, TabPageSize, JVA4Tab) /* Page Size */ \
    TAVEL_RANGE_DESCRIPTOR(Set##NumOfTabs, PDLRange<unsigned long>, 495, 1, 1, 1uL, 15uL, 5uL) /* Number of Tabs */ \
    TAVEL_RANGE_DESCRIPTOR(Set##SpaceAbove, PDLRange<unsigned long>, 503, 10, 2540, 0uL, 127000uL, 86360uL) /* Space Above */ \
    TAVEL_RANGE_DESCRIPTOR(Set##Height, PDLRange<unsigned long>, 504, 10, 2540, 6350uL, 754380uL, 102362uL) /* Tab Height */ \
    TAVEL_RANGE_DESCRIPTOR(Set##SpaceBelow, PDLRange<unsigned long>, 505, 10, 2540, 0uL, 127000uL, 86360uL) /* Space Below */ \
    TAVEL_STRING_DESCRIPTOR(Set##FontName, 497, "ArialMT", 1, 50) /* Font Name */ \
    TAVEL_ENUM_DESCRIPTOR(Set##FontBold, nullptr, 500, TabFontBold, False) /* Bold */ \
    TAVEL_ENUM_DESCRIPTOR(Set##FontItalic, nullptr, 501, TabFontItalic, False) /* Italic */ \
    TAVEL_RANGE_DESCRIPTOR(Set##FontSize, PDLRange<unsigned long>, kPDLNoText, 1, 10, 40uL, 720uL, 120uL) \
    TAVEL_RANGE_DESCRIPTOR(Set##LineSpacing, PDLRange<unsigned long>, 502, 10, 10, 5uL, 30uL, 12uL) /* Line Spacing */ \
    TAVEL_ENUM_DESCRIPTOR(Set##Orientation, nullptr, 541, TabOrientation, Normal) /* Orientation */ \
    TAVEL_ENUM_DESCRIPTOR(Set##Position, nullptr, 483, TabPosition, Center) /* Vertical Position */ \
    TAVEL_RANGE_DESCRIPTOR(Set##TextPosition, PDLRange<long>, 506, 10, 2540, -25400L, 25400L, 0L) /* Horizontal Position */

TAVEL_ENUM_DESCRIPTOR(PageSize, "PageSize", 75, PageSize, A4) // Original Size
TAVEL_RANGE_DESCRIPTOR(CustomPageSizeWidth, PDLRange<unsigned long>, kPDLNoText, 1000, 1000, 0uL, 60000000uL, 0uL)
TAVEL_RANGE_DESCRIPTOR(CustomPageSizeHeight, PDLRange<unsigned long>, kPDLNoText, 1000, 1000, 0uL, 60000000uL, 0uL)
TAVEL_ENUM_DESCRIPTOR(PageSizeType, nullptr, kPDLNoText, PageSizeType, NotFromEngine)
TAVEL_STRING_DESCRIPTOR(PageSizeName, kPDLNoText, nullptr, 0, 0xFFFFFFFFu)
TAVEL_ENUM_DESCRIPTOR(Orientation, nullptr, 340, Orientation, Port) // Original Orientation
TAVEL_ENUM_DESCRIPTOR(InputSlot, "InputSlot", 11, InputSlot, Auto) // Paper Tray
TAVEL_ENUM_DESCRIPTOR(InputSlotPaperName, nullptr, 392, PaperName, None) // Paper Name
TAVEL_ENUM_DESCRIPTOR(Layout, "JXLayout", 12, Layout, None) // Imposition
TAVEL_ENUM_DESCRIPTOR(Duplex, "JXDuplex", 18, Duplex, False) // 2-Sided
TAVEL_ENUM_DESCRIPTOR(ImposDir, "JXImposDir", 19, ImposDir, Forward) // Imposition Direction
TAVEL_ENUM_DESCRIPTOR(Collate, "JXCollate", 22, Collate, Sort) // Collate
TAVEL_ENUM_DESCRIPTOR(FaceUp, "JXOutputOrder", 25, FaceUp, False) // Face Up
TAVEL_ENUM_DESCRIPTOR(Binding, "JXBinding", 28, Binding, Left) // Binding Position
TAVEL_ENUM_DESCRIPTOR(BookletSplitting, nullptr, 862, BookletSplitting, False) // Booklet Splitting
TAVEL_RANGE_DESCRIPTOR(BookletSplittingPages, PDLRange<unsigned long>, 384, 1, 1, 1uL, 9999uL, 1uL) // Pages per Section
TAVEL_ENUM_DESCRIPTOR(RevSide2RR, "JXRevSide2RR", 32, RevSide2RR, Left) // Reversed Side for 2RR
TAVEL_ENUM_DESCRIPTOR(NUpCount, "JXNup", 365, NUpCount, 1) // Combination
TAVEL_RANGE_DESCRIPTOR(Gutter, PDLRange<long>, 374, 1000, 2540, -635000L, 635000L, 0L) // Page Interval
TAVEL_RANGE_DESCRIPTOR(Creep, PDLRange<long>, 373, 1000, 2540, 0L, 12700L, 0L) // Outside Offset
TAVEL_RANGE_DESCRIPTOR(Zoom, PDLRange<unsigned long>, 378, 1, 1, 1uL, 1000uL, 100uL) // Zoom
TAVEL_ENUM_DESCRIPTOR(ScaleToFit, "JXScaleToFit", 115, ScaleToFit, False) // Fit to paper size
TAVEL_ENUM_DESCRIPTOR(FullBleed, "JXFullBleed", 74, FullBleed, False) // Full Bleed
TAVEL_ENUM_DESCRIPTOR(Staple, "JXStaple", 36, Staple, None) // Staple
TAVEL_ENUM_DESCRIPTOR(Punch, "JXPunch", 41, Punch, None) // Punch
TAVEL_ENUM_DESCRIPTOR(Fold, nullptr, 46, Fold, None) // Fold
TAVEL_ENUM_DESCRIPTOR(FoldDirection, nullptr, 379, FoldDirection, Inside) // Folding Direction
TAVEL_ENUM_DESCRIPTOR(Stitch, nullptr, 71, Stitch, False) // Stitch
TAVEL_ENUM_DESCRIPTOR(Trim, nullptr, 72, Trim, False) // Trim
TAVEL_ENUM_DESCRIPTOR(Nto1, "JXNto1", 382, Nto1, False) // N to 1
TAVEL_ENUM_DESCRIPTOR(DivideOutput, nullptr, 383, DivideOutput, False) // Divide Output
TAVEL_RANGE_DESCRIPTOR(DivideOutputPages, PDLRange<unsigned long>, 384, 1, 1, 1uL, 9999uL, 1uL) // Pages per Section
TAVEL_ENUM_DESCRIPTOR(OffsetCopies, nullptr, 385, OffsetCopies, False) // Offset output copies
TAVEL_RANGE_DESCRIPTOR(OffsetCopiesCount, PDLRange<unsigned long>, 386, 1, 1, 1uL, 9999uL, 1uL) // Number of copies
TAVEL_ENUM_DESCRIPTOR(OffsetPages, nullptr, 387, OffsetPages, False) // Offset output pages
TAVEL_RANGE_DESCRIPTOR(OffsetPagesCount, PDLRange<unsigned long>, 388, 1, 1, 1uL, 65535uL, 1uL) // Number of pages
TAVEL_ENUM_DESCRIPTOR(TargetPaperSize, "JXTargetPaperSize", 76, TargetPaperSize, Auto) // Paper Size
TAVEL_RANGE_DESCRIPTOR(CustomTargetPaperSizeWidth, PDLRange<unsigned long>, kPDLNoText, 10, 1000, 0uL, 60000000uL, 0uL)
TAVEL_RANGE_DESCRIPTOR(CustomTargetPaperSizeHeight, PDLRange<unsigned long>, kPDLNoText, 10, 1000, 0uL, 60000000uL, 0uL)
TAVEL_ENUM_DESCRIPTOR(TargetPaperSizeType, nullptr, kPDLNoText, PageSizeType, NotFromEngine)
TAVEL_STRING_DESCRIPTOR(TargetPaperSizeName, kPDLNoText, nullptr, 0, 0xFFFFFFFFu)
TAVEL_MEDIA_TRAYS(TAVEL_MEDIA_DESCRIPTORS)
TAVEL_ENUM_DESCRIPTOR(FrontCoverTray, "JXFrontCoverTray", 138, FrontCoverTray, None) // Front Cover Tray
TAVEL_ENUM_DESCRIPTOR(BackCoverTray, "JXBackCoverTray", 139, BackCoverTray, None) // Back Cover Tray
TAVEL_ENUM_DESCRIPTOR(OutputBin, "OutputBin", 152, OutputBin, Auto) // Output Tray
TAVEL_ENUM_DESCRIPTOR(Resolution, "Resolution", 167, Resolution, 1200dpi) // Resolution
TAVEL_ENUM_DESCRIPTOR(Screening, nullptr, 170, Screening, Photo) // Screening Method
TAVEL_ENUM_DESCRIPTOR(ScreenFreq, "JXScreenFreq", 173, ScreenFreq, 120) // Screen Frequency
TAVEL_ENUM_DESCRIPTOR(ScreenAngle, "JXScreenAngle", 174, ScreenAngle, 45) // Screen Angle
TAVEL_ENUM_DESCRIPTOR(ScreenDot, "JXScreenDot", 175, ScreenDot, Round) // Dot Shape
TAVEL_ENUM_DESCRIPTOR(ToneCurve, nullptr, 391, ToneCurve, Off) // Tone Curve
TAVEL_ENUM_DESCRIPTOR(OtherScreening, nullptr, kPDLNoText, OtherScreening, Photo)
TAVEL_ENUM_DESCRIPTOR(OtherScreenFreq, nullptr, kPDLNoText, OtherScreenFreq, 100)
TAVEL_ENUM_DESCRIPTOR(OtherScreenAngle, nullptr, kPDLNoText, OtherScreenAngle, 45)
TAVEL_ENUM_DESCRIPTOR(OtherScreenDot, nullptr, kPDLNoText, OtherScreenDot, Round)
TAVEL_ENUM_DESCRIPTOR(OtherToneCurve, nullptr, kPDLNoText, OtherToneCurve, Off)
TAVEL_ENUM_DESCRIPTOR(PrintQuality, "JXPrintQuality", 176, PrintQuality, Normal) // Print Quality
TAVEL_ENUM_DESCRIPTOR(ImageProcessing, "JXImageProcessing", 179, ImageProcessing, Normal) // Density
TAVEL_ENUM_DESCRIPTOR(Smoothing, "JXSmoothing", 187, Smoothing, None) // Smoothing
TAVEL_ENUM_DESCRIPTOR(Thinning, "JXThinning", 191, Thinning, None) // Fine Line Precision
TAVEL_ENUM_DESCRIPTOR(ThinObject, "JXThinObject", 847, ThinObject, Text) // Object
TAVEL_ENUM_DESCRIPTOR(UseCIEColor, "JXUseCIEColor", 584, UseCIEColor, False) // Use CIE Color
TAVEL_ENUM_DESCRIPTOR(PrintPosition, "JXPrintPosition", 196, PrintPosition, Left) // Print Position Settings
TAVEL_ENUM_DESCRIPTOR(DateStamp, "JXDateStamp", 200, DateStamp, Off) // Date/Time
TAVEL_ENUM_DESCRIPTOR(WaitMode, "JXWaitMode", 204, WaitMode, None) // Autoprint
TAVEL_ENUM_DESCRIPTOR(Pile, "JXPile", 208, Pile, None) // Pile Permission
TAVEL_ENUM_DESCRIPTOR(HeaderPage, nullptr, 402, HeaderPage, Off) // Header Page Tray
TAVEL_ENUM_DESCRIPTOR(PerfectBindMode, "JXPerfectBindMode", 406, PerfectBindMode, None) // Cover Print Mode
TAVEL_ENUM_DESCRIPTOR(PerfectBindTrim, "JXPerfectBindTrim", 411, PerfectBindTrim, False) // Cover Trim
TAVEL_RANGE_DESCRIPTOR(PerfectBindTrimSpine, PDLRange<unsigned long>, 412, 10, 2540, 2540uL, 76200uL, 25400uL) // Spine Width
TAVEL_ENUM_DESCRIPTOR(PerfectBindDuplex, "JXPerfectBindDuplex", 413, PerfectBindDuplex, False) // Cover Duplex
TAVEL_ENUM_DESCRIPTOR(PerfectBindTray, "JXPerfectBindTray", 562, PerfectBindTray, Tray1) // Cover Tray
TAVEL_ENUM_DESCRIPTOR(PerfectBindPaperName, nullptr, 392, PaperName, None) // Paper Name
TAVEL_ENUM_DESCRIPTOR(FrontCoverPaperName, nullptr, 392, PaperName, None) // Paper Name
TAVEL_ENUM_DESCRIPTOR(BackCoverPaperName, nullptr, 392, PaperName, None) // Paper Name
TAVEL_ENUM_DESCRIPTOR(PIFrontCoverTray, "JXPIFrontCoverTray", 403, PIFrontCoverTray, None) // PI Front Cover Tray
TAVEL_ENUM_DESCRIPTOR(PIBackCoverTray, "JXPIBackCoverTray", 405, PIBackCoverTray, None) // PI Back Cover Tray
TAVEL_RANGE_DESCRIPTOR(PIFrontSheets, PDLRange<unsigned long>, kPDLNoText, 1, 1, 1uL, 20uL, 1uL)
TAVEL_RANGE_DESCRIPTOR(PIBackSheets, PDLRange<unsigned long>, kPDLNoText, 1, 1, 1uL, 20uL, 1uL)
TAVEL_ENUM_DESCRIPTOR(FrontCoverPrinted, "JXFrontCoverPrinted", 137, FrontCoverPrinted, False) // Print
TAVEL_ENUM_DESCRIPTOR(BackCoverPrinted, "JXBackCoverPrinted", 137, BackCoverPrinted, False) // Print
TAVEL_ENUM_DESCRIPTOR(ImageShiftType, "JXImageShift", 416, ImageShiftType, Off) // Image Shift Type
TAVEL_RANGE_DESCRIPTOR(HorizontalShift, PDLRange<long>, 417, 10, 2540, -635000L, 635000L, 0L) // Right
TAVEL_RANGE_DESCRIPTOR(VerticalShift, PDLRange<long>, 418, 10, 2540, -635000L, 635000L, 0L) // Bottom
TAVEL_ENUM_DESCRIPTOR(ShiftFrontBack, nullptr, 419, ShiftFrontBack, False) // Shift Front/Back Separately 
TAVEL_RANGE_DESCRIPTOR(HorizontalShiftBack, PDLRange<long>, 420, 10, 2540, -635000L, 635000L, 0L) // Right (Back Side)
TAVEL_RANGE_DESCRIPTOR(VerticalShiftBack, PDLRange<long>, 421, 10, 2540, -635000L, 635000L, 0L) // Bottom (Back Side)
TAVEL_ENUM_DESCRIPTOR(FormPrintPattern, nullptr, 424, FormPrintPattern, Repeated) // Forms Print Mode
TAVEL_INDEX_DESCRIPTOR(JobForm, 427) // Form
TAVEL_RANGE_DESCRIPTOR(JobFormPageCount, PDLRange<unsigned long>, kPDLNoText, 1, 1, 0uL, 4294967295uL, 0uL)
TAVEL_INDEX_DESCRIPTOR(Prepend, 429) // Prepend
TAVEL_INDEX_DESCRIPTOR(Append, 430) // Append
TAVEL_ENUM_DESCRIPTOR(CopyProtection, "JXJimonMode", 433, CopyProtection, False) // Enable
TAVEL_ENUM_DESCRIPTOR(BackPattern, "JXJimonBackPattern", 434, BackPattern, Pattern1) // Back Pattern
TAVEL_ENUM_DESCRIPTOR(PatternIndex, "JXJimonPatternIndex", 435, PatternIndex, Pattern1) // Preset Stamp
TAVEL_ENUM_DESCRIPTOR(PageNumberingMode, nullptr, 456, PageNumberingMode, Off) // Mode
TAVEL_RANGE_DESCRIPTOR(PageNumberingStartPage, PDLRange<unsigned long>, 457, 1, 1, 1uL, 9999uL, 1uL) // Starting Page
TAVEL_RANGE_DESCRIPTOR(PageNumberingStartingNumber, PDLRange<unsigned long>, 458, 1, 1, 1uL, 9999uL, 1uL) // Starting Page Number
TAVEL_ENUM_DESCRIPTOR(SetNumberingMode, nullptr, 456, SetNumberingMode, Off) // Mode
TAVEL_RANGE_DESCRIPTOR(SetNumberingStartingNumber, PDLRange<unsigned long>, 459, 1, 1, 1uL, 9999uL, 1uL) // Starting Number
TAVEL_ENUM_DESCRIPTOR(SendWindowsMessage, nullptr, 461, SendWindowsMessage, Off) // Send Windows Message
TAVEL_STRING_DESCRIPTOR(SendWindowsMessageTarget, kPDLNoText, nullptr, 0, 65)
TAVEL_ENUM_DESCRIPTOR(SendEMail, nullptr, 462, SendEMail, Off) // Send E-Mail
TAVEL_STRING_DESCRIPTOR(SendEMailAddress, 463, nullptr, 0, 250) // to
TAVEL_ENUM_DESCRIPTOR(UserAuthentification, nullptr, 464, UserAuthentification, False) // User Authentication
TAVEL_STRING_DESCRIPTOR(UserAuthentificationUserName, 465, "NoName", 1, 64) // User Name
TAVEL_STRING_DESCRIPTOR(UserAuthentificationPassword, 467, TAVEL_FACTORY_PASSWORD, 1, 64) // Password
TAVEL_ENUM_DESCRIPTOR(AccountTrack, nullptr, 468, AccountTrack, False) // Account Track
TAVEL_STRING_DESCRIPTOR(AccountTrackDepartmentName, 469, "NoName", 0, 8) // Account Name
TAVEL_STRING_DESCRIPTOR(AccountTrackPassword, 467, TAVEL_FACTORY_PASSWORD, 1, 8) // Password
TAVEL_STRING_DESCRIPTOR(WaitModeSecurePrintID, 470, "NoName", 1, 8) // Secure Print ID
TAVEL_STRING_DESCRIPTOR(WaitModePassword, 467, TAVEL_FACTORY_PASSWORD, 1, 8) // Password
TAVEL_ENUM_DESCRIPTOR(OutputMethod, nullptr, 471, OutputMethod, Print) // Output Method
TAVEL_STRING_DESCRIPTOR(OutputMethodUserboxNumber, 472, "0", 1, 9) // User Box Number
TAVEL_STRING_DESCRIPTOR(OutputMethodFileName, 473, nullptr, 0, 30) // File Name
TAVEL_TAB_SETS(TAVEL_TAB_SET_DESCRIPTORS)
TAVEL_ENUM_DESCRIPTOR(TabImageShift, nullptr, 496, TabImageShift, False) // Tab Image Shift
TAVEL_RANGE_DESCRIPTOR(TabImageShiftRange, PDLRange<unsigned long>, kPDLNoText, 10, 2540, 25400uL, 38100uL, 31750uL)
TAVEL_ENUM_DESCRIPTOR(EnhancedSecurity, nullptr, 396, EnhancedSecurity, Off) // Enhanced Security
TAVEL_STRING_DESCRIPTOR(PageSpecificForms, kPDLNoText, nullptr, 0, 2549)
TAVEL_ENUM_DESCRIPTOR(ChapterMode, nullptr, 553, ChapterMode, False) // Chapter
TAVEL_STRING_DESCRIPTOR(ChapterPages, kPDLNoText, nullptr, 0, 0xFFFFFFFFu)
TAVEL_STRING_DESCRIPTOR(PageSpecificTrays, kPDLNoText, nullptr, 0, 0xFFFFFFFFu)
// clang-format on
