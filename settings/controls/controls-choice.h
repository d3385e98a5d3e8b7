// PDVChoice: the drop-down choice of the settings panels.
//
// Beyond a plain choice it keeps with every item its value, key and
// description; fills itself from a feature's descriptor with item texts that
// follow the user-interface language; can make single values unavailable
// (they stay in their place, marked, and a selection of one is undone by
// the binder), remove single values and put them back at their sorted
// place; ignores enable and disable news in manual mode; keeps its title
// label in its own enabled and shown state; and selects without sending an
// event unless asked.
//
// This toolkit's choice can neither grey an item nor show an item's help
// text: an unavailable item is marked in its text, and the selected item's
// description is the choice's tool tip.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/choice.h>

#include "record/record-descriptors.h"
#include "settings/controls/controls-binding-interface.h"

// What an item of a PDVChoice carries.
class PDVChoiceItemData : public wxClientData {
public:
    enum KeyKind : uint8_t { kNoKey = 0, kDataKey = 1, kTextKey = 2 };

    std::string key;          // PPD option or paper name; empty unless given
    const void* data = nullptr;  // a record of the owner's, not owned
    int value = 0;            // the value the item stands for
    wxString description;     // help text; empty unless given
    uint8_t keyKind = kNoKey;
    wxString text;            // the item's text without the unavailable mark

    virtual PDVChoiceItemData* Clone() const { return new PDVChoiceItemData(*this); }
};

// Item data with a key text (kind 2) or without (kind 0).
PDVChoiceItemData* CreatePDVChoiceItemData(int value, const char* key, const wxString* description);
// Item data with a data pointer (kind 1).
PDVChoiceItemData* CreatePDVChoiceItemData(int value, const void* data, const wxString* description);

// The value whose item text a text callback keeps up to date.
class IndexCallbackData : public PDVCallbackData {
public:
    explicit IndexCallbackData(int value) : index(value) {}
    PDVCallbackData* Clone() const override { return new IndexCallbackData(index); }
    int index;
};

// How an unavailable item reads.
wxString UnavailableItemText(const wxString& text);

// Sets item index of container to text unless it reads so already; the
// selected item shows the new text at once. Nothing without a container.
void SetItemStringIfChanged(wxItemContainer* container, int index, const wxString& text);

class PDVChoice : public wxChoice, public PDVBindingImpl<PDVChoice> {
public:
    PDVChoice() = default;
    ~PDVChoice() override;

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    bool SetFont(const wxFont& font) override;
    void SetSelection(int index) override;
    // The toolkit counts a choice's items by walking its whole list on
    // every call, and every item lookup checks its index against that
    // count: the listeners' loops over the paper lists grew quadratic. The
    // client-data array beside the list holds one entry per item, so its
    // size is the count.
    unsigned int GetCount() const override { return static_cast<unsigned int>(m_clientData.GetCount()); }

    virtual void SelectItem(int index, bool notify);
    virtual int FindItemByValue(int value) const;
    virtual int FindItemByKey(const char* text) const;
    virtual void BeforeClearItems() {}
    virtual void AfterClearItems() {}
    void ConnectChanged(BindingEventFunction handler, PDVCallbackData* data, wxEvtHandler* sink) override;
    virtual void SetCompanion(wxWindow* label, PrinterDriverApp* app, uint32_t titleTextId);
    virtual bool BeginFill(bool clear);
    virtual int FillItems(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current);
    virtual bool EndFill(int index, bool eventsWereEnabled);

    void FillFromFeature(const PDLFeature& descriptor, PrinterDriverApp* app, uint32_t current);
    void FillFromFeatureByKey(const PDLFeature& descriptor, PrinterDriverApp* app, const char* text);

    // Adds text with data (taken over) at the end or before index; returns
    // the new item's index.
    int AppendItem(const wxString& text, PDVChoiceItemData* data);
    int InsertItem(const wxString& text, int index, PDVChoiceItemData* data);

    int GetItemValue(int index) const;
    const void* GetItemData(int index) const;
    std::string GetItemKey(int index) const;
    wxString GetItemDescription(int index) const;
    PDVChoiceItemData* ItemData(int index) const;

    // A value that keep names stays as it is (disabled, removed): the
    // notification pass in progress takes it away again, and an item
    // changed twice makes the toolkit measure the choice again.
    using KeepValue = std::function<bool(int value)>;

    bool DisableValue(int value);
    bool EnableValue(int value);
    void EnableAllValues(const KeepValue& keepDisabled = nullptr);
    bool IsValueDisabled(int value) const;

    bool RemoveValue(int value, int index = -1);
    bool RestoreValue(int value);
    void RestoreAllValues(const KeepValue& keepRemoved = nullptr);
    bool IsValueRemoved(int value) const { return removed_.count(value) != 0; }

    void SetManualState(bool manual, bool enable);
    bool IsManual() const { return manual_; }

    // Text-callback handler: the new text of the item of the data's value.
    void OnItemText(const wxString& text, PDVCallbackData* data);

    // The selected item's description as tool tip.
    void UpdateChoiceToolTip();

protected:
    wxSize DoGetBestSize() const override;
    void DoClear() override;

    // Registers the text of id for item value (again: with the new id) and
    // returns it; with deliverNow the item shows it at once.
    wxString RegisterItemText(PrinterDriverApp& app, int value, uint32_t textId, bool deliverNow = false);

private:
    struct RemovedItem {
        wxString text;
        std::unique_ptr<PDVChoiceItemData> data;
    };

    // Shows item index's text, marked when its value is unavailable.
    void ShowItemText(int index);
    // Runs change with the selection kept on the same value.
    template <class F>
    void KeepingSelection(F change);
    void OnOwnSelection(wxCommandEvent& event);

    std::map<int, RemovedItem> removed_;
    std::vector<int> disabled_;
    bool manual_ = false;
    mutable int bestHeight_ = -1;  // the toolkit's height, measured on first need
    std::deque<IndexCallbackData> itemTexts_;  // stable addresses for the text registrations

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVChoice);
    wxDECLARE_EVENT_TABLE();
};
