// The PJL job header of a settings record.
#include "jobcode/jobcode-pjl.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <list>
#include <type_traits>
#include <vector>

#include "jobcode/jobcode-pjl-pages.h"
#include "record/record-numbers.h"
#include "record/record-page-lists.h"
#include "record/record-paper.h"
#include "record/record-trays.h"
#include "record/record-utf8.h"

namespace {

// Local constants

// Per-page variables: 1 and 2 are the covers, 3 to 102 the page-specific entries.
constexpr unsigned int kFirstPageSpecificSet = 3;
constexpr unsigned int kLastPerPageSet = 102;

// Page-specific form texts the header carries.
constexpr unsigned int kMaxOverlayPages = 3;

// Tab kind that stands for "no tab".
constexpr unsigned int kNoTabKind = 2;

// A multiple-insertions value above this counts as none.
constexpr unsigned int kMaxInsertions = 21;

// The number that marks an unset form or stored job.
constexpr uint32_t kNoJob = 0xFFFFFFFFu;

// ---- Word tables ----------------------------------------------------------------

// The word of value in table, or fallback outside it.
template <std::size_t N>
std::string Word(const char* const (&table)[N], unsigned int value, const char* fallback) {
    return (value < N && table[value]) ? table[value] : fallback;
}

// True for an ASCII letter or digit, whatever the locale.
bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// True for a byte that would end or break a quoted PJL value.
bool IsUnsafeInValue(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == '"' || byte < 0x20 || byte == 0x7F;
}

// Appends the SET line of PDPJLSetLine to text, without a copy of the line.
void AppendSetLine(std::string& text, const std::string& variable, const std::string& value,
                   bool alwaysQuote) {
    if (variable.empty()) return;

    // Quoted when asked, or when what stays of the value is more than
    // letters and digits
    const bool quote = alwaysQuote || std::any_of(value.begin(), value.end(), [](char c) {
                           return !IsUnsafeInValue(c) && !IsLetterOrDigit(c);
                       });

    // The value without anything that could end it, its line or the job,
    // copied run by run
    text += "@PJL SET ";
    text += variable;
    text += '=';
    if (quote) text += '"';
    for (auto run = value.begin(); run != value.end();) {
        const auto unsafe = std::find_if(run, value.end(), IsUnsafeInValue);
        text.append(run, unsafe);
        run = unsafe == value.end() ? unsafe : std::next(unsafe);
    }
    if (quote) text += '"';
    text += "\r\n";
}

// ---- Field values ---------------------------------------------------------------

// The text of a text field, up to its first zero byte, never beyond the field.
template <class T>
std::string Text(const PDCoreData& core) {
    return PDtoString(T::In(core).Get(), static_cast<unsigned long>(T::kWidth));
}

// The value of a numeric field as the job code sends it: scaled from the
// descriptor's divisor to its scale (a 0 counts as 1); lengths become
// hundredths of an inch, counts stay as they are.
template <class T>
auto Scaled(const PDCoreData& core) {
    const auto& range = T::Descriptor();
    const unsigned long from = range.divisor ? range.divisor : 1;
    const unsigned long to = range.scale ? range.scale : 1;
    if constexpr (std::is_same_v<typename T::tDescriptor, PDLRange<long>>) {
        return PDConvertFactor(static_cast<long>(T::In(core).Get()), from, to);
    } else {
        return PDConvertFactor(static_cast<unsigned long>(T::In(core).Get()), from, to);
    }
}

// The scaled value of a numeric field as decimal text.
template <class T>
std::string ScaledText(const PDCoreData& core) {
    return PDtoString(Scaled<T>(core));
}

// The owned, zero-filled bytes a name is copied into.
using PDByteBuffer = std::string;

// A copy of a name as UTF-8: unchanged when valid, "?" for every byte above
// 127 when not.
std::string CopiedName(const char* name) {
    const std::size_t size = std::strlen(name) + 1;
    PDByteBuffer buffer(size, '\0');
    PDutf8cpy_s(&buffer[0], name, static_cast<unsigned long>(size));
    return std::string(buffer.c_str());
}

// ---- Words of the record -----------------------------------------------------------

// The orientation of the printed sheet.
const char* OrientationWord(const PDCoreData& core) {
    const ePDLOrientation sheet = PDGetFinalOrientation(static_cast<ePDLLayout>(core.Layout.Get()),
                                                        static_cast<ePDLNUpCount>(core.NUpCount.Get()),
                                                        static_cast<ePDLOrientation>(core.Orientation.Get()));
    return sheet == ePDLOrientation_Land ? "LANDSCAPE" : "PORTRAIT";
}

// The binding side, also the binding word of every per-page value.
const char* BindingWord(const PDCoreData& core) {
    switch (core.Binding.Get()) {
        case ePDLBinding_Right:
            return "RIGHT";
        case ePDLBinding_Top:
            return "TOP";
        default:
            return "LEFT";
    }
}

// The screening.
const char* ScreenWord(const PDCoreData& core) {
    switch (core.Screening.Get()) {
        case ePDLScreening_Photo:
            return "AMPHOTO";
        case ePDLScreening_Text:
            return "AMTEXT";
        case ePDLScreening_Dot:
            return "DOTSCREEN";
        default:
            return "AMPHOTOTEXT";
    }
}

// Front and back shifts in hundredths of an inch: hf,vf,0,0,hb,vb,0,0.
std::string ImageShiftInfo(const PDCoreData& core) {
    long hf = 0, vf = 0, hb = 0, vb = 0;
    if (core.ImageShiftType.Get() == ePDLImageShiftType_DriverSettings) {
        hf = Scaled<tCDHorizontalShift>(core);
        vf = Scaled<tCDVerticalShift>(core);
        const bool ownBack = core.ShiftFrontBack.Get() == ePDLShiftFrontBack_True;
        hb = ownBack ? Scaled<tCDHorizontalShiftBack>(core) : -hf;
        vb = ownBack ? Scaled<tCDVerticalShiftBack>(core) : vf;
    }
    const long numbers[] = {hf, vf, 0, 0, hb, vb, 0, 0};
    std::string value;
    for (long number : numbers) {
        if (!value.empty()) value += ',';
        value += PDtoString(number);
    }
    return value;
}

// The perfect binding mode.
const char* PerfectBindModeWord(const PDCoreData& core) {
    static const char* const kWords[] = {nullptr, "BLANK", "1IN1", "2IN1", "3IN1"};
    const unsigned int mode = core.PerfectBindMode.Get();
    return (mode < std::size(kWords) && kWords[mode]) ? kWords[mode] : "OFF";
}

// Tray, media type, weight and colour of a tray, joined by ",".
std::string TrayAndMedia(unsigned int trayCode, const PDCoreData& core) {
    return PDGetPJLTrayName(trayCode) + "," + PDGetPJLMediaTypeOfTray(trayCode, core) + "," +
           PDGetPJLMediaWeightOfTray(trayCode, core) + "," + PDGetPJLMediaColorOfTray(trayCode, core);
}

// The form on every page, "number:pattern"; empty when the pattern
// is neither Once nor Repeated.
std::string OverlayAll(const PDCoreData& core) {
    const std::string prefix = PDtoString(static_cast<unsigned long>(core.JobForm.Get())) + ":";
    switch (core.FormPrintPattern.Get()) {
        case ePDLFormPrintPattern_Once:
            return prefix + "0";
        case ePDLFormPrintPattern_Repeated:
            return prefix + PDtoString(std::min<unsigned long>(Scaled<tCDJobFormPageCount>(core), 2));
        default:
            return std::string();
    }
}

// The timing word of a notice, or null when it is off.
const char* TimingWord(unsigned int mode) {
    static_assert(unsigned{ePDLSendEMail_OnError} == unsigned{ePDLSendWindowsMessage_OnError} &&
                      unsigned{ePDLSendEMail_Always} == unsigned{ePDLSendWindowsMessage_Always},
                  "both notices share their timing values");
    if (mode == ePDLSendEMail_OnError) return "ONERROR";
    if (mode == ePDLSendEMail_Always) return "ALWAYS";
    return nullptr;
}

// ---- The header ---------------------------------------------------------------------

// Writes the lines of one header in their fixed order.
class HeaderWriter {
public:
    HeaderWriter(const PDCoreData& core, const PDJobKey* key) : core_(core), key_(key) {}

    // The whole header for the two names (either may be null).
    std::string Write(const char* jobName, const char* userName) {
        Names(jobName, userName);
        Page();
        Output();
        PerfectBinding();
        Forms();
        Chapters();
        Covers();
        PageSpecific();
        Numbering();
        Notices();
        Security();
        Storing();
        Set("LAYOUT", "NORMAL");
        return std::move(text_);
    }

    // True when a password line was due and no key was given.
    bool PasswordsLeftOut() const { return passwordsLeftOut_; }

private:
    void Set(const std::string& variable, const std::string& value) {
        AppendSetLine(text_, variable, value, false);
    }
    void Quoted(const std::string& variable, const std::string& value) {
        AppendSetLine(text_, variable, value, true);
    }

    // A password line: its encrypted text, or nothing without a key.
    void Password(const char* variable, const std::string& plain) {
        const std::string encrypted = key_ ? JVEncrypt(plain, *key_) : std::string();
        if (encrypted.empty()) {
            passwordsLeftOut_ = true;
            return;
        }
        Quoted(variable, encrypted);
    }

    // The code set and the names.
    void Names(const char* jobName, const char* userName) {
        Set("STRINGCODESET", "UTF8");
        if (userName) Quoted("USERNAME", CopiedName(userName));
        if (jobName) Quoted("JOBNAME", CopiedName(jobName));
    }

    // Orientation, binding and the engine's custom paper.
    void Page() {
        Set("ORIENTATION", OrientationWord(core_));
        Set("BINDING", BindingWord(core_));
        Set("JVCOETYPE", "2");

        // The engine's paper name of the custom target size, or of the custom
        // page size when there is no target size and no layout
        const unsigned int target = core_.TargetPaperSize.Get();
        if (target != ePDLTargetPaperSize_Auto) {
            if (target == ePDLTargetPaperSize_Custom &&
                core_.TargetPaperSizeType.Get() == ePDLPageSizeType_FromEngine) {
                Quoted("CUSTOMPAPERNAME0", Text<tCDTargetPaperSizeName>(core_));
            }
        } else if (core_.Layout.Get() == ePDLLayout_None && core_.PageSize.Get() == ePDLPageSize_Custom &&
                   core_.PageSizeType.Get() == ePDLPageSizeType_FromEngine) {
            Quoted("CUSTOMPAPERNAME0", Text<tCDPageSizeName>(core_));
        }
    }

    // Dividing and offsetting, screening, image shift, banner.
    void Output() {
        if (core_.DivideOutput.Get() == ePDLDivideOutput_True)
            Set("PAGELOOP", ScaledText<tCDDivideOutputPages>(core_));
        const bool offsetCopies = core_.OffsetCopies.Get() == ePDLOffsetCopies_True;
        const bool offsetPages = core_.OffsetPages.Get() == ePDLOffsetPages_True;
        if (offsetCopies) {
            Set("COPIESOFFSET", ScaledText<tCDOffsetCopiesCount>(core_));
        } else if (offsetPages) {
            Set("COPIESOFFSET", "1");
        }
        if (offsetPages) Set("SHEETSOFFSET", ScaledText<tCDOffsetPagesCount>(core_));

        Set("SCREENTYPE", ScreenWord(core_));
        const bool engineShift = core_.ImageShiftType.Get() == ePDLImageShiftType_PrinterSettings;
        Set("IMAGESHIFT", engineShift ? "ENGINE" : "CONTROLLER");
        if (!engineShift) Set("IMAGESHIFTINFO", ImageShiftInfo(core_));

        const unsigned int headerPage = core_.HeaderPage.Get();
        Set("HEADERPAGE", headerPage != ePDLHeaderPage_Off ? "ON" : "OFF");
        if (headerPage != ePDLHeaderPage_Off) {
            Set("HEADERPAGETRAY", PDGetPJLTrayName(PDConvertTray(static_cast<ePDLHeaderPage>(headerPage))));
        }
    }

    // Perfect binding.
    void PerfectBinding() {
        Set("PERFECTBINDMODE", PerfectBindModeWord(core_));
        Set("PERFECTBINDTRIM", PDGetPJLOnOff(core_.PerfectBindTrim.Get()));
        Set("PERFECTBINDSPINE", ScaledText<tCDPerfectBindTrimSpine>(core_));
        Set("PERFECTBINDDUPLEX", PDGetPJLOnOff(core_.PerfectBindDuplex.Get()));
        const ePDLTrayCode tray =
            PDConvertTray(static_cast<ePDLPerfectBindTray>(core_.PerfectBindTray.Get()));
        Quoted("PERFECTBINDTRAY", TrayAndMedia(tray, core_));
        const std::string paper = Text<tCDPerfectBindPaperName>(core_);
        if (!paper.empty()) Quoted("PERFECTBINDUSERMEDIANAME", paper);
    }

    // Forms and stored jobs printed with the job.
    void Forms() {
        if (core_.JobForm.Get() != kNoJob) {
            const std::string overlay = OverlayAll(core_);
            if (!overlay.empty()) Set("TAVELOVERLAYALL", overlay);
        }
        if (core_.Prepend.Get() != kNoJob)
            Set("TAVELPREPENDJOB", PDtoString(static_cast<unsigned long>(core_.Prepend.Get())));
        if (core_.Append.Get() != kNoJob)
            Set("TAVELAPPENDJOB", PDtoString(static_cast<unsigned long>(core_.Append.Get())));

        // Page-specific forms, up to the first empty text
        PDFormsList forms;
        std::list<std::string> texts;
        PDDecodeToCorrectedList(core_, forms, texts);
        unsigned int number = 1;
        for (const std::string& text : texts) {
            if (number > kMaxOverlayPages || text.empty()) break;
            Quoted("TAVELOVERLAYPAGE" + PDtoString(number++), text);
        }
    }

    // Chapters and the tab image shift.
    void Chapters() {
        const PDPageRangeList chapters = PDReadChapterPages(core_);
        const bool on = core_.ChapterMode.Get() == ePDLChapterMode_True && !chapters.empty();
        Set("CHAPTERMODE", on ? "ON" : "OFF");
        if (on) Quoted("CHAPTER", PDGetChapterValue(chapters));

        const unsigned int tabShift = core_.TabImageShift.Get();
        if (tabShift != ePDLTabImageShift_False && tabShift != ePDLTabImageShift_True) return;
        Set("TABIMAGESHIFT", tabShift == ePDLTabImageShift_True ? "ON" : "OFF");
        if (tabShift == ePDLTabImageShift_True)
            Set("TABIMAGESHIFTINFO", ScaledText<tCDTabImageShiftRange>(core_));
    }

    // One cover entry: PERPAGESET<number> and its paper name.
    void Cover(bool present, ePDLTrayCode tray, bool printed, const char* suffix, const std::string& paper,
               unsigned int number) {
        if (!present) return;
        const unsigned int printType =
            printed ? ePDLPPSPrintType_SameAsBody : ePDLPPSPrintType_InsertBlankSheet;
        const std::string value =
            PDGetPerPageSetValue(printType, BindingWord(core_), tray, kNoTabKind, ePDLPPSStaple_SameAsBody,
                                 ePDLPPSPunch_SameAsBody, 0, suffix, core_);
        if (value.empty()) return;
        Quoted("PERPAGESET" + PDtoString(number), value);
        if (!paper.empty()) Quoted("PPSUSERMEDIANAME" + PDtoString(number), paper);
    }

    // The covers and the post-inserter sheets.
    void Covers() {
        const unsigned int front = core_.FrontCoverTray.Get();
        Cover(front != ePDLFrontCoverTray_None, PDConvertTray(static_cast<ePDLFrontCoverTray>(front)),
              core_.FrontCoverPrinted.Get() == ePDLFrontCoverPrinted_True, "F",
              Text<tCDFrontCoverPaperName>(core_), 1);
        if (core_.PIFrontSheets.Get() > 1) Set("PIFRONTPAGES", ScaledText<tCDPIFrontSheets>(core_));

        const unsigned int back = core_.BackCoverTray.Get();
        Cover(back != ePDLBackCoverTray_None, PDConvertTray(static_cast<ePDLBackCoverTray>(back)),
              core_.BackCoverPrinted.Get() == ePDLBackCoverPrinted_True, "B",
              Text<tCDBackCoverPaperName>(core_), 2);
        if (core_.PIBackSheets.Get() > 1) Set("PIBACKPAGES", ScaledText<tCDPIBackSheets>(core_));
    }

    // The page-specific entries, numbered on from 3 without gaps.
    void PageSpecific() {
        PDTraysList trays;
        PDDecodeToCorrectedList(core_, trays, ePPSCorrectionType_OutputMerged);
        unsigned int number = kFirstPageSpecificSet;
        std::vector<std::string> values;
        for (const PDTraysEntry& entry : trays) {
            if (number > kLastPerPageSet) return;
            const PDTrayData& data = entry.Data;
            const unsigned int tabKind =
                data.PrintType == ePDLPPSPrintType_Tab ? data.TabSub.TabType : kNoTabKind;
            PDGetPerPageSetValues(data.PrintType, BindingWord(core_),
                                  PDConvertTray(static_cast<ePDLPPSSource>(data.Source)), tabKind,
                                  data.Staple, data.Punch, data.FinishStapling, entry.Pages, core_, values);
            for (const std::string& value : values) {
                if (number > kLastPerPageSet) return;
                if (value.empty()) continue;
                PageSpecificSet(data, value, number++);
            }
        }
    }

    // The lines of one page-specific value: the value, the number of blank
    // sheets to insert and the paper name.
    void PageSpecificSet(const PDTrayData& data, const std::string& value, unsigned int number) {
        const std::string suffix = PDtoString(number);
        Quoted("PERPAGESET" + suffix, value);
        if (data.PrintType == ePDLPPSPrintType_InsertBlankSheet ||
            data.PrintType == ePDLPPSPrintType_InsertBlankBeforeFstPage) {
            const unsigned int sheets =
                data.MultipleInsertions > kMaxInsertions ? 0 : data.MultipleInsertions;
            if (sheets > 1) Set("PPSINSERTPAGES" + suffix, PDtoString(sheets));
        }
        if (!data.PaperName.empty()) Quoted("PPSUSERMEDIANAME" + suffix, data.PaperName);
    }

    // Page stamps and set numbers.
    void Numbering() {
        static const char* const kStampPrefixes[] = {nullptr, "ALLPAGES,", "NOTFRONTCOVER,", "NOTCOVER,"};
        const unsigned int stamp = core_.PageNumberingMode.Get();
        if (stamp < std::size(kStampPrefixes) && kStampPrefixes[stamp]) {
            Set("PAGESTAMP", kStampPrefixes[stamp] + ScaledText<tCDPageNumberingStartPage>(core_) + "," +
                                 ScaledText<tCDPageNumberingStartingNumber>(core_));
        }

        const unsigned int set = core_.SetNumberingMode.Get();
        const std::string start = ScaledText<tCDSetNumberingStartingNumber>(core_);
        if (set == ePDLSetNumberingMode_WatermarkForAllPages) Set("WATERMARKNUMBER", start);
        if (set == ePDLSetNumberingMode_StampForAllPages) Set("NUMBERING", "1,BLACK,ALLPAGES," + start);
        if (set == ePDLSetNumberingMode_StampFor1stPage) Set("NUMBERING", "1,BLACK,FRONTCOVER," + start);
    }

    // One notice: on when it has a timing and a target.
    void Notice(const char* variable, const char* timingVariable, const char* targetVariable,
                unsigned int mode, const std::string& target) {
        const char* timing = TimingWord(mode);
        const bool on = timing && !target.empty();
        Set(variable, on ? "ON" : "OFF");
        if (!on) return;
        Set(timingVariable, timing);
        Set(targetVariable, target);
    }

    // E-mail and network message.
    void Notices() {
        Notice("SENDEMAIL", "SENDEMAILTIMING", "SENDEMAILADDRESS", core_.SendEMail.Get(),
               Text<tCDSendEMailAddress>(core_));
        Notice("SENDWINMES", "SENDWINMESTIMING", "SENDWINMESNETBIOS", core_.SendWindowsMessage.Get(),
               Text<tCDSendWindowsMessageTarget>(core_));
    }

    // User authentication, hold modes, account tracking.
    void Security() {
        const bool enhanced = core_.EnhancedSecurity.Get() == ePDLEnhancedSecurity_On;

        // User authentication
        const bool authenticated = core_.UserAuthentification.Get() == ePDLUserAuthentification_True;
        Set("BOXHOLDTYPE", authenticated ? "PRIVATE" : "PUBLIC");
        if (authenticated) {
            Quoted("JVUSERNAME", Text<tCDUserAuthentificationUserName>(core_));
            if (!enhanced) Password("JVUSERKEY2", Text<tCDUserAuthentificationPassword>(core_));
        }

        // Hold, proof and secure printing
        Hold(enhanced);

        // Account tracking: its password goes even with enhanced security
        if (core_.AccountTrack.Get() == ePDLAccountTrack_True) {
            Quoted("JVSECTIONNAME", Text<tCDAccountTrackDepartmentName>(core_));
            Password("JVSECTIONKEY2", Text<tCDAccountTrackPassword>(core_));
        }
    }

    // HOLD and HOLDTYPE by the wait mode, with the secure-print ID
    // and password between them.
    void Hold(bool enhanced) {
        static const char* const kHoldWords[] = {nullptr, "JVWAITPROOF", "JVWAITPROOF1STSHEET", "JVWAITSTORE",
                                                 "JVHOLD"};
        const unsigned int mode = core_.WaitMode.Get();
        if (mode == ePDLWaitMode_SecurePrint) {
            Set("HOLD", "ON");
            Quoted("JVJOBID", Text<tCDWaitModeSecurePrintID>(core_));
            if (!enhanced) Password("HOLDKEY2", Text<tCDWaitModePassword>(core_));
            Set("HOLDTYPE", "PRIVATE");
            return;
        }
        const bool held = mode < std::size(kHoldWords) && kHoldWords[mode];
        Set("HOLD", held ? kHoldWords[mode] : "OFF");
        Set("HOLDTYPE", "PUBLIC");
    }

    // Storing, the user media name and the tone curve.
    void Storing() {
        const unsigned int method = core_.OutputMethod.Get();
        if (method == ePDLOutputMethod_SaveInUB || method == ePDLOutputMethod_SaveInUBAndP) {
            Set("BOXHOLD", method == ePDLOutputMethod_SaveInUB ? "STORE" : "STOREANDPRINT");
            Quoted("BOXFILENAME", Text<tCDOutputMethodFileName>(core_));
            Set("BOXNUM", Text<tCDOutputMethodUserboxNumber>(core_));
        }
        if (method == ePDLOutputMethod_Form) Set("TAVELFORMSAVE", "ON");

        const std::string paper = Text<tCDInputSlotPaperName>(core_);
        if (!paper.empty()) Quoted("USERMEDIANAME", paper);
        Quoted("TONECURVE", Text<tCDToneCurve>(core_));
    }

    const PDCoreData& core_;
    const PDJobKey* key_;
    bool passwordsLeftOut_ = false;
    std::string text_;
};

}  // namespace

// ---- Value words ----------------------------------------------------------------

std::string PDGetPJLOnOff(unsigned int value) { return value == 1 ? "ON" : "OFF"; }

std::string PDGetPJLMediaColor(unsigned int value) {
    static const char* const kWords[] = {nullptr, "WHITE", "CLEAR", "YELLOW", "PINK", "BLUE", "GREEN"};
    return Word(kWords, value, "NOSET");
}

std::string PDGetPJLMediaWeight(unsigned int value) {
    static const char* const kWords[] = {nullptr,  "THIN2",  "THIN",   "NORMAL", "THICK", "THICK2",
                                         "THICK3", "THICK4", "THICK5", "THICK6", "THICK7"};
    return Word(kWords, value, "NOSET");
}

std::string PDGetPJLMediaType(unsigned int value) {
    static const char* const kWords[] = {nullptr, "PAPER", "COATED", "COATED2",
                                         "BOND",  "BOOK",  "ROUGH",  "INTERLEAVED"};
    return Word(kWords, value, "NOSET");
}

std::string PDGetPJLTrayName(unsigned int trayCode) {
    static const char* const kWords[] = {nullptr,   "TRAY1",   "TRAY2",   "TRAY3",   "TRAY4",
                                         "TRAY5",   "TRAY6",   "TRAY7",   "TRAY8",   "PITRAY1",
                                         "PITRAY2", "PITRAY3", "PITRAY4", "PITRAY5", "PBTRAY"};
    return Word(kWords, trayCode, "AUTO");
}

std::string PDGetPJLMediaTypeOfTray(unsigned int trayCode, const PDCoreData& record) {
    if (trayCode > ePDLTrayCode_Tray8) return "NOSET";
    return PDGetPJLMediaType(PDGetMediaData(static_cast<ePDLInputSlot>(trayCode), record).type);
}

std::string PDGetPJLMediaWeightOfTray(unsigned int trayCode, const PDCoreData& record) {
    if (trayCode > ePDLTrayCode_Tray8) return "NOSET";
    return PDGetPJLMediaWeight(PDGetMediaData(static_cast<ePDLInputSlot>(trayCode), record).weight);
}

std::string PDGetPJLMediaColorOfTray(unsigned int trayCode, const PDCoreData& record) {
    if (trayCode > ePDLTrayCode_Tray8) return "NOSET";
    return PDGetPJLMediaColor(PDGetMediaData(static_cast<ePDLInputSlot>(trayCode), record).color);
}

// ---- Lines and the header -------------------------------------------------------

std::string PDPJLSetLine(const std::string& variable, const std::string& value, bool alwaysQuote) {
    std::string line;
    AppendSetLine(line, variable, value, alwaysQuote);
    return line;
}

std::string PDGetPJLCode(const PDCoreData& core, const char* jobName, const char* userName, ePDLType /*type*/,
                         const PDJobKey* key, bool* passwordsLeftOut) {
    HeaderWriter writer(core, key);
    std::string code = writer.Write(jobName, userName);
    if (passwordsLeftOut) *passwordsLeftOut = writer.PasswordsLeftOut();
    return code;
}

std::string PDGetPJLCode(const PDCoreData& core, const char* jobName, const char* userName, ePDLType type) {
    PDJobKey key;
    const bool haveKey = PDLoadJobKey(key) == PDJobKeyStatus::Ok;
    std::string code = PDGetPJLCode(core, jobName, userName, type, haveKey ? &key : nullptr, nullptr);
    PDClearJobKey(key);
    return code;
}
