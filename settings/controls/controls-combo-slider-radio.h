// The smaller bindable controls: a combo box that remembers its last
// selected item, a slider over the values of a feature with a label that
// shows the current value's text, a radio button that stands for one value,
// and the panel that groups a feature's radio buttons.
#pragma once

#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

#include "record/record-descriptors.h"
#include "settings/ui/ui-window-utils.h"
#include "settings/controls/controls-binding-interface.h"

class PDVComboBox : public wxComboBox, public PDVBindingImpl<PDVComboBox> {
public:
    PDVComboBox();

    // Selects index (-1 empties the text); with notify, sends the selection.
    virtual void SelectItem(int index, bool notify);
    virtual void SetTextSelection(long from, long to, bool notify);
    // Selects the last item whose string client data is text; else sets the
    // text unless nothing is selected and it reads so already.
    virtual void SetValueChecked(const wxString& text, bool notify);
    virtual void SetLabelText(const wxString& text, bool notify);
    virtual int GetLastSelection() const { return lastSelection_; }
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetCompanion(wxWindow* companion) { companion_ = companion; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void Send(wxEventType type);

    int lastSelection_ = -1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVComboBox);
};

class PDVSlider : public wxSlider, public PDVBindingImpl<PDVSlider> {
public:
    PDVSlider() = default;

    using wxSlider::SetValue;
    // Sets the position; with notify, sends the scroll-changed event.
    virtual void SetValue(int value, bool notify);
    // The nine scroll events, in order.
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;
    // Range 0 to count - 1, the value (or the default when out of range),
    // line and page size 1.
    void FillFromFeature(int value, const PDLFeature& descriptor);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetCompanions(wxWindow* label, wxWindow* valueLabel);
    wxWindow* GetValueLabel() const { return valueLabel_; }
    int bound = 0;

private:
    wxWindow* valueLabel_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVSlider);
};

// What OnSliderValueText needs.
class SliderTextData : public PDVCallbackData {
public:
    SliderTextData(PrinterDriverApp* owner, const PDLFeature* feature) : app(owner), descriptor(feature) {}
    PDVCallbackData* Clone() const override { return new SliderTextData(*this); }
    PrinterDriverApp* app;
    const PDLFeature* descriptor;
};

// Field listener: on a change, the value label shows the text of the value
// at the slider's position.
void OnSliderValueText(void* target, PDVCallbackData* data, uint32_t bits, uint32_t value);

class PDVRadioButton : public wxRadioButton, public PDVBindingImpl<PDVRadioButton> {
public:
    PDVRadioButton() = default;
    PDVRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, long style = 0);

    virtual void SetValueData(intptr_t data) { SetClientData(reinterpret_cast<void*>(data)); }
    virtual intptr_t GetValueData() const { return reinterpret_cast<intptr_t>(GetClientData()); }
    using wxRadioButton::SetValue;
    virtual void SetValue(bool state, bool notify);
    void SetCompanion(wxWindow* label) { companion_ = label; }
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVRadioButton);
};

class PDVRadioPanel : public wxPanel, public RadioButtonOwner {
public:
    PDVRadioPanel() = default;

    virtual wxWindow* GetCompanion() const { return companion_; }
    void SetCompanion(wxWindow* companion) { companion_ = companion; }
    bool Show(bool show = true) override;
    // Whether button is one of the panel's radio buttons: a window item of
    // its sizer, or the only window of a nested sizer item.
    bool ContainsButton(const wxWindow* button) const override;
    // Connects handler (a copy of data for each) to every radio button.
    void ConnectButtons(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink);

private:
    template <class F>
    void ForEachButton(F f) const;

    wxWindow* companion_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVRadioPanel);
};
