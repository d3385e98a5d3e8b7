// TitledList: a list whose column titles and new-row text the registry of
// texts keeps translated. The bound list control implements it, so the
// registry retitles lists without knowing the control.
#pragma once

#include <wx/string.h>

class wxWindow;

class TitledList {
public:
    // The list's window, whose going ends its registered texts.
    virtual wxWindow* ListWindow() = 0;
    // Appends a column; its index.
    virtual int AppendColumn(const wxString& title, int alignment, int width) = 0;
    virtual int GetColumnCount() const = 0;
    virtual void SetColumnTitle(int column, const wxString& title) = 0;
    virtual void AutoSizeColumns() = 0;
    // The new-row line's mode and its hint text.
    virtual void SetNewRowMode(int mode, const wxString& text) = 0;
    virtual void SetNewRowText(const wxString& text) = 0;

protected:
    ~TitledList() = default;
};
