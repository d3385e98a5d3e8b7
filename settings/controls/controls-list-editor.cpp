// The list's in-place editors: opening a text or choice editor over a
// cell, the editor object that watches its keys and focus, and the ways an
// edit ends. Editor objects are deleted after the event that ended the
// edit, never inside it, because that event may be one of their own.
#include <algorithm>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/menu.h>

#include "settings/controls/controls-list-ctrl.h"

#include "settings/controls/controls-choice.h"
#include "settings/controls/controls-text.h"

namespace {

constexpr int kFirstMenuId = wxID_HIGHEST + 1;

// The choice's items as a menu with the current one checked, at pos. The
// pick is caught by the menu itself: the toolkit's own way of asking for a
// pick connects handlers to the owner and disconnects them as the menu
// closes, which leaves holes in the list's handler table while the list is
// still dispatching the click; the done event the pick sends then swept the
// holes away under an event walking over them (a toolkit assertion).
int ShowChoiceMenu(wxWindow& owner, const wxChoice& choice, const wxPoint& pos) {
    wxMenu menu;
    for (unsigned i = 0; i < choice.GetCount(); ++i) {
        // A menu entry needs a label: an empty item text shows as a blank.
        const wxString label = choice.GetString(i).empty() ? wxString(" ") : choice.GetString(i);
        wxMenuItem* item = menu.AppendCheckItem(kFirstMenuId + static_cast<int>(i), label);
        if (static_cast<int>(i) == choice.GetSelection()) item->Check();
    }
    int picked = -1;
    menu.Bind(wxEVT_MENU, [&picked](wxCommandEvent& event) { picked = event.GetId() - kFirstMenuId; });
    owner.PopupMenu(&menu, pos);
    return picked;
}

PDVListPopupFn& Popup() {
    static PDVListPopupFn popup = ShowChoiceMenu;
    return popup;
}

}  // namespace

void PDVListCtrlEx::SetPopupFunction(PDVListPopupFn popup) { Popup() = popup ? std::move(popup) : ShowChoiceMenu; }

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

bool PDVListCtrlEx::SendListEvent(wxEventType type, int row, int column, wxChoice* choice, wxTextCtrl* text) {
    PDVListCtrlExEvent event(type, row, column);
    event.SetEventObject(this);
    event.SetChoice(choice);
    event.SetTextCtrl(text);
    GetEventHandler()->ProcessEvent(event);
    return event.IsVetoed();
}

// The cell's rectangle (column 0's on the new-row line) brought into the
// client area and at least 100 pixels wide; false when the row or column
// does not exist or the cell is not on screen.
bool PDVListCtrlEx::FitEditorRect(int row, int column, wxRect& rect) {
    if (row < 0 || row >= model_.GetRowCount(true)) return false;
    if (column != -1 && (column < 0 || column >= model_.GetColumnCount())) return false;
    if (column == -1 && !model_.IsNewRow(row)) return false;
    EnsureVisible(row);
    if (!GetCellRect(row, model_.IsNewRow(row) ? 0 : column, rect)) return false;

    const wxSize client = GetClientSize();
    if (rect.x < 0) {
        rect.width += rect.x;
        rect.x = 0;
    }
    rect.y = std::max(rect.y, 0);
    rect.width = std::max(std::min(rect.width, client.x - rect.x), 100);
    if (rect.GetRight() >= client.x) rect.x = client.x - rect.width;
    if (rect.GetBottom() >= client.y) rect.y = client.y - rect.height;
    return true;
}

void PDVListCtrlEx::OpenTextEditor(int row, int column) {
    wxRect rect;
    if (!FitEditorRect(row, column, rect)) return;
    EndEdit(kListEndDefault);

    auto* text = new PDVTextCtrl(this, wxID_ANY, GetCellText(row, column), rect.GetPosition(), rect.GetSize(),
                                 wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    text->SetSize(rect.width, text->GetBestSize().y);
    text->SelectAll();
    if (SendListEvent(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, row, column, nullptr, text)) {
        text->Hide();
        text->Destroy();
        return;
    }
    editor_ = new PDVListCtrlExEditor(this, text, row, column);
}

// The choice stays hidden: its items are offered as a pop-up menu at the
// cell, and the edit is over when the menu closes.
void PDVListCtrlEx::OpenChoiceEditor(int row, int column) {
    wxRect rect;
    if (!FitEditorRect(row, column, rect)) return;
    EndEdit(kListEndDefault);

    auto* choice = new PDVChoice;
    choice->Hide();
    choice->Create(this, wxID_ANY, rect.GetPosition(), rect.GetSize(), 0, nullptr, 0, wxDefaultValidator, "choice");
    choice->SetSize(rect.width, choice->GetBestSize().y);
    if (SendListEvent(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, row, column, choice)) {
        choice->Destroy();
        return;
    }
    const int picked = Popup()(*this, *choice, choice->GetPosition());
    editor_ = new PDVListCtrlExEditor(this, choice, row, column);
    if (picked >= 0 && picked < static_cast<int>(choice->GetCount())) {
        choice->SetSelection(picked);
        EndEdit(kListEndCommit);
    } else {
        EndEdit(kListEndCancel);
    }
}

void PDVListCtrlEx::EndEdit(int mode) {
    if (!editor_) return;
    if (mode == kListEndCommit)
        editor_->CommitAndClose();
    else if (mode == kListEndCancel)
        editor_->Close();
    else
        editor_->EndDefault();
}

// A left press at the cell's centre, as if the user clicked there.
void PDVListCtrlEx::ClickCell(int row, int column) {
    wxRect rect;
    if (!GetCellRect(row, column, rect)) return;
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    press.SetEventObject(this);
    press.SetId(GetId());
    GetEventHandler()->ProcessEvent(press);
}

// ---------------------------------------------------------------------------
// The editor object
// ---------------------------------------------------------------------------

// Takes the focus, joins the editor window's handlers and keeps Escape
// from closing the dialog while the edit is open.
PDVListCtrlExEditor::PDVListCtrlExEditor(PDVListCtrlEx* list, wxControl* window, int row, int column)
    : list_(list), window_(window), row_(row), column_(column) {
    Bind(wxEVT_CHAR, &PDVListCtrlExEditor::OnChar, this);
    Bind(wxEVT_KEY_UP, &PDVListCtrlExEditor::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &PDVListCtrlExEditor::OnKillFocus, this);
    Bind(wxEVT_CHOICE, &PDVListCtrlExEditor::OnChoiceSelected, this);
    if (window->IsShown()) window->SetFocus();
    window->PushEventHandler(this);
    if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(list))) {
        savedEscapeId_ = dialog->GetEscapeId();
        escapeSaved_ = true;
        dialog->SetEscapeId(wxID_NONE);
    }
}

// Closes an edit that was not finished and takes its window along.
PDVListCtrlExEditor::~PDVListCtrlExEditor() {
    if (!finished_) {
        finished_ = true;
        RestoreEscapeId();
        if (window_) window_->RemoveEventHandler(this);
    }
    if (window_ && !window_->IsBeingDeleted()) window_->Destroy();
}

bool PDVListCtrlExEditor::IsChoice() const { return dynamic_cast<wxChoice*>(window_.get()) != nullptr; }

void PDVListCtrlExEditor::RestoreEscapeId() {
    if (!escapeSaved_) return;
    escapeSaved_ = false;
    if (!list_) return;
    if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(list_))) dialog->SetEscapeId(savedEscapeId_);
}

void PDVListCtrlExEditor::Commit() {
    if (committed_) return;
    committed_ = true;
    if (!list_ || !list_->created_ || list_->IsBeingDeleted() || !window_) return;
    if (IsChoice())
        list_->SendListEvent(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, row_, column_, dynamic_cast<wxChoice*>(window_.get()));
    else
        list_->SendListEvent(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, row_, column_, nullptr,
                             dynamic_cast<wxTextCtrl*>(window_.get()));
}

void PDVListCtrlExEditor::Close() {
    if (finished_) return;
    finished_ = true;
    RestoreEscapeId();

    // Report a cancel to a list that is still there.
    const bool listAlive = list_ && list_->created_ && !list_->IsBeingDeleted();
    if (!committed_ && listAlive && window_ && !window_->IsBeingDeleted()) {
        if (IsChoice())
            list_->SendListEvent(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_CANCEL, row_, column_,
                                 dynamic_cast<wxChoice*>(window_.get()));
        else
            list_->SendListEvent(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, row_, column_, nullptr,
                                 dynamic_cast<wxTextCtrl*>(window_.get()));
    }

    // Leave the window, give the focus back and go after this event.
    if (window_) window_->RemoveEventHandler(this);
    const bool hadFocus = window_ && wxWindow::FindFocus() == window_;
    if (window_ && !window_->IsBeingDeleted()) window_->Hide();
    if (hadFocus && listAlive && !list_->IsBeingDeleted()) list_->SetFocus();
    if (list_ && list_->editor_ == this) list_->editor_ = nullptr;
    if (listAlive) {
        wxTheApp->ScheduleForDestruction(this);
    } else {
        // The list and its children go now; nothing may outlive them.
        if (window_ && !window_->IsBeingDeleted()) window_->Destroy();
        window_ = nullptr;
        wxTheApp->ScheduleForDestruction(this);
    }
}

void PDVListCtrlExEditor::CommitAndClose() {
    RestoreEscapeId();
    Commit();
    Close();
}

// A choice closes without commit; a text editor commits what was typed.
void PDVListCtrlExEditor::EndDefault() {
    if (IsChoice()) {
        Close();
        return;
    }
    CommitAndClose();
}

void PDVListCtrlExEditor::OnChar(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        CommitAndClose();
        return;
    }
    if (key == WXK_ESCAPE) {
        Close();
        return;
    }
    event.Skip();
}

void PDVListCtrlExEditor::OnKeyUp(wxKeyEvent& event) {
    event.Skip();
    if (finished_ || IsChoice() || !list_) return;
    list_->SendListEvent(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE, row_, column_, nullptr,
                         dynamic_cast<wxTextCtrl*>(window_.get()));
}

void PDVListCtrlExEditor::OnKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (!finished_ && !committed_) EndDefault();
}

void PDVListCtrlExEditor::OnChoiceSelected(wxCommandEvent& event) {
    event.Skip();
    if (!finished_ && !committed_) CommitAndClose();
}
