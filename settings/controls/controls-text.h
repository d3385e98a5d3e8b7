// PDVTextCtrl: the text field of the settings dialog, with a shortest and a
// longest valid text, shown in red while its text is too short, and value
// setters that send the text event only when asked.
#pragma once

#include <cstdint>

#include <wx/textctrl.h>

#include "settings/controls/controls-binding-interface.h"

class PDVTextCtrl : public wxTextCtrl, public PDVBindingImpl<PDVTextCtrl> {
public:
    static constexpr uint32_t kUnlimited = 0xFFFFFFFFu;

    PDVTextCtrl() = default;
    PDVTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);

    // Minimum = the smaller of length and the maximum.
    virtual void SetMinLength(uint32_t length);
    // The owner's text colour when known, else the current one.
    virtual wxColour GetNormalColour() const;
    // Text, kill-focus and Enter, in this order.
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;
    // Red while the text is shorter than the minimum, else colour.
    virtual wxColour ColourForText(const wxColour& colour) const;

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    bool SetForegroundColour(const wxColour& colour) override;
    // Maximum = the larger of length and the minimum; typing is limited to it.
    void SetMaxLength(unsigned long length) override;

    using wxTextCtrl::SetValue;
    // Sets the text without the text event; with notify, sends it.
    void SetValue(const wxString& text, bool notify);
    // False when text's length is outside the limits or text is the current
    // text; otherwise SetValue(text, notify) and true.
    bool ChangeValueChecked(const wxString& text, bool notify);
    bool IsLengthValid() const;

    void SetCompanion(wxWindow* companion) { companion_ = companion; }
    uint32_t GetMinLength() const { return minLength_; }
    uint32_t GetMaxLength() const { return maxLength_; }

private:
    wxColour normalColour_;
    wxColour requestedColour_;
    uint32_t minLength_ = 0;
    uint32_t maxLength_ = kUnlimited;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVTextCtrl);
};
