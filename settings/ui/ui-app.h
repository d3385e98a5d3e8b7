// The application object as the windows below the program see it.
//
// PrinterDriverApp is the wxWidgets half of the application's state: the
// printer it edits for, the registry of texts that a language switch
// retranslates, and the watch over the windows that listen to the settings
// or switch units. What it decides lives in PrinterDriverState
// (model-state.h), which it derives from. The program itself (command line,
// connection to the print dialog, the main dialog's run, shutdown) derives
// from it on the top floor (app/app-startup.h); controls and panels reach
// the application only through this class.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <wx/app.h>
#include <wx/window.h>

#include "settings/model/model-config-file.h"
#include "settings/model/model-state.h"
#include "settings/model/model-callback-data.h"

class wxDialog;

// A handler of a registered text: (text, data).
using TextFunction = void (*)(void* target, const wxString& text, PDVCallbackData* data);

// Who receives a text: a plain handler and a handler calling a member of the
// target (either may be null; the plain one runs first), and its data. A
// window as target is also kept as window: its registration ends with it.
struct TextCallback {
    TextCallback() = default;
    TextCallback(void* to, TextFunction plain, TextFunction ofTarget, const PDVCallbackData* with)
        : target(to), function(plain), member(ofTarget), data(with) {}
    TextCallback(wxWindow* to, TextFunction plain, TextFunction ofTarget, const PDVCallbackData* with)
        : target(to), function(plain), member(ofTarget), data(with), window(to) {}

    void* target = nullptr;
    TextFunction function = nullptr;
    TextFunction member = nullptr;
    const PDVCallbackData* data = nullptr;
    wxWindow* window = nullptr;
};

// One registered text.
struct TranslationEntry {
    enum Kind : int32_t { kLabel = 0, kCallback = 1, kColumnTitle = 2, kNewRowText = 3 };
    int32_t kind = kLabel;
    wxWindow* window = nullptr;  // null for a callback
    int32_t index = -1;          // column of a column title
    TextCallback callback;
    std::shared_ptr<PDVCallbackData> data;  // the application's clone of callback.data
    int32_t textId = -1;
};

// True when entries[at] is a column title followed by another title of the
// same list: a language switch sizes the list's columns once, after the
// last of its titles, as sizing after each title ends the same.
bool MoreColumnTitlesFollow(const std::vector<TranslationEntry>& entries, std::size_t at);

class TitledList;

class PrinterDriverApp : public wxApp, public PrinterDriverState {
public:
    PrinterDriverApp();
    ~PrinterDriverApp() override;

    // Stores the printer's identity, loads the installed units and applies
    // them to the record.
    void SetPrinter(const wxString& name, const wxString* host, const wxString* further);

    // The program's main dialog, null while there is none (and always
    // without a program around the application).
    virtual wxDialog* GetMainDialog() const { return nullptr; }

    // ---- Registered texts (ui-translations.cpp) ---------------------------

    // Sets window's label to the text of id and retranslates it on every
    // language switch. Returns window.
    wxWindow* RegisterLabel(wxWindow* window, int32_t textId);
    // Sets window's label to a text of its own (one the printer gave, say)
    // and ends its registration, so a language switch leaves the text.
    void SetOwnLabel(wxWindow* window, const wxString& text);
    // Registers callback for text id; delivers the text at once when
    // deliverNow. Returns the text (empty for a callback without a handler).
    wxString RegisterTextCallback(const TextCallback& callback, bool deliverNow, int32_t textId);
    // Appends a column titled with the text (as wide as its title) and keeps
    // its title translated; the column's index, -1 without a list.
    int RegisterListCtrlColumn(TitledList* list, int32_t textId, int alignment);
    // Sets the list's new-row line with the text as its hint, kept
    // translated.
    void RegisterListCtrlText(TitledList* list, int32_t textId, int newRowMode);
    // The common registration step: one entry per target, the latest text id
    // winning.
    void AddTranslation(const TranslationEntry& entry);
    void OnTranslatedWindowDestroy(wxWindowDestroyEvent& event);
    // A registered length control's window goes: its entries go with it.
    void OnUnitControlDestroy(wxWindowDestroyEvent& event);
    // A listener's window goes: its listeners with it.
    void OnListenerTargetDestroy(wxWindowDestroyEvent& event);
    std::size_t TranslationCount() const { return translations_.size(); }

protected:
    bool IsTargetGoing(void* target) const override;
    void FreezeTopWindow() override;
    void ThawTopWindow() override;
    // Freezes the top window until the switch ends.
    void BeginLanguageSwitch() override;
    void RetranslateRegistered() override;
    void EndLanguageSwitch() override;
    void WatchUnitControl(UnitControl* control) override;
    void WatchListenerTarget(void* target) override;

private:
    static bool IsValid(const TranslationEntry& entry);
    void WatchDestruction(wxWindow* window);

    SnmpPrinterQueries printerQueries_{&SnmpReadCommunity};
    std::vector<TranslationEntry> translations_;
    std::set<const wxWindow*> translatedWindows_;  // watched for their destruction
    std::set<const wxWindow*> listenerWindows_;  // watched for their destruction
};
