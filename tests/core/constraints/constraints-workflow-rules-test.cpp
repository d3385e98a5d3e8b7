// The job's security, numbering and image-shift switches, and the rules
// of the page-specific trays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constraints-cases.h"
#include "record/record-page-lists.h"

namespace {

using constraints_test::ChangeNames;
using constraints_test::RunSetCases;

// Writes the fields directly instead of through ConstrainedSet, so the setup triggers no rule and
// the call under test meets exactly these texts.
void SetPasswords(PDCoreData& r, const char* wait, const char* account, const char* user) {
    r.WaitModePassword.Set(wait);
    r.AccountTrackPassword.Set(account);
    r.UserAuthentificationPassword.Set(user);
}

// Each case gives a name, a setup of the record, one engine call, checks on the result and the
// expected names of the changed fields. The origin comes first in that list, and a field that
// already had its target value is left out.
TEST(WorkflowRules, SecurityNumberingAndImageShift) {
    RunSetCases({
        {"enhanced security empties two of the three passwords",
         [](PDCoreData& r) { SetPasswords(r, "w", "a", "u"); },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDEnhancedSecurity>(r, ePDLEnhancedSecurity_On, &c, nullptr);
         },
         [](const PDCoreData& r) {
             EXPECT_STREQ(r.WaitModePassword.text, "");
             EXPECT_STREQ(r.AccountTrackPassword.text, "a");
             EXPECT_STREQ(r.UserAuthentificationPassword.text, "");
         },
         {"EnhancedSecurity", "WaitModePassword", "UserAuthentificationPassword"}},
        {"plain security refills only the empty password",
         [](PDCoreData& r) { SetPasswords(r, "", "a", "u"); },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDEnhancedSecurity>(r, ePDLEnhancedSecurity_Off, &c, nullptr);
         },
         [](const PDCoreData& r) {
             // A feature may have no default text. The null pointer is then turned into an empty
             // string, because EXPECT_STREQ treats null and "" as different.
             const char* fallback = tCDWaitModePassword::Descriptor().defaultText;
             EXPECT_STREQ(r.WaitModePassword.text, fallback ? fallback : "");
             EXPECT_STREQ(r.AccountTrackPassword.text, "a");
             EXPECT_STREQ(r.UserAuthentificationPassword.text, "u");
         },
         {"EnhancedSecurity", "WaitModePassword"}},
        {"page numbering off resets only the start page that is not 1",
         [](PDCoreData& r) {
             r.PageNumberingMode.Set(ePDLPageNumberingMode_AllPages);
             r.PageNumberingStartPage.Set(5);
             // Already at its reset value of 1, so switching the mode off has nothing to write
             // here, and only the start page, going from 5 to 1, is listed.
             r.PageNumberingStartingNumber.Set(1);
         },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDPageNumberingMode>(r, ePDLPageNumberingMode_Off, &c, nullptr);
         },
         [](const PDCoreData& r) { EXPECT_EQ(r.PageNumberingStartPage.Get(), 1); },
         {"PageNumberingMode", "PageNumberingStartPage"}},
        {"page numbering on keeps both numbers",
         [](PDCoreData& r) {
             // Both numbers differ from 1, so a reset that ran for the wrong mode would be seen.
             r.PageNumberingStartPage.Set(5);
             r.PageNumberingStartingNumber.Set(7);
         },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDPageNumberingMode>(r, ePDLPageNumberingMode_NotFrontCover, &c, nullptr);
         },
         [](const PDCoreData& r) {
             EXPECT_EQ(r.PageNumberingStartPage.Get(), 5);
             EXPECT_EQ(r.PageNumberingStartingNumber.Get(), 7);
         },
         {"PageNumberingMode"}},
        {"set numbering off resets the starting number",
         [](PDCoreData& r) { r.SetNumberingStartingNumber.Set(9); },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDSetNumberingMode>(r, ePDLSetNumberingMode_Off, &c, nullptr);
         },
         [](const PDCoreData& r) { EXPECT_EQ(r.SetNumberingStartingNumber.Get(), 1); },
         {"SetNumberingMode", "SetNumberingStartingNumber"}},
        {"image shift off with nothing shifted records only itself", [](PDCoreData&) {},
         [](PDCoreData& r, ConstrainedChanges& c) {
             // The shifts still have their default values here. The exact list shows that the
             // origin is recorded while a shift with nothing to undo is not.
             ConstrainedSet<tCDImageShiftType>(r, ePDLImageShiftType_Off, &c, nullptr);
         },
         [](const PDCoreData&) {}, {"ImageShiftType"}},
        {"image shift off returns every shift to 0",
         [](PDCoreData& r) {
             r.ImageShiftType.Set(ePDLImageShiftType_DriverSettings);
             // A negative shift counts as shifted too. Just two of the distances are set, so just
             // these two are expected in the list, together with the front/back switch.
             r.HorizontalShift.Set(-1);
             r.VerticalShiftBack.Set(300);
             r.ShiftFrontBack.Set(ePDLShiftFrontBack_True);
         },
         [](PDCoreData& r, ConstrainedChanges& c) {
             ConstrainedSet<tCDImageShiftType>(r, ePDLImageShiftType_Off, &c, nullptr);
         },
         [](const PDCoreData& r) {
             EXPECT_EQ(r.HorizontalShift.Get(), 0);
             EXPECT_EQ(r.VerticalShiftBack.Get(), 0);
             EXPECT_EQ(r.ShiftFrontBack.Get(), ePDLShiftFrontBack_False);
         },
         {"ImageShiftType", "HorizontalShift", "VerticalShiftBack", "ShiftFrontBack"}},
    });
}

// The record with one page-specific tray entry written straight in, and
// that list set again through its own setter.
struct Entry {
    // The defaults follow the body of the job and leave the source automatic, so a test sets only
    // the properties it is about.
    uint8_t printType = ePDLPPSPrintType_SameAsBody;
    uint8_t source = ePDLPPSSource_Auto;
    uint8_t punch = ePDLPPSPunch_SameAsBody;
    uint8_t staple = ePDLPPSStaple_SameAsBody;
};

// Takes the entries through the form the setter accepts: they become a PDTraysList, the list is
// encoded into a block, and the block goes to ConstrainedSet. Tests can thus describe plain
// entries while the engine itself changes the record and fills the change list.
void SetTrays(PDCoreData& r, const std::vector<Entry>& entries, ConstrainedChanges& changes) {
    PDTraysList list;
    for (const Entry& e : entries) {
        PDTraysEntry entry;
        entry.Data.PrintType = e.printType;
        entry.Data.Source = e.source;
        entry.Data.Punch = e.punch;
        entry.Data.Staple = e.staple;
        entry.Pages.push_back(PDPageRange(2, 3));
        list.push_back(entry);
    }
    std::vector<unsigned char> block(sizeof(tCDPageSpecificTrays));
    PDEncodeFromList(list, block.data(), static_cast<unsigned long>(block.size()), nullptr);
    ConstrainedSet<tCDPageSpecificTrays>(r, block.data(), &changes, nullptr);
}

TEST(WorkflowRules, PageSpecificTrays) {
    struct FoldCase {
        const char* what;
        Entry entry;
        uint8_t fold;
        uint8_t expected;
    };
    const Entry plain;
    // Differs from the plain entry in the source alone, so a different outcome for the same fold
    // comes from the inserter tray. The multi letter fold is that case: the plain entry keeps it
    // and this one drops it.
    Entry fromInserter;
    fromInserter.source = ePDLPPSSource_PITray1;
    const FoldCase folds[] = {
        {"a plain entry drops a center fold", plain, ePDLFold_CenterFold, ePDLFold_None},
        {"a plain entry drops a letter fold", plain, ePDLFold_LetterFold, ePDLFold_None},
        {"a plain entry drops a gate fold", plain, ePDLFold_GateFold, ePDLFold_None},
        {"a plain entry keeps ZFold1", plain, ePDLFold_ZFold1, ePDLFold_ZFold1},
        {"a plain entry keeps a multi letter fold", plain, ePDLFold_MultiLetterFold, ePDLFold_MultiLetterFold},
        {"a plain entry keeps a multi center fold", plain, ePDLFold_MultiCenterFold, ePDLFold_MultiCenterFold},
        {"an inserter entry keeps ZFold1", fromInserter, ePDLFold_ZFold1, ePDLFold_ZFold1},
        {"an inserter entry keeps a multi center fold", fromInserter, ePDLFold_MultiCenterFold,
         ePDLFold_MultiCenterFold},
        {"an inserter entry drops a multi letter fold", fromInserter, ePDLFold_MultiLetterFold, ePDLFold_None},
    };
    for (const FoldCase& c : folds) {
        PDCoreData r = Defaults();
        r.Fold.Set(c.fold);
        r.Stitch.Set(ePDLStitch_True);
        ConstrainedChanges changes;
        SetTrays(r, {c.entry}, changes);
        EXPECT_EQ(r.Fold.Get(), c.expected) << c.what;
    }

    // No entry: only the field itself.
    {
        PDCoreData r = Defaults();
        // A center fold and group collation are both values that a list with a plain or inserter
        // entry takes away. Setting them and comparing the whole change list shows that an empty
        // list runs none of those rules.
        r.Fold.Set(ePDLFold_CenterFold);
        r.Collate.Set(ePDLCollate_Group);
        ConstrainedChanges changes;
        SetTrays(r, {}, changes);
        EXPECT_EQ(ChangeNames(r, changes), std::vector<std::string>{"PageSpecificTrays"});
    }
    // Group collation goes; N-to-1 goes with an inserter entry.
    {
        PDCoreData r = Defaults();
        // Both fields start in the state the rules remove; a field already at Sort or False would
        // pass without any rule having run.
        r.Collate.Set(ePDLCollate_Group);
        r.Nto1.Set(ePDLNto1_True);
        ConstrainedChanges changes;
        SetTrays(r, {fromInserter}, changes);
        EXPECT_EQ(r.Collate.Get(), ePDLCollate_Sort);
        EXPECT_EQ(r.Nto1.Get(), ePDLNto1_False);
    }
    // The job punches as the entry does.
    {
        PDCoreData r = Defaults();
        r.Punch.Set(ePDLPunch_2holes);
        Entry fourHoles;
        fourHoles.punch = ePDLPPSPunch_4holes;
        ConstrainedChanges changes;
        SetTrays(r, {fourHoles}, changes);
        EXPECT_EQ(r.Punch.Get(), ePDLPunch_4holes);
    }
    // A blank sheet before the first page from an inserter tray drops both
    // front covers.
    {
        PDCoreData r = Defaults();
        r.FrontCoverTray.Set(ePDLFrontCoverTray_Tray2);
        r.PIFrontCoverTray.Set(ePDLPIFrontCoverTray_PITray2);
        // Keeps the PITray1 source and changes only the print type, since the case is about a
        // blank sheet that also comes from an inserter tray.
        Entry blank = fromInserter;
        blank.printType = ePDLPPSPrintType_InsertBlankBeforeFstPage;
        ConstrainedChanges changes;
        SetTrays(r, {blank}, changes);
        EXPECT_EQ(r.FrontCoverTray.Get(), ePDLFrontCoverTray_None);
        EXPECT_EQ(r.PIFrontCoverTray.Get(), ePDLPIFrontCoverTray_None);
    }
    // A stapled entry ends face-up output and perfect binding.
    {
        PDCoreData r = Defaults();
        r.FaceUp.Set(ePDLFaceUp_True);
        r.PerfectBindMode.Set(ePDLPerfectBindMode_Blank);
        Entry stapled;
        stapled.staple = ePDLPPSStaple_2Staple;
        ConstrainedChanges changes;
        SetTrays(r, {stapled}, changes);
        EXPECT_EQ(r.FaceUp.Get(), ePDLFaceUp_False);
        EXPECT_EQ(r.PerfectBindMode.Get(), ePDLPerfectBindMode_None);
    }
}

// Both setters start from equal records and get the same value, so a difference between the change
// lists comes from the field alone. The height must record only itself. For the width only the
// first entry, the origin, is compared, so what the page checks add after it is left open.
TEST(WorkflowRules, CustomTargetWidthRunsThePageChecksButTheHeightDoesNot) {
    PDCoreData r = Defaults();
    r.TargetPaperSize.Set(ePDLTargetPaperSize_Custom);
    r.FullBleed.Set(ePDLFullBleed_True);
    // Copied before either call, or the height would be set on a record that the width had already
    // changed.
    PDCoreData byHeight = r;
    ConstrainedChanges width, height;
    ConstrainedSet<tCDCustomTargetPaperSizeWidth>(r, 100000, &width, nullptr);
    ConstrainedSet<tCDCustomTargetPaperSizeHeight>(byHeight, 100000, &height, nullptr);
    EXPECT_EQ(ChangeNames(byHeight, height), std::vector<std::string>{"CustomTargetPaperSizeHeight"});
    EXPECT_EQ(ChangeNames(r, width).front(), "CustomTargetPaperSizeWidth");
}

}  // namespace
