// The list window: creation, scrolling, the update lock and the XRC handler.
// Drawing is in controls-list-draw.cpp, mouse and keys in
// controls-list-input.cpp, the in-place editors in controls-list-editor.cpp.
#include "settings/controls/controls-list-ctrl.h"

#include <algorithm>

#include <wx/renderer.h>
#include <wx/settings.h>

// The nine event types, made in this order at program start.
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_SELECTION_CHANGED, wxCommandEvent);
// These derive from wxEvent directly and so do not propagate to parent windows: a handler has to
// be bound on the list itself.
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_CHECK_TOGGLED, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_BEGIN, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_DONE, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_CHOICE_EDIT_CANCEL, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_BEGIN, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_UPDATE, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_CANCEL, PDVListCtrlExEvent);
wxDEFINE_EVENT(wxEVT_PDVLISTCTRLEX_TEXT_EDIT_DONE, PDVListCtrlExEvent);

// Creation by class name uses the default constructor, which leaves created_ false until Create
// has run.
wxIMPLEMENT_DYNAMIC_CLASS(PDVListCtrlEx, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PDVListCtrlExXmlHandler, wxXmlResourceHandler);

// ---------------------------------------------------------------------------
// Creation
// ---------------------------------------------------------------------------

namespace {

// A system font of normal size at the parent's point size (12 without one).
wxFont ListFont(wxWindow* parent) {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(parent ? parent->GetFont().GetPointSize() : 12);
    if (!font.IsOk() && parent) return parent->GetFont();
    return font;
}

}  // namespace

bool PDVListCtrlEx::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name) {
    // Border styles exclude one another, so the caller's is removed before the sunken one is set.
    // wxWANTS_CHARS lets keys that a dialog would use for navigation, such as the arrows, arrive
    // at OnKeyDown.
    style = (style & ~wxBORDER_MASK) | wxBORDER_SUNKEN | wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS;
    if (!wxPanel::Create(parent, id, pos, size, style, name)) return false;
    // The Own form keeps child windows, such as the in-place editors, from inheriting the colour.
    SetOwnBackgroundColour(GetBackgroundColour());
    // With this style the system does not erase the background, so OnPaint has to cover the whole
    // area it is asked for.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The font is set before the scroll bars are worked out below, because Metrics takes the text
    // height from it.
    SetFont(ListFont(parent));
    // The model measures text in the list's font through this function. It captures this, which is
    // sound because the model is a member and goes with the window.
    model_.SetTextMeasure([this](const std::string& text) { return GetTextExtent(wxString::FromUTF8(text)).x; });

    // The handlers, in the order the list answers them.
    Bind(wxEVT_PAINT, &PDVListCtrlEx::OnPaint, this);
    for (const wxEventTypeTag<wxScrollWinEvent>& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(type, &PDVListCtrlEx::OnScrollWin, this);
    Bind(wxEVT_SIZE, &PDVListCtrlEx::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &PDVListCtrlEx::OnMouseWheel, this);
    Bind(wxEVT_MOTION, &PDVListCtrlEx::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &PDVListCtrlEx::OnCaptureLost, this);
    // Leaving the window runs the same handler as a move, so OnMouseMove must cope with a position
    // outside the list.
    Bind(wxEVT_LEAVE_WINDOW, &PDVListCtrlEx::OnMouseMove, this);
    Bind(wxEVT_KEY_DOWN, &PDVListCtrlEx::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &PDVListCtrlEx::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &PDVListCtrlEx::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &PDVListCtrlEx::OnLeftDClick, this);

    // Set before the calls below: while it is false, UpdateScrollbars returns at once and Metrics
    // gives only default values.
    created_ = true;
    UpdateScrollbars();
    model_.CheckSortColumn();
    model_.ShowHeader(true);
    model_.SetGridLines(true);
    return true;
}

// An open edit ends with the list, without events to a list that is going.
PDVListCtrlEx::~PDVListCtrlEx() {
    // From here on SelectionChanged, RefreshRow and the scroll bar updates return early, whatever
    // closing the editor sets off.
    created_ = false;
    if (PDVListCtrlExEditor* editor = editor_) {
        // Cleared before Close, so that the list no longer counts as editing while the editor
        // shuts down.
        editor_ = nullptr;
        editor->Close();
    }
}

int PDVListCtrlEx::AppendColumn(const wxString& title, int alignment, int width) {
    return model_.AppendColumn(Utf8(title), alignment, width);
}

void PDVListCtrlEx::SetColumnWidth(int column, int width) { model_.SetColumnWidth(column, width); }

void PDVListCtrlEx::SetColumnSampleTexts(int column, const std::vector<wxString>& samples) {
    std::vector<std::string> texts;
    for (const wxString& sample : samples) texts.push_back(Utf8(sample));
    model_.SetColumnSampleTexts(column, std::move(texts));
}

void PDVListCtrlEx::AutoSizeColumns() { model_.AutoSizeColumns(); }

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

PDVListMetrics PDVListCtrlEx::Metrics() const {
    PDVListMetrics m;
    // Before creation there is no native window to ask for sizes, so the default metrics are
    // returned.
    if (!created_) return m;
    auto* self = const_cast<PDVListCtrlEx*>(this);
    m.headerHeight = model_.IsHeaderShown() ? wxRendererNative::Get().GetHeaderButtonHeight(self) : 0;
    m.textHeight = GetCharHeight();
    GetClientSize(&m.clientWidth, &m.clientHeight);
    // This is the list's own GetScrollPos: under the update lock it gives the recorded position,
    // so geometry already follows a scroll that the window has not been told of.
    m.scrollX = GetScrollPos(wxHORIZONTAL);
    return m;
}

bool PDVListCtrlEx::GetRowRect(int row, wxRect& out) const { return RowRect(row, Metrics(), out); }

bool PDVListCtrlEx::GetCellRect(int row, int column, wxRect& out) const { return CellRect(row, column, Metrics(), out); }

bool PDVListCtrlEx::RowRect(int row, const PDVListMetrics& m, wxRect& out) const {
    PDVListRect r;
    // On failure out keeps its old value, so callers must look at the result first. CellRect does
    // the same.
    if (!model_.GetRowRect(row, m, r)) return false;
    out = ToRect(r);
    return true;
}

bool PDVListCtrlEx::CellRect(int row, int column, const PDVListMetrics& m, wxRect& out) const {
    PDVListRect r;
    if (!model_.GetCellRect(row, column, m, r)) return false;
    out = ToRect(r);
    return true;
}

void PDVListCtrlEx::RefreshRow(int row) {
    wxRect rect;
    if (!created_ || !GetRowRect(row, rect)) return;
    // The strip is widened to the whole client width, so that parts of the line outside the
    // model's rectangle are drawn again too.
    rect.x = 0;
    rect.width = GetClientSize().x;
    // RefreshRect ends in Refresh, so under the update lock a request for one row becomes one for
    // the whole window.
    RefreshRect(rect);
}

void PDVListCtrlEx::RefreshHeader() {
    if (!created_ || !model_.IsHeaderShown()) return;
    const PDVListMetrics m = Metrics();
    RefreshRect(wxRect(0, 0, m.clientWidth, m.headerHeight));
}

void PDVListCtrlEx::SelectionChanged() {
    if (!created_) return;
    wxCommandEvent event(wxEVT_PDVLISTCTRLEX_SELECTION_CHANGED, GetId());
    event.SetEventObject(this);
    // Handlers run before this returns, in the middle of the model's operation. The update lock
    // does not hold the event back, so a bulk change can send it while the scroll bars are still
    // out of date.
    GetEventHandler()->ProcessEvent(event);
}

void PDVListCtrlEx::SelectWithModifiers(int row, bool shift, bool command, int kind) {
    // The model decides which row becomes current and reports it through the callback, which
    // scrolls it into view.
    model_.SelectWithModifiers(row, shift, command, kind, [this](int current) { EnsureVisible(current); });
}

// ---------------------------------------------------------------------------
// Scrolling
// ---------------------------------------------------------------------------

// The vertical bar counts rows; the top row is first brought back so that
// the last line ends the view (not while the lock is held).
void PDVListCtrlEx::UpdateScrollbars() {
    if (!created_) return;
    const PDVListMetrics m = Metrics();
    const int lines = model_.GetRowCount(true);
    if (lock_.count == 0) {
        // The count includes the new-row line, and max keeps an empty list at row 0. With 20 lines
        // of which 5 fit, the lowest useful top row is 15, so a top row of 17 is brought back to
        // 15.
        const unsigned lowest = model_.TopRowFor(std::max(lines - 1, 0), m);
        if (lowest < model_.GetTopRow()) {
            // ScrollToRow calls this method again, and that inner call sets the bar; going on here
            // would set it twice.
            ScrollToRow(static_cast<int>(lowest));
            return;
        }
    }
    const int top = static_cast<int>(model_.GetTopRow());
    // The thumb is the number of visible rows: top row 3 and last visible row 12 give 10.
    SetScrollbar(wxVERTICAL, top, model_.GetLastVisibleRow(m) - top + 1, lines, true);
    Refresh();
}

void PDVListCtrlEx::UpdateColumnScrollbar() {
    if (!created_) return;
    const PDVListMetrics m = Metrics();
    // Unlike the vertical bar this one counts pixels: the thumb is the client width and the range
    // the width of all columns.
    SetScrollbar(wxHORIZONTAL, GetScrollPos(wxHORIZONTAL), m.clientWidth, model_.TotalColumnWidth(), true);
    Refresh();
}

int PDVListCtrlEx::ScrollToRow(int row) {
    model_.SetTopRow(model_.ClampedTopRow(row, Metrics()));
    UpdateScrollbars();
    // The row reached may differ from the row asked for because of the clamping; ScrollLines
    // relies on this to tell whether anything moved.
    return static_cast<int>(model_.GetTopRow());
}

bool PDVListCtrlEx::EnsureVisible(int row) {
    // False means that nothing was scrolled, both for a row that does not exist and for one
    // already in view.
    if (row < 0 || row >= model_.GetRowCount(true)) return false;
    const PDVListMetrics m = Metrics();
    const int top = static_cast<int>(model_.GetTopRow());
    if (row >= top && row <= model_.GetLastVisibleRow(m)) return false;
    // A row above the view becomes its first line, a row below it the last. With rows 10 to 19 in
    // view, row 4 gives top row 4 and row 25 gives top row 16.
    ScrollToRow(row < top ? row : static_cast<int>(model_.TopRowFor(row, m)));
    return true;
}

bool PDVListCtrlEx::ScrollLines(int lines) {
    const int before = static_cast<int>(model_.GetTopRow());
    return ScrollToRow(std::max(before + lines, 0)) != before;
}

// Forward: to the row after the last visible one; back: to the top row that
// ends with the row above the current top.
bool PDVListCtrlEx::ScrollPages(int pages) {
    const int before = static_cast<int>(model_.GetTopRow());
    for (int i = 0; i < std::abs(pages); ++i) {
        // Read again for each page, since the step before has moved it. With ten rows fitting,
        // forward from top row 0 goes to row 10, and back from there to the top row that ends with
        // row 9, which is 0.
        const int top = static_cast<int>(model_.GetTopRow());
        if (pages > 0)
            ScrollToRow(GetLastVisibleRow() + 1);
        else
            ScrollToRow(top == 0 ? 0 : static_cast<int>(model_.TopRowFor(top - 1, Metrics())));
    }
    return static_cast<int>(model_.GetTopRow()) != before;
}

void PDVListCtrlEx::SetHorizontalPosition(int position) {
    const PDVListMetrics m = Metrics();
    const int total = model_.TotalColumnWidth();
    // The lower bound is applied last, so columns narrower than the window give 0 and not a
    // negative position. With 800 pixels of columns in a 500 pixel window, 400 becomes 300.
    position = std::max(0, std::min(position, total - m.clientWidth));
    SetScrollbar(wxHORIZONTAL, position, m.clientWidth, total, true);
    Refresh();
}

// ---------------------------------------------------------------------------
// The update lock
// ---------------------------------------------------------------------------

PDVListCtrlEx::ScrollRecord* PDVListCtrlEx::RecordFor(int orientation) {
    if (orientation == wxHORIZONTAL) return &lock_.horizontal;
    if (orientation == wxVERTICAL) return &lock_.vertical;
    // Callers take null as an orientation the lock does not record and pass the request straight
    // on to the window.
    return nullptr;
}

const PDVListCtrlEx::ScrollRecord* PDVListCtrlEx::RecordFor(int orientation) const {
    return const_cast<PDVListCtrlEx*>(this)->RecordFor(orientation);
}

void PDVListCtrlEx::Refresh(bool eraseBackground, const wxRect* rect) {
    if (lock_.count == 0) {
        ApplyRefresh(eraseBackground, rect);
        return;
    }
    // The rectangle is not kept: the release refreshes the whole window, and erases if at least
    // one of the held requests asked for it.
    lock_.refresh = true;
    lock_.erase = lock_.erase || eraseBackground;
}

void PDVListCtrlEx::SetScrollbar(int orientation, int position, int thumb, int range, bool refresh) {
    ScrollRecord* record = RecordFor(orientation);
    // Under the lock a full setting overwrites whatever was recorded for that bar, so only the
    // last one reaches the window.
    if (lock_.count == 0 || !record) {
        ApplyScrollbar(orientation, position, thumb, range, refresh);
        return;
    }
    *record = ScrollRecord{1, position, thumb, range};
    lock_.refresh = lock_.refresh || refresh;
}

void PDVListCtrlEx::SetScrollPos(int orientation, int position, bool refresh) {
    ScrollRecord* record = RecordFor(orientation);
    if (lock_.count == 0 || !record) {
        wxPanel::SetScrollPos(orientation, position, refresh);
        return;
    }
    // A full setting recorded earlier stays one and only its position changes: position 0, thumb
    // 10, range 50 followed by position 5 is replayed as 5, 10, 50.
    if (record->mode == 0) record->mode = 2;
    record->position = position;
    lock_.refresh = lock_.refresh || refresh;
}

int PDVListCtrlEx::GetScrollPos(int orientation) const {
    const ScrollRecord* record = RecordFor(orientation);
    // Code running under the lock reads back what it has just set, although the window still has
    // the old value.
    if (lock_.count != 0 && record && record->mode != 0) return record->position;
    return wxPanel::GetScrollPos(orientation);
}

int PDVListCtrlEx::GetScrollThumb(int orientation) const {
    const ScrollRecord* record = RecordFor(orientation);
    // Only a full setting records thumb and range. After a mere position they are zero in the
    // record, so the window is asked instead.
    if (lock_.count != 0 && record && record->mode == 1) return record->thumb;
    return wxPanel::GetScrollThumb(orientation);
}

int PDVListCtrlEx::GetScrollRange(int orientation) const {
    const ScrollRecord* record = RecordFor(orientation);
    if (lock_.count != 0 && record && record->mode == 1) return record->range;
    return wxPanel::GetScrollRange(orientation);
}

void PDVListCtrlEx::ApplyScrollbar(int orientation, int position, int thumb, int range, bool refresh) {
    // The call names wxPanel because the list's own SetScrollbar would lead back here without end.
    wxPanel::SetScrollbar(orientation, position, thumb, range, refresh);
}

void PDVListCtrlEx::ApplyRefresh(bool eraseBackground, const wxRect* rect) { wxPanel::Refresh(eraseBackground, rect); }

// Only the outermost release replays what the lock recorded.
void PDVListCtrlEx::ReleaseLock() {
    // A release without a lock is ignored, and an inner one only lowers the count, from 2 to 1 for
    // example.
    if (lock_.count == 0 || --lock_.count != 0) return;
    const LockState recorded = lock_;
    // Reset before the replay, because ScrollToRow and Metrics below go through the recording
    // methods and must now reach the window. It also gives the next lock empty records.
    lock_ = LockState();
    if (!created_) return;

    // The horizontal bar as recorded.
    const ScrollRecord& h = recorded.horizontal;
    // Applied before Metrics is taken below, since a horizontal bar that appears or goes can
    // change the client height and so the number of rows that fit.
    if (h.mode == 1) ApplyScrollbar(wxHORIZONTAL, h.position, h.thumb, h.range, true);
    if (h.mode == 2) wxPanel::SetScrollPos(wxHORIZONTAL, h.position, true);

    // Rows may have gone: scroll up rather than replay a stale bar.
    const int lines = model_.GetRowCount(true);
    const unsigned lowest = model_.TopRowFor(std::max(lines - 1, 0), Metrics());
    const ScrollRecord& v = recorded.vertical;
    if (lowest < model_.GetTopRow()) {
        // This sets the vertical bar from the present row count, so the recorded one is dropped.
        // If 100 rows shrink to 20 with ten fitting, a top row of 80 becomes 10.
        ScrollToRow(static_cast<int>(lowest));
    } else {
        if (v.mode == 1) ApplyScrollbar(wxVERTICAL, v.position, v.thumb, v.range, true);
        if (v.mode == 2) wxPanel::SetScrollPos(wxVERTICAL, v.position, true);
    }

    if (recorded.refresh) ApplyRefresh(recorded.erase, nullptr);
}

void PDVListCtrlExUpdateLock::Attach(PDVListCtrlEx* list) {
    // The list held so far is released first, so one lock object never counts twice. Attaching the
    // same list again may therefore replay its records in between.
    Release();
    list_ = list;
    if (list) ++list->Lock().count;
}

void PDVListCtrlExUpdateLock::Release() {
    PDVListCtrlEx* list = list_;
    // Cleared before the release, so a second call, such as the destructor's after an explicit
    // Release, does nothing. The weak reference is null once the list has been destroyed, and then
    // nothing is released.
    list_ = nullptr;
    if (list) list->ReleaseLock();
}

// ---------------------------------------------------------------------------
// XRC
// ---------------------------------------------------------------------------

wxObject* PDVListCtrlExXmlHandler::DoCreateResource() {
    // Uses the object the resource system supplies, or a new one if there is none. Either way it
    // was made by the default constructor and needs the Create call.
    XRC_MAKE_INSTANCE(list, PDVListCtrlEx)
    list->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", 0), GetName());
    // Applies the attributes common to all windows, such as colours and tool tip, and therefore
    // needs the window to exist.
    SetupWindow(list);
    return list;
}
