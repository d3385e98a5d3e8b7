// Window operations: lookup, layout, labels, fonts, focus, menu help,
// preview painting and the clipboard.
#include "settings/ui/ui-window-utils.h"

#include <wx/bitmap.h>
#include <wx/bookctrl.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// ---------------------------------------------------------------------------
// Local functions.
// ---------------------------------------------------------------------------

namespace {

// Applies change to a copy of window's font and sets it back; nothing
// without a window or a valid font.
template <class Change>
void ChangeWindowFont(wxWindow* window, Change change) {
    if (!window) return;
    wxFont font = window->GetFont();
    if (!font.IsOk()) return;
    // The change works on a local wxFont, so the window shows nothing of it until SetFont hands
    // the font back.
    change(font);
    window->SetFont(font);
}

// The window a paint event is for, or null.
wxWindow* PaintedWindow(wxPaintEvent& event) { return wxDynamicCast(event.GetEventObject(), wxWindow); }

// Draws image with its mask centred in a room of size at the origin.
void DrawCentred(wxDC& dc, const wxImage& image, const wxSize& room) {
    // A renderer may return an invalid image; it is dropped here because a bitmap cannot be built
    // from one.
    if (!image.IsOk()) return;
    const wxBitmap bitmap(image);
    // Half the spare room goes on each side: a 120x80 bitmap in a 200x100 room lands at (40, 10).
    // A bitmap larger than the room gets a negative offset, so both edges are cropped evenly.
    dc.DrawBitmap(bitmap, (room.x - bitmap.GetWidth()) / 2, (room.y - bitmap.GetHeight()) / 2, true);
}

// Writes the miss of name below parent to the debug log, the name and the
// parent stored in the record for whoever collects misses.
void ReportMissingWindow(const wxString& name, wxWindow& parent, const wxClassInfo* classInfo) {
    // Tested first so that a disabled debug level costs no string building.
    if (!wxLog::IsLevelEnabled(wxLOG_Debug, wxLOG_COMPONENT)) return;
    const wxString kind = classInfo ? wxString(" of class ") + classInfo->GetClassName() : wxString();
    wxLogger(wxLOG_Debug, __FILE__, __LINE__, __func__, wxLOG_COMPONENT)
        .Store(kMissingWindowLogKey, name)
        .Store(kMissingWindowParentLogKey, wxPtrToUInt(&parent))
        .Log("no window \"%s\"%s below \"%s\"", name, kind, parent.GetName());
}

}  // namespace

// ---------------------------------------------------------------------------
// Lookup.
// ---------------------------------------------------------------------------

wxWindow* FindChildWindow(const wxString& name, wxWindow* parent, const wxClassInfo* classInfo) {
    wxWindow* found = FindOptionalChildWindow(name, parent, classInfo);
    if (!found && parent) ReportMissingWindow(name, *parent, classInfo);
    return found;
}

wxWindow* FindOptionalChildWindow(const wxString& name, wxWindow* parent, const wxClassInfo* classInfo) {
    if (!parent) return nullptr;
    // Testing parent itself here is also what tests each child, since the walk below calls this
    // function again for them.
    if (parent->GetName() == name && (!classInfo || parent->IsKindOf(classInfo))) return parent;
    if (!classInfo) return parent->FindWindow(name);
    for (wxWindow* child : parent->GetChildren()) {
        // A window with the right name but the wrong class does not end the search: its own
        // children are still visited before its next sibling. The recursion stays in this
        // function, so a subtree without a match logs nothing.
        if (wxWindow* hit = FindOptionalChildWindow(name, child, classInfo)) return hit;
    }
    return nullptr;
}

bool MatchesControl(const wxWindow* window, const wxWindow* control) {
    if (!window || !control) return false;
    if (window == control) return true;
    // RadioButtonOwner is not a wxWindow, so this casts across to another base of the same object,
    // which only dynamic_cast can do from here.
    const auto* owner = dynamic_cast<const RadioButtonOwner*>(control);
    return owner && owner->ContainsButton(window);
}

bool IsDescendantOf(const wxWindow* ancestor, const wxWindow* window) {
    if (!ancestor) return false;
    // The climb starts at window itself and follows parents past top-level windows, so a control
    // in a dialog counts as lying below the dialog's parent frame. A null window gives false.
    for (const wxWindow* w = window; w; w = w->GetParent()) {
        if (w == ancestor) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Layout, state and labels.
// ---------------------------------------------------------------------------

bool RelayoutWindow(wxWindow* window) {
    if (!window) return false;
    // The layout runs from the inside out: the window's own children, then the sizer around it,
    // then the window that owns the sizer. The first step happens even when the result is false.
    window->Layout();
    wxSizer* sizer = window->GetContainingSizer();
    if (!sizer) return false;
    sizer->Layout();
    if (wxWindow* owner = sizer->GetContainingWindow()) owner->Layout();
    return true;
}

void FitNotebookPages(wxWindow* window) {
    if (!window) return;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child)) {
            for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
                wxWindow* page = book->GetPage(i);
                if (!page || !page->GetSizer()) continue;
                wxSize size = page->GetSize();
                // IncTo raises width and height separately and never shrinks: a 300x200 page with
                // a 350x150 minimum becomes 350x200.
                size.IncTo(page->GetSizer()->GetMinSize());
                page->SetSize(size);
                page->Layout();
            }
        }
        // Descends into books too, so a notebook nested in another one's page is reached.
        FitNotebookPages(child);
    }
}

bool SetWindowEnabled(wxWindow* window, bool enable) {
    // IsThisEnabled reads the window's own flag. IsEnabled would also be false under a disabled
    // parent and so hide the window's own state.
    if (!window || window->IsThisEnabled() == enable) return false;
    window->Enable(enable);
    return true;
}

bool SetLabelIfChanged(wxWindow* window, const wxString& text) {
    if (!window || window->GetLabel() == text) return false;
    window->SetLabel(text);
    return true;
}

void ShowSizerItems(wxSizer* sizer, bool show, bool force) {
    if (!sizer) return;

    // Show or hide what differs, the box of a box sizer included.
    bool changed = false;
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsShown() == show) continue;
        item->Show(show);
        changed = true;
    }
    // The static box is not among the sizer's items, so the loop above leaves its frame and title
    // untouched.
    if (auto* boxSizer = dynamic_cast<wxStaticBoxSizer*>(sizer)) {
        wxStaticBox* box = boxSizer->GetStaticBox();
        if (box && box->IsShown() != show) {
            box->Show(show);
            changed = true;
        }
    }
    if (!changed && !force) return;

    // Let the owner hand out the room again.
    if (wxWindow* owner = sizer->GetContainingWindow()) {
        owner->Layout();
    } else {
        sizer->Layout();
    }
}

// ---------------------------------------------------------------------------
// Fonts.
// ---------------------------------------------------------------------------

void ScaleWindowFont(wxWindow* window, int percent) {
    ChangeWindowFont(window, [percent](wxFont& font) {
        const wxSize size = font.GetPixelSize();
        // Multiplying before dividing keeps the fraction until the end: 15 pixels at 150 percent
        // give 22. The base is the current font, so calls compound: 50 percent twice turns 20
        // pixels into 5.
        font.SetPixelSize(wxSize(size.x * percent / 100, size.y * percent / 100));
    });
}

void SetWindowFontBold(wxWindow* window, bool bold) {
    // Switching bold off sets the normal weight, not whatever weight the font had before.
    ChangeWindowFont(window, [bold](wxFont& font) { font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL); });
}

void SetWindowFontItalic(wxWindow* window, bool italic) {
    ChangeWindowFont(window,
                     [italic](wxFont& font) { font.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL); });
}

void SetWindowFontUnderlined(wxWindow* window, bool underlined) {
    ChangeWindowFont(window, [underlined](wxFont& font) { font.SetUnderlined(underlined); });
}

// ---------------------------------------------------------------------------
// Positions, focus, groups and menus.
// ---------------------------------------------------------------------------

wxPoint GetPositionRelativeTo(const wxWindow* window, const wxWindow* other) {
    if (!window || !other || !window->GetParent()) return wxPoint(0, 0);
    // GetPosition is relative to the parent's client area, so the parent does the conversion.
    // Screen coordinates serve as common ground because the two windows need not share a parent.
    const wxPoint onScreen = window->GetParent()->ClientToScreen(window->GetPosition());
    return other->ScreenToClient(onScreen);
}

void ReleaseControlKeyboardFocus(wxWindow* control) {
    if (!control) return;

    // Hand the focus to the top-level window, which keeps no text of its own.
    const wxWindow* focus = wxWindow::FindFocus();
    wxWindow* top = wxGetTopLevelParent(control);
    // The focus may sit on an inner child of control, hence the descendant test. Focus held
    // elsewhere is left alone.
    if (focus && top && IsDescendantOf(control, focus)) top->SetFocus();

    // Tell the control now, so it commits its text before anything else runs.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, control->GetId());
    lost.SetEventObject(control);
    // ProcessEvent runs the handlers before it returns. The event is sent even when control had no
    // focus, so its kill-focus handlers must cope with having nothing new to commit.
    control->GetEventHandler()->ProcessEvent(lost);
}

void CopyWindowGroup(wxWindow* /*window*/, const wxWindow* /*source*/) {}

void SetMenuItemHelpText(wxMenu* menu, std::size_t index, const char* text) {
    if (!menu || index >= menu->GetMenuItemCount()) return;
    menu->FindItemByPosition(index)->SetHelp(wxString::FromUTF8(text ? text : ""));
}

// Strictly below: equal strings give false, as sorting and ordered containers require of a
// comparison.
bool IsStringLess(const wxString& a, const wxString& b) { return a.Cmp(b) < 0; }

// ---------------------------------------------------------------------------
// Preview painting and the clipboard.
// ---------------------------------------------------------------------------

void PaintPreview(wxPaintEvent& event, PreviewRenderFn render, const PDCoreData& record) {
    // Alignment 0 with an empty label skips both label steps, leaving the whole client area to the
    // picture.
    PaintPreviewWithLabel(event, render, record, 0, wxString());
}

void PaintPreviewWithLabel(wxPaintEvent& event, PreviewRenderFn render, const PDCoreData& record, int alignment,
                           const wxString& label) {
    wxWindow* window = PaintedWindow(event);
    if (!window) return;
    // Drawing goes to an off-screen buffer that is copied to the window when dc is destroyed,
    // which avoids flicker between clearing and drawing.
    wxBufferedPaintDC dc(window);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();

    // The label's font, and the room it takes from the picture.
    const wxSize client = window->GetClientSize();
    wxSize room = client;
    wxFont font = window->GetFont();
    if (alignment != 0 && !label.empty() && font.IsOk()) {
        font.SetPointSize(font.GetPointSize() - 1);
        dc.SetFont(font);
        // The font must already be set on dc, as the extent is measured with it. In a 200x150
        // client area, a label 30 high leaves a 200x120 room, and a 100x100 picture then lands at
        // (50, 10).
        if (alignment & wxALIGN_BOTTOM) room.y -= dc.GetMultiLineTextExtent(label).y;
    }

    if (render) DrawCentred(dc, render(record, room), room);
    // The label is aligned in the full client area, not in room, so a bottom label falls into the
    // strip kept free for it.
    if (!label.empty()) dc.DrawLabel(label, wxRect(client), alignment);
}

bool CopyImageToClipboard(const wxImage& image) {
    if (!image.IsOk() || !wxTheClipboard->Open()) return false;
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
    wxTheClipboard->Flush();
    // Pairs with the Open above; a clipboard left open would block later use.
    wxTheClipboard->Close();
    return true;
}
