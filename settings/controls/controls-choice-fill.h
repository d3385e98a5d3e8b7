// Filling a choice with a long list in one go.
//
// On GTK a choice's drop-down menu holds one menu item per row and finds a
// row's item by walking all of its items, for every row it hears of: each
// row inserted, changed or removed, and each row measured when the
// choice's size is asked (the choice's face measures every row, to be as
// wide as the widest, whenever its selection changes). Filling thousands
// of rows, the first showing and every choice of a row grew with the
// square of the count. While a ChoiceFillBatch lives the menu hears of no
// row; when it ends the menu is made once from the whole list, each item
// put in at the menu's head, the last first (the menu finds its end by
// walking all of its items, so appending grew with the square too). When a
// batch begins, the items let go of their rows newest first, the order in
// which the model finds them without a walk. The walk on
// measuring only copies a row's sensitivity to its menu item, which a
// choice's rows never have, and the face's width is the window's to give
// (the choices' best width is their own): both are left off for good.
//
// Rows are added and removed through the choice as ever; the menu shows
// the same items in the same order afterwards. Nothing on other toolkits,
// and nothing when the toolkit's menu is not of the kind described.
#pragma once

class wxChoice;

// Leaves off for good, on choice, the two measurings of every row described
// above; a ChoiceFillBatch does so too. Every choice's face is given its
// width by the window, so none needs its rows measured for it.
void ReadyChoiceForLongLists(wxChoice& choice);

class ChoiceFillBatch {
public:
    explicit ChoiceFillBatch(wxChoice& choice);
    ~ChoiceFillBatch();
    ChoiceFillBatch(const ChoiceFillBatch&) = delete;
    ChoiceFillBatch& operator=(const ChoiceFillBatch&) = delete;

private:
    void* combo_ = nullptr;  // the toolkit's choice, referenced
    void* menu_ = nullptr;   // the detached menu, referenced
    void* model_ = nullptr;  // its rows, referenced
};
