// The picture catalogue of the preview renderers: every compiled-in picture
// a renderer draws, loaded by name on first use and held, unchanged, until
// the program ends. Renderers draw on copies, never on these.
#pragma once

#include <string>

#include <wx/image.h>

// The pictures come from LoadXrcImage: the application's resource sets, or
// in tests generated pictures of the same names and sizes.
#include "settings/ui/ui-resources.h"

// The catalogue picture called name, loaded once; an empty image (kept as
// such) when the resources lack it.
const wxImage& CataloguePicture(const std::string& name);
