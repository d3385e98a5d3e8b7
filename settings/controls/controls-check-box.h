// PDVCheckBox: the check box of the settings panels for features with two
// values. It maps between the feature's value and the checked state, keeps
// its title label (a separate text of the panel) in its own enabled and
// shown state, and a click on that label toggles the box as a click on the
// box would.
#pragma once

#include <cstdint>

#include <wx/checkbox.h>

#include "record/record-descriptors.h"
#include "settings/controls/controls-binding-interface.h"

class PDVCheckBox : public wxCheckBox, public PDVBindingImpl<PDVCheckBox> {
public:
    PDVCheckBox() = default;

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    // Sets the state; with notify, sends the clicked event as a user's click.
    virtual void SetValueAndNotify(bool checked, bool notify);
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;
    // Checked for the value 1 only.
    virtual bool IsCheckedValue(uint32_t value, const PDLFeature* descriptor) const;
    // 1 when checked, 0 when not.
    virtual uint32_t ValueForCheckState(bool checked, const PDLFeature* descriptor) const;

    // The label becomes the companion, and its clicks toggle the box.
    void SetCompanionLabel(wxWindow* label);
    // A press, release or double click on the label.
    void OnLabelMouse(wxMouseEvent& event);

private:
    bool afterDoubleClick_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVCheckBox);
};
