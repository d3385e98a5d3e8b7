// Generated stand-ins for the compiled-in pictures in the preview tests:
// every catalogue name at its catalogue size, each filled opaque with a
// colour of its own (the canvases and line layers fully transparent), so a
// test can tell from a pixel which picture lies there.
#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

// The catalogue size of name, or (0, 0) for a name the resources lack.
wxSize TestPictureSize(const std::string& name);

// The colour that fills the stand-in of name.
wxColour TestPictureColour(const std::string& name);

// Names LoadXrcImage answers with an empty image, as if the resources
// lacked them (cleared by passing an empty text).
void HideTestPicture(const std::string& name);
