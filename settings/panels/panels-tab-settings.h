// The tab settings page: the two tab sets (tray, sheet, number of tabs,
// tab geometry, font and text position) and the shared tab image shift,
// each set on a notebook page beside two live pictures of it (the tab
// sheet's layout and one tab's text) and the choices of the tab and the
// page-specific tab set whose text the text picture shows.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "record/record-groups.h"
#include "settings/panels/panels-base.h"
#include "settings/preview/preview-drawn-picture.h"

class PDVChoice;
class PDVNotebook;
class PDVSpinCtrl;
class wxMouseEvent;
class wxPaintEvent;

class TabSettingsPanel : public Base4Panels {
public:
    TabSettingsPanel() = default;

    const wxString& GetPrefix() const override;
    void BindControls(PrinterDriverApp& app) override;
    // The base's work, then the tab sets' choices, sample texts and
    // pictures read the record again.
    void OnShowPanel() override;
    void RefreshControls() override;
    // Made in idle time and still hidden and unbound: its labels and
    // notebook pages take the texts of the language, the notebook pages fit
    // them and the page is laid out at the size it is shown at, so that its
    // first showing only binds.
    void PrepareWhileHidden() override;

    // What one tab set's part of the page holds (not owned: the windows
    // belong to the page's layout). Index = the set's tab kind.
    struct TabSetWindows {
        PDVSpinCtrl* heightSpin = nullptr;
        PDVSpinCtrl* countSpin = nullptr;
        PDVChoice* tabChoice = nullptr;      // the tab whose text is shown
        PDVChoice* setChoice = nullptr;      // the page-specific tab set it comes from
        uint32_t currentTab = 0;             // from 1; 0 = none
        wxString sampleText;                 // what the text picture shows
        wxWindow* layoutPreview = nullptr;
        wxWindow* textPreview = nullptr;
        DrawnPicture layoutDrawn;            // the two pictures as last drawn
        DrawnPicture textDrawn;
        std::vector<const void*> repaintFields;
    };
    const TabSetWindows& TabSet(unsigned kind) const { return sets_[kind]; }

    // Limits the set's height control to what fits between the spaces;
    // a height outside the new limits is clamped in the record.
    void UpdateTabHeightRange(unsigned kind);
    // The set's two choices (contents and selections), and its sample text.
    void RefillTabChoices(unsigned kind, uint32_t tabCount, uint32_t currentTab);
    void UpdateSampleText(unsigned kind);
    void RefreshTabSets();

private:
    template <class S>
    void BindTabSet(PrinterDriverApp& app);
    // The captions of set S's controls in the language, as binding gives them.
    template <class S>
    void PretranslateTabSet(const PrinterDriverApp& app);
    template <class S>
    PDVChoice* FindAndBindTabFontChoice(PrinterDriverApp& app);
    template <class S>
    void UpdateTabHeightRangeOf();
    template <class S>
    void ChangeTabPageSize();
    void BindTabPreviews();
    void RepaintTabSet(unsigned kind);
    // Paints the picture that event is for with draw(set, dc, window, app,
    // kind), the set's group as a value, when it is one of a set's.
    template <class Draw>
    void PaintTabSetPicture(wxPaintEvent& event, Draw&& draw);
    // The set whose window this is (or contains it), or kPDTabSetCount.
    unsigned TabSetOf(const wxObject* window) const;

    static void OnTabPageSizeChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    static void OnTabGeometryChanged(wxEvtHandler* receiver, wxEvent& event, PDVCallbackData* data);
    void OnCurrentTabOrSetChanged(wxCommandEvent& event);
    void PaintLayoutPreview(wxPaintEvent& event);
    void PaintTextPreview(wxPaintEvent& event);
    void OnLayoutPreviewClick(wxMouseEvent& event);
    void OnLayoutPreviewMotion(wxMouseEvent& event);

    TabSetWindows sets_[kPDTabSetCount];
    PDVNotebook* notebook_ = nullptr;
    bool bound_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TabSettingsPanel);
};
