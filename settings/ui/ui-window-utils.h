// Small window operations every window of the settings application uses:
// finding XRC controls by name and class, enabling, relabelling, showing a
// sizer's items, relayout after a visibility change, fonts, focus, menu help
// texts, painting a preview picture into a window and copying a picture to
// the clipboard.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>

class wxClassInfo;
class wxMenu;
class wxPaintEvent;
class wxSizer;
class wxWindow;
struct PDCoreData;

// A control that shows the values of one feature as radio buttons of its
// own: it says which buttons are its, so that a listener bound to the
// control also answers for each of its buttons.
class RadioButtonOwner {
public:
    virtual bool ContainsButton(const wxWindow* button) const = 0;

protected:
    ~RadioButtonOwner() = default;
};

// A preview picture of the printed result for record, drawn for an area of
// the given size (renderers of a fixed-size picture ignore the area).
using PreviewRenderFn = wxImage (*)(const PDCoreData& record, const wxSize& area);

// The window called name at or below parent: parent itself when its name
// matches (and, with classInfo, it is of that class); without classInfo the
// wxWidgets name search below parent; with classInfo the first match of name
// and class in a depth-first walk of the children in order. Null without
// parent or match. A miss below a parent goes to the debug log (standard
// error, never a window), its record holding the name under
// kMissingWindowLogKey and the parent's address under
// kMissingWindowParentLogKey: a name a layout lost binds nothing, and the
// log says which.
wxWindow* FindChildWindow(const wxString& name, wxWindow* parent, const wxClassInfo* classInfo = nullptr);

// The same for a window a layout may leave out (a control's caption): a miss
// is logged nowhere.
wxWindow* FindOptionalChildWindow(const wxString& name, wxWindow* parent,
                                  const wxClassInfo* classInfo = nullptr);

constexpr char kMissingWindowLogKey[] = "tavel.missing_window";
constexpr char kMissingWindowParentLogKey[] = "tavel.missing_window_parent";

// Whether window is control, or one of control's radio buttons when control
// is a RadioButtonOwner.
bool MatchesControl(const wxWindow* window, const wxWindow* control);

// Whether window is ancestor or lies below it.
bool IsDescendantOf(const wxWindow* ancestor, const wxWindow* window);

// Lays out window and, when it sits in a sizer, that sizer and the sizer's
// window, so a control shown or hidden takes or gives back its room.
// Returns whether window sits in a sizer.
bool RelayoutWindow(wxWindow* window);

// Makes every notebook page at or below window at least as large as its
// sizer's minimum and lays it out: texts given to its controls may need
// more room than the page had, and the toolkit would otherwise place the
// page's old layout once, squeezing them below their minimum size.
void FitNotebookPages(wxWindow* window);

// Enables or disables window. Returns false, doing nothing, without a window
// or when it is already in that state.
bool SetWindowEnabled(wxWindow* window, bool enable);

// Sets window's label to text. Returns false, doing nothing, without a
// window or when the label is already text.
bool SetLabelIfChanged(wxWindow* window, const wxString& text);

// Shows or hides every item of sizer (and the box of a wxStaticBoxSizer)
// whose shown state differs; then, when something changed or force is set,
// lays out the sizer's window, or the sizer itself when it has none.
void ShowSizerItems(wxSizer* sizer, bool show, bool force);

// The window's font scaled to percent of its pixel size, or made bold,
// italic or underlined (or not). Nothing for a window without a valid font.
void ScaleWindowFont(wxWindow* window, int percent);
void SetWindowFontBold(wxWindow* window, bool bold);
void SetWindowFontItalic(wxWindow* window, bool italic);
void SetWindowFontUnderlined(wxWindow* window, bool underlined);

// window's position in the client coordinates of other; (0, 0) without both
// windows or when window has no parent.
wxPoint GetPositionRelativeTo(const wxWindow* window, const wxWindow* other);

// Takes the keyboard focus away from control and sends it a kill-focus
// event, so a text field commits its text before its panel is hidden.
void ReleaseControlKeyboardFocus(wxWindow* control);

// Keeps window in the same stacking group as source. A dialog made with
// source's window as its parent is already kept above it by the desktop
// (GTK's transient-for), so there is nothing more to do here.
void CopyWindowGroup(wxWindow* window, const wxWindow* source);

// Gives the item at index (from 0) of menu the UTF-8 help text (null or
// empty: none), which the menu shows while the item is highlighted.
void SetMenuItemHelpText(wxMenu* menu, std::size_t index, const char* text);

// Whether a sorts below b (case-sensitive).
bool IsStringLess(const wxString& a, const wxString& b);

// Paint handler of a preview window: clears the window to white and draws
// render(record, client size) centred in it, with its mask.
void PaintPreview(wxPaintEvent& event, PreviewRenderFn render, const PDCoreData& record);

// As PaintPreview, with label drawn in the client area at alignment (a
// wxALIGN_* set). With an alignment and a label, the label's font is the
// window's one point smaller, and with wxALIGN_BOTTOM the picture is
// centred in the room above the label.
void PaintPreviewWithLabel(wxPaintEvent& event, PreviewRenderFn render, const PDCoreData& record, int alignment,
                           const wxString& label);

// Puts image on the clipboard as a bitmap that stays after the program
// ends. Returns false for an invalid image or a clipboard that cannot be
// opened.
bool CopyImageToClipboard(const wxImage& image);
