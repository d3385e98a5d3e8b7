// PDVListCtrlEx: the settings dialog's owner-drawn multi-column list with a
// native-looking header, cells of static text, editable text, choices and
// check boxes, a new-row line, sorting by column, selection in three modes,
// in-place editors and an update lock for bulk changes. Its data, selection
// and geometry live in PDVListCtrlExModel (controls-list-model.h); this
// window draws them and turns mouse, keys and scroll bars into model calls
// and list events.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/xrc/xmlres.h>

#include "settings/ui/ui-titled-list.h"
#include "settings/controls/controls-list-model.h"

class PDVListCtrlEx;
class PDVListCtrlExEditor;

// The list's events. Selection changed is a command event that reaches the
// parents; the others are PDVListCtrlExEvent, sent to the list alone.
class PDVListCtrlExEvent : public wxEvent {
public:
    PDVListCtrlExEvent(wxEventType type = wxEVT_NULL, int row = -1, int column = -1)
        : wxEvent(-1, type), row_(row), column_(column) {}
    wxEvent* Clone() const override { return new PDVListCtrlExEvent(*this); }

    int GetRow() const { return row_; }
    int GetColumn() const { return column_; }
    wxChoice* GetChoice() const { return choice_; }
    wxTextCtrl* GetTextCtrl() const { return text_; }
    void SetChoice(wxChoice* choice) { choice_ = choice; }
    void SetTextCtrl(wxTextCtrl* text) { text_ = text; }
    // A handler of a begin event refuses the edit.
    void Veto() { vetoed_ = true; }
    bool IsVetoed() const { return vetoed_; }

private:
    int row_;
    int column_;
    wxChoice* choice_ = nullptr;
    wxTextCtrl* text_ = nullptr;
    bool vetoed_ = false;
};

wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_SELECTION_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_CANCEL, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, PDVListCtrlExEvent);
wxDECLARE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, PDVListCtrlExEvent);

// Shows the choice editor's items as a pop-up menu at pos (client
// coordinates of owner) and returns the picked item's index, or -1 when the
// menu was dismissed. The default opens a real menu and waits for the user.
using PDVListPopupFn = std::function<int(wxWindow& owner, const wxChoice& choice, const wxPoint& pos)>;

// End modes of PDVListCtrlEx::EndEdit.
enum : int { kListEndDefault = 0, kListEndCommit = 1, kListEndCancel = 2 };

class PDVListCtrlEx : public wxPanel, public TitledList, private PDVListModelView {
public:
    PDVListCtrlEx() = default;
    PDVListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "PDVListCtrlEx") {
        Create(parent, id, pos, size, style, name);
    }
    ~PDVListCtrlEx() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "PDVListCtrlEx");

    // The data; reading it is free, changes go through the operations below
    // so that the window follows.
    const PDVListCtrlExModel& Model() const { return model_; }

    wxWindow* ListWindow() override { return this; }

    // Columns.
    int AppendColumn(const wxString& title, int alignment, int width) override;
    int GetColumnCount() const override { return model_.GetColumnCount(); }
    void SetColumnTitle(int column, const wxString& title) override { model_.SetColumnTitle(column, Utf8(title)); }
    void EnableColumn(int column, bool enable) { model_.EnableColumn(column, enable); }
    void SetColumnCellType(int column, int type) { model_.SetColumnCellType(column, type); }
    bool SetColumnSortType(int column, int type, PDVListCtrlExComparator* comparator) {
        return model_.SetColumnSortType(column, type, comparator);
    }
    void ShowColumn(int column, bool show) { model_.ShowColumn(column, show); }
    void SetColumnWidth(int column, int width);
    void SetColumnSampleTexts(int column, const std::vector<wxString>& samples);
    void AutoSizeColumns() override;

    // Rows and cells.
    int AppendRow(void* clientData = nullptr) { return model_.AppendRow(clientData); }
    int AppendTextRow(const wxString& text, void* clientData = nullptr) {
        return model_.AppendTextRow(Utf8(text), clientData);
    }
    void DeleteRow(int row) { model_.DeleteRow(row); }
    void DeleteAllRows() { model_.DeleteAllRows(); }
    int GetRowCount(bool includeNewRow = false) const { return model_.GetRowCount(includeNewRow); }
    bool IsNewRow(int row) const { return model_.IsNewRow(row); }
    void SetRowData(int row, void* data) { model_.SetRowData(row, data); }
    void* GetRowData(int row) const { return model_.GetRowData(row); }
    void SetRowColour(int row, const wxColour& colour) { model_.SetRowColour(row, colour.GetRGB()); }
    void SetCellText(int row, int column, const wxString& text) { model_.SetCellText(row, column, Utf8(text)); }
    void SetCellChecked(int row, int column, bool checked) { model_.SetCellChecked(row, column, checked); }
    void SetCellEditable(int row, int column, int state) { model_.SetCellEditable(row, column, state); }
    wxString GetCellText(int row, int column) const { return wxString::FromUTF8(model_.GetCellText(row, column)); }
    bool IsCellChecked(int row, int column) const { return model_.IsCellChecked(row, column); }
    int GetCellType(int row, int column) const { return model_.GetCellType(row, column); }
    bool IsCellEditable(int row, int column) const { return model_.IsCellEditable(row, column); }
    bool CanEditCell(int row, int column) const { return model_.CanEditCell(row, column, editor_ != nullptr); }
    void SetNewRowMode(int mode, const wxString& text) override { model_.SetNewRowMode(mode, Utf8(text)); }
    void SetNewRowText(const wxString& text) override { model_.SetNewRowText(Utf8(text)); }

    // View.
    void ShowHeader(bool show) { model_.ShowHeader(show); }
    int GetFirstVisibleRow() const { return static_cast<int>(model_.GetTopRow()); }
    int GetLastVisibleRow() const { return model_.GetLastVisibleRow(Metrics()); }
    bool EnsureVisible(int row);
    int ScrollToRow(int row);
    PDVListHit HitTest(const wxPoint& point) const { return model_.HitTest(point.x, point.y, Metrics()); }
    int HitTestHeader(const wxPoint& point, bool* nearEdge) const {
        return model_.HitTestHeader(point.x, point.y, Metrics(), nearEdge);
    }
    bool GetRowRect(int row, wxRect& out) const;
    bool GetCellRect(int row, int column, wxRect& out) const;
    void RefreshRow(int row) override;
    void Sort(int column, bool descending, std::vector<int>* keep = nullptr) { model_.Sort(column, descending, keep); }
    void Resort(std::vector<int>* keep = nullptr) { model_.Resort(keep); }
    void ClearSortColumn() { model_.ClearSortColumn(); }

    // Selection.
    void SetSelectionMode(int mode) { model_.SetSelectionMode(mode); }
    void SetCurrentRow(int row, bool moveAnchor) { model_.SetCurrentRow(row, moveAnchor); }
    int GetCurrentRow() const { return model_.GetCurrentRow(); }
    int GetAnchorRow() const { return model_.GetAnchorRow(); }
    bool IsRowSelected(int row) const { return model_.IsRowSelected(row); }
    int GetSelectedCount() const { return model_.GetSelectedCount(); }
    void GetSelectedRows(std::vector<int>& rows) const { model_.GetSelectedRows(rows); }
    void SelectRow(int row, int operation, bool clearOthers) { model_.SelectRow(row, operation, clearOthers); }
    void SelectRange(int from, int to, int operation) { model_.SelectRange(from, to, operation); }
    void SelectWithModifiers(int row, bool shift, bool command, int kind);

    // Editing.
    void EndEdit(int mode);
    void ClickCell(int row, int column);
    bool IsEditing() const { return editor_ != nullptr; }
    void OpenChoiceEditor(int row, int column);
    void OpenTextEditor(int row, int column);
    // Replaces the pop-up of the choice editor (tests pick or dismiss
    // without a user); an empty function restores the real menu.
    static void SetPopupFunction(PDVListPopupFn popup);

    // Scrolling, and the window operations the update lock records.
    bool ScrollLines(int lines) override;
    bool ScrollPages(int pages) override;
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh = true) override;
    void SetScrollPos(int orientation, int position, bool refresh = true) override;
    int GetScrollPos(int orientation) const override;
    int GetScrollThumb(int orientation) const override;
    int GetScrollRange(int orientation) const override;
    void UpdateScrollbars();
    void UpdateColumnScrollbar();

    // What the update lock counts and records.
    struct ScrollRecord {
        int mode = 0;  // 0 nothing, 1 a full setting, 2 a position
        int position = 0;
        int thumb = 0;
        int range = 0;
    };
    struct LockState {
        int count = 0;
        bool refresh = false;
        bool erase = false;
        ScrollRecord horizontal;
        ScrollRecord vertical;
    };
    LockState& Lock() { return lock_; }
    void ReleaseLock();

protected:
    // What reaches the window when no lock holds the request (tests count
    // them).
    virtual void ApplyScrollbar(int orientation, int position, int thumb, int range, bool refresh);
    virtual void ApplyRefresh(bool eraseBackground, const wxRect* rect);
    // The size of one line of text in the device context's font (tests
    // count the measurements a paint makes).
    virtual wxSize MeasureText(wxDC& dc, const wxString& text);

private:
    friend class PDVListCtrlExEditor;

    static std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }
    PDVListMetrics Metrics() const;
    // The rectangles for metrics taken once: asking the toolkit for them
    // per row and cell was a good part of a paint.
    bool RowRect(int row, const PDVListMetrics& m, wxRect& out) const;
    bool CellRect(int row, int column, const PDVListMetrics& m, wxRect& out) const;
    wxRect ToRect(const PDVListRect& r) const { return wxRect(r.x, r.y, r.width, r.height); }
    ScrollRecord* RecordFor(int orientation);
    const ScrollRecord* RecordFor(int orientation) const;
    void SetHorizontalPosition(int position);
    bool FitEditorRect(int row, int column, wxRect& rect);
    // Sends a list event to the list itself; true when a handler vetoed it.
    bool SendListEvent(wxEventType type, int row, int column, wxChoice* choice = nullptr, wxTextCtrl* text = nullptr);
    void ToggleCheckAt(const PDVListHit& hit);
    void ClearHotCell();

    // The model's news.
    void SelectionChanged() override;
    void RefreshAll() override { Refresh(); }
    void RefreshHeader() override;
    void RowsChanged() override { UpdateScrollbars(); }
    void ColumnsChanged() override { UpdateColumnScrollbar(); }

    // Drawing.
    void OnPaint(wxPaintEvent& event);
    void DrawRow(wxDC& dc, const PDVListMetrics& m, int row, const wxRect& rowRect, const wxPoint& mouse);
    void DrawHeader(wxDC& dc, const PDVListMetrics& m, const wxPoint& mouse);
    void DrawHeaderButtons(wxDC& dc, const PDVListMetrics& m, int hot);
    void DrawHeaderTitles(wxDC& dc, const PDVListMetrics& m);
    std::string HeaderKey(const PDVListMetrics& m, int hot) const;
    // A text as fitted to a width, and its size.
    struct FittedText {
        wxString text;
        wxSize size;
    };
    const FittedText& FitText(wxDC& dc, const std::string& text, int width);
    void DrawFittedText(wxDC& dc, const std::string& text, const wxRect& rect, int alignment, const wxColour& colour);

    // Input.
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);
    void MovePage(bool down, bool shift, bool command);

    PDVListCtrlExModel model_{this};
    bool created_ = false;
    int hover_ = 0;
    int hotRow_ = -1;
    int resizeColumn_ = -1;
    wxCursor resizeCursor_{wxCURSOR_SIZEWE};
    // The header buttons as last drawn and what they were drawn from: the
    // toolkit's header buttons cost much to draw, and rarely change.
    wxBitmap headerPicture_;
    std::string headerKey_;
    // Each text as cut with "…" to a width in fittedFont_, by width and
    // text: measuring, many times over for a text that is cut, was most of
    // a paint of our own. A new font empties it; so does growing too big.
    std::unordered_map<std::string, FittedText> fitted_;
    wxFont fittedFont_;
    // The client size the scroll bars were last set for on a size event.
    wxSize sizedClient_;
    LockState lock_;
    PDVListCtrlExEditor* editor_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PDVListCtrlEx);
};

// The open in-place editor, pushed onto its editor window's handlers.
class PDVListCtrlExEditor : public wxEvtHandler {
public:
    PDVListCtrlExEditor(PDVListCtrlEx* list, wxControl* window, int row, int column);
    ~PDVListCtrlExEditor() override;

    void Commit();
    void Close();
    void CommitAndClose();
    void EndDefault();
    wxControl* GetWindow() const { return window_; }

private:
    bool IsChoice() const;
    void RestoreEscapeId();
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnChoiceSelected(wxCommandEvent& event);

    wxWeakRef<PDVListCtrlEx> list_;
    wxWeakRef<wxControl> window_;
    bool finished_ = false;
    bool committed_ = false;
    bool escapeSaved_ = false;
    int savedEscapeId_ = wxID_NONE;
    int row_;
    int column_;
};

// Holds the list's update lock from Attach until it goes; nested locks
// collapse into the outermost one.
class PDVListCtrlExUpdateLock {
public:
    PDVListCtrlExUpdateLock() = default;
    explicit PDVListCtrlExUpdateLock(PDVListCtrlEx* list) { Attach(list); }
    ~PDVListCtrlExUpdateLock() { Release(); }
    PDVListCtrlExUpdateLock(const PDVListCtrlExUpdateLock&) = delete;
    PDVListCtrlExUpdateLock& operator=(const PDVListCtrlExUpdateLock&) = delete;

    void Attach(PDVListCtrlEx* list);
    void Release();

private:
    wxWeakRef<PDVListCtrlEx> list_;
};

// Creates "PDVListCtrlEx" objects of the layout files.
class PDVListCtrlExXmlHandler : public wxXmlResourceHandler {
public:
    PDVListCtrlExXmlHandler() { AddWindowStyles(); }
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "PDVListCtrlEx"); }

private:
    wxDECLARE_DYNAMIC_CLASS(PDVListCtrlExXmlHandler);
};
