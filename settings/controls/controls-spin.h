// PDVSpinCtrl: the numeric entry of the settings dialog, a right-aligned
// text field beside a small vertical up/down button, in one panel.
//
// It holds one integer in the record's unit (micrometres, percent, counts)
// and shows it divided by a display scale, so a length stored in
// micrometres reads in millimetres or inches. Typed text is read as a
// decimal fraction, scaled and clamped to the range on Return, keypad Enter
// or loss of focus; arrow and page keys, Ctrl+Home and Ctrl+End, the mouse
// wheel and the button step by a fraction of the scale. Every change the
// user makes is announced with wxEVT_SPINCTRL (a wxSpinEvent) carrying the
// new value.
//
// This toolkit's own spin button is a wide horizontal widget; the button
// here is drawn by the control itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/xrc/xmlres.h>

#include "settings/model/model-units.h"
#include "settings/controls/controls-binding-interface.h"
#include "settings/controls/controls-spin-faces.h"
#include "settings/controls/controls-text.h"

class PDVSpinCtrl;

// The up/down button: value, range and step sizes; a press in the upper
// half steps up, in the lower half down; the wheel steps too.
class PDVSpinCtrlButton : public wxControl {
public:
    PDVSpinCtrlButton(wxWindow* parent, PDVSpinCtrl* owner);

    int GetValue() const { return value_; }
    int GetMin() const { return minimum_; }
    int GetMax() const { return maximum_; }
    // Clamps value to the range and keeps it as the last value.
    void SetValue(int value);
    void SetRange(int minimum, int maximum);
    void SetSteps(int scale, int upDivisor, int downDivisor);

    // Moves by delta steps (see StepSpinValue) and lets the owner show and
    // announce the new value.
    void Step(int64_t delta);

    void OnMouseWheel(wxMouseEvent& event);

    // The toolkit's attributes of this kind of window, asked once: every
    // paint asks for them.
    wxVisualAttributes GetDefaultAttributes() const override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    // Draws the face (two native buttons with their arrows) for look.
    void DrawFace(wxDC& dc, const SpinFaceLook& look);
    // The faces shared with the page's other spin controls, or this
    // button's own outside a page.
    SpinFaceCache& Faces();

    PDVSpinCtrl* owner_;
    // The faces drawn, kept on surfaces: the native buttons are slow to
    // draw, the face changes only with its look, and a change often turns
    // a control off and on again.
    SpinFaceCache ownFaces_;
    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
    int scale_ = 1;
    int upDivisor_ = 1;
    int downDivisor_ = 1;
};

// The text field of a spin control: keys step or commit, the wheel steps.
class PDVSpinCtrlText : public PDVTextCtrl {
public:
    PDVSpinCtrlText(wxWindow* parent, PDVSpinCtrl* owner);
    void SetButton(PDVSpinCtrlButton* button) { button_ = button; }

protected:
    // A left-button press goes to the owning spin control first, so that a
    // handler of the whole control sees a press on its text; the text
    // takes it only when the owner leaves it.
    bool TryBefore(wxEvent& event) override;

private:
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnEnter(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    PDVSpinCtrl* owner_;
    PDVSpinCtrlButton* button_ = nullptr;
};

class PDVSpinCtrl : public wxPanel, public PDVBindingImpl<PDVSpinCtrl>, public UnitControl {
public:
    static constexpr int32_t kAutoDecimals = -1;

    PDVSpinCtrl() = default;
    ~PDVSpinCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name);

    virtual void SetValue(int value) { SetValue(value, false); }
    // The button takes value (clamped), the text shows it; a text that
    // stands for another value gives the button that one; with notify,
    // announces the final value. Nothing before creation.
    virtual void SetValue(int value, bool notify);
    // [min(a, b), max(a, b)]; the value is not clamped again.
    virtual void SetRange(int a, int b);
    // Stores the display parameters (a step divisor of 0 as 1, a scale of 0
    // as 1); the shown text is not refreshed. Returns the tag.
    virtual int SetDisplayParameters(int scale, int defaultValue, int upDivisor, int downDivisor, int minDecimals,
                                     int maxDecimals, int tag);
    virtual void GetDisplayParameters(int& scale, int& defaultValue, int& upDivisor, int& downDivisor,
                                      int& minDecimals, int& tag) const;
    // 0 before creation.
    virtual int GetValue() const;
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;

    // The measuring-unit switch (model-units.h).
    void SetUnit(uint32_t scale, const int32_t parameters[3], PrinterDriverState& app, int32_t unitTextId) override;
    void SetUnitLabel(PrinterDriverState& app, int32_t unitTextId) override;
    bool IsBeingDestroyed() const override { return IsBeingDeleted(); }
    // Remembered so the entry is dropped when the control goes.
    void SetUnitSwitch(PrinterDriverState* app) { unitSwitch_ = app; }

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;

    // Shows value in the text (without a text event) and returns the value
    // the shown text stands for.
    int ShowValue(int value);
    // The text becomes the value; announced only when it changed.
    void CommitText();
    // After a step: show the button's value and announce it.
    void SyncFromButton();
    void SendUpdated(int value);

    void SetCompanions(wxWindow* label, wxWindow* unitLabel);
    wxWindow* GetUnitLabel() const { return unitLabel_; }
    PDVSpinCtrlText* GetText() const { return text_; }
    PDVSpinCtrlButton* GetButton() const { return button_; }

protected:
    wxSize DoGetBestSize() const override;

private:
    wxWindow* unitLabel_ = nullptr;
    int defaultValue_ = 0;
    int upDivisor_ = 1;
    int downDivisor_ = 1;
    int minDecimals_ = 0;
    int maxDecimals_ = kAutoDecimals;
    int tag_ = 0;
    int scale_ = 1;
    PDVSpinCtrlText* text_ = nullptr;
    PDVSpinCtrlButton* button_ = nullptr;
    PrinterDriverState* unitSwitch_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVSpinCtrl);
};

// Makes "PDVSpinCtrl" objects of the layouts.
class PDVSpinCtrlXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(PDVSpinCtrlXmlHandler);
};
