// PDVPasswordCtrl: a password entered twice, a password field, a caption
// and a confirmation field in a row or a column. It keeps the last accepted
// password and accepts a new one only when both fields agree and it is long
// enough; until then it colours the fields that are wrong.
//
// A password is held only in the fields and in the stored value: it is
// never logged, never put in a tooltip and never named to accessibility.
#pragma once

#include <functional>

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-text.h"

// Style bits of PDVPasswordCtrl::Create.
constexpr long PDV_PASSWORDCTRL_VERTICAL = 0x80000000L;
constexpr long PDV_PASSWORDCTRL_SHOWALWAYS = 0x40000000L;

// A field's text changed or was committed.
wxDECLARE_EVENT(wxEVT_PDVPASSWORDCTRL_CHANGED, wxCommandEvent);
// Sent after every commit; the binding connects to it.
wxDECLARE_EVENT(wxEVT_PDVPASSWORDCTRL_COMMITTED, wxCommandEvent);

class PDVPasswordCtrl;

// One of the two fields: a text control of the program's own, whose length
// limits (PDVTextCtrl::SetMinLength, SetMaxLength) are the field's.
class PDVPasswordCtrlField : public PDVTextCtrl {
public:
    PDVPasswordCtrlField(PDVPasswordCtrl* owner, bool confirmation);

    // Whether a text of length characters lies within the field's limits.
    using PDVTextCtrl::IsLengthValid;
    bool IsLengthValid(size_t length) const { return length >= GetMinLength() && length <= GetMaxLength(); }
    bool IsConfirmation() const { return confirmation_; }

private:
    void OnText(wxCommandEvent& event);
    void OnCommit(wxEvent& event);

    PDVPasswordCtrl* owner_;
    bool confirmation_;
};

// Bound to a text field of the record, its change event is the commit.
class PDVPasswordCtrl : public wxPanel, public PDVBindingImpl<PDVPasswordCtrl> {
public:
    PDVPasswordCtrl() = default;
    // The toolkit's Bind and the record's binding (PDVBinding::Bind).
    using wxPanel::Bind;
    using PDVBinding::Bind;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = "PDVPasswordCtrl", long style = 0);

    // The typed password when it is valid and long enough, else the stored
    // one.
    virtual wxString GetPassword() const;
    // Stores it and puts it into both fields without events.
    virtual void SetPassword(const wxString& password);
    // Calls handler after every commit.
    virtual void ConnectChanged(std::function<void(wxCommandEvent&)> handler);
    // The binding's handler after every commit, after those connected before.
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;

    // False when GetPassword already answers password.
    bool ChangePassword(const wxString& password);
    // Both fields exist, the first field's length lies within its limits,
    // and both texts are equal.
    bool IsValid() const;
    // -1 without the layout Create built; else 2 plus 1 (too short), 4
    // (mismatch), 8 (changed, or show always).
    int GetState() const;

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    void SetMinimumLength(int length) { minimumLength_ = length; }
    int GetMinimumLength() const { return minimumLength_; }
    // A window that follows the control's enabling and showing.
    void SetCompanion(wxWindow* companion) { companion_ = companion; }
    using PDVBinding::GetCompanion;
    wxStaticText* GetConfirmationLabel() const { return label_; }
    PDVPasswordCtrlField* GetPasswordField() const { return password_; }
    PDVPasswordCtrlField* GetConfirmationField() const { return confirmation_; }

private:
    friend class PDVPasswordCtrlField;

    bool HasChildren() const { return password_ && confirmation_ && label_; }
    void OnFieldChanged(bool commit);
    void SendCommand(wxEventType type);

    wxStaticText* label_ = nullptr;
    int minimumLength_ = 0;
    wxString stored_;
    wxColour normal_{255, 255, 255};
    PDVPasswordCtrlField* password_ = nullptr;
    PDVPasswordCtrlField* confirmation_ = nullptr;
    bool showAlways_ = false;
    bool vertical_ = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVPasswordCtrl);
};

// Creates "PDVPasswordCtrl" objects of the layout files, with the styles
// "PDV_PASSWORDCTRL_SHOWALWAYS" and "PDV_PASSWORDCTRL_VERTICAL".
class PDVPasswordCtrlXmlHandler : public wxXmlResourceHandler {
public:
    PDVPasswordCtrlXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "PDVPasswordCtrl"); }

private:
    wxDECLARE_DYNAMIC_CLASS(PDVPasswordCtrlXmlHandler);
};
