// The picture catalogue of the preview renderers: every compiled-in picture
// a renderer draws, loaded by name on first use and held, unchanged, until
// the program ends. Renderers draw on copies, never on these.
#pragma once

#include <string>

#include <wx/image.h>
#include <wx/string.h>

// The picture of the compiled-in wxImage object called name; an empty image
// when there is none. Provided by the application's resource sets (or, in
// tests, by generated pictures of the same names and sizes).
wxImage LoadXrcImage(const wxString& name);

// The catalogue picture called name, loaded once; an empty image (kept as
// such) when the resources lack it.
const wxImage& CataloguePicture(const std::string& name);
