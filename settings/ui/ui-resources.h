// The compiled-in resource sets of the settings application: each registers
// its files in the memory file system and loads its XRC files; pictures are
// then fetched by name through an XRC handler for wxImage objects.
#pragma once

#include <wx/image.h>
#include <wx/string.h>
#include <wx/xrc/xmlres.h>

struct ResourceSet;

// Register one set each and load its XRC files into the global XRC resource
// object. The application calls them once, in the order DD, RD, AD, after
// installing the image handlers and the XRC handlers (wxImageXmlHandler
// among them).
void InitXmlResourceDD();
void InitXmlResourceRD();
void InitXmlResourceAD();

// Adds every file of set to the memory file system under "XRC/" + its name
// (installing the memory file system first when no handler answers for it)
// and loads the set's XRC files but the layouts of windows made on demand.
// Returns whether every one loaded.
bool RegisterResourceSet(const ResourceSet& set);

// Makes sure the global XRC resource object holds the layout of the window
// called window: loads the compiled-in layout made for that window when it
// is not loaded yet. Returns whether the object holds the window's layout
// afterwards. A layout stays loaded once loaded.
bool LoadWindowLayout(const wxString& window);

// The picture of the wxImage object called name in the loaded XRC files, or
// an empty image when there is none, it names no file or its data do not
// decode. Decodes the picture on every call; no message is shown.
wxImage LoadXrcImage(const wxString& name);

// Builds the wxImage objects of XRC files: the picture file named by the
// object's text, relative to the XRC file, decoded whatever its format.
class wxImageXmlHandler : public wxXmlResourceHandler {
public:
    wxImageXmlHandler() = default;

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxImageXmlHandler);
};
