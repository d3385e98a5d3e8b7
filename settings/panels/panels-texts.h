// The fixed texts of a panel: group boxes, captions and buttons whose
// labels come from the text table rather than from a feature's title.
#pragma once

#include <cstdint>
#include <initializer_list>

class Base4Panels;
class PrinterDriverApp;

struct PanelText {
    const char* window;  // the window's name in the panel's layout
    int32_t textId;
};

// Sets each named window's label to its text and registers it for
// retranslation, in the order given; a window the layout lacks is skipped.
void RegisterPanelTexts(Base4Panels& panel, PrinterDriverApp& app, std::initializer_list<PanelText> texts);
