// The input focus of native controls whose focus lands on a widget inside
// them. A GTK choice is one: the focus goes to the button it is drawn
// with, so the choice itself never hears of it and its focus handlers
// never run.
#pragma once

class wxWindow;

// Makes window tell its own handlers (wxEVT_SET_FOCUS, as every other
// window does) when the user or the program puts the focus on a native
// widget inside it. Nothing on a toolkit whose controls report their focus
// themselves, and nothing for a null window.
void ReportInnerFocus(wxWindow* window);
