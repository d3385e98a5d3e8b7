#include "settings/controls/controls-containers.h"

#include <wx/link.h>

// The layout names these classes only as subclasses, which no code refers
// to: programs that link the controls statically pull this file in by name.
wxFORCE_LINK_THIS_MODULE(controls_containers);

wxIMPLEMENT_DYNAMIC_CLASS(PDVNotebook, wxNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(PDVParentDrawnPanel, wxPanel);
