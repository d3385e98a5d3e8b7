// The resource sets in the memory file system, the wxImage XRC handler and
// the lookup of pictures by name.
#include "settings/ui/ui-resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/log.h>

#include <cstring>
#include <memory>

#include "settings/ui/ui-resource-sets.h"

// ---------------------------------------------------------------------------
// Local functions.
// ---------------------------------------------------------------------------

namespace {

// Puts compiled-in files into one folder of the memory file system, loads XRC files from there and
// hands out pictures by object name. A set has to be registered before its on-demand layouts or
// its pictures can be found, since both lookups go through the global XRC resource object and the
// memory files. LoadXrcImage reaches wxImageXmlHandler through that object, and the handler opens
// the picture beside its XRC file.
const char kFolder[] = "XRC/";
const char kXrcType[] = "text/xml";

// Installs a memory file system handler unless one already answers for
// "memory:" (the application or a library may have installed one).
void EnsureMemoryFileSystem() {
    const wxString probe = wxString(kFolder) + "dummy_file";
    // Files can be added before a handler is installed, as the handler class keeps them in a
    // static table. The open below then succeeds only if some handler answers.
    wxMemoryFSHandler::AddFile(probe, wxString("dummy one"));
    std::unique_ptr<wxFSFile> opened;
    {
        wxLogNull quiet;
        wxFileSystem fs;
        opened.reset(fs.OpenFile("memory:" + probe));
    }
    // Removed whatever the outcome, so that the next set can add the same probe name again.
    wxMemoryFSHandler::RemoveFile(probe);
    if (!opened) wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

// Whether file is the layout of a window loaded when that window is made.
bool MadeOnDemand(const ResourceFile& file) { return file.window && *file.window; }

}  // namespace

// ---------------------------------------------------------------------------
// The sets.
// ---------------------------------------------------------------------------

bool RegisterResourceSet(const ResourceSet& set) {
    if (set.count == 0) return false;
    EnsureMemoryFileSystem();
    // All files go in first, layouts made on demand too: LoadWindowLayout later loads those from
    // here without adding them.
    for (std::size_t i = 0; i < set.count; ++i) {
        const ResourceFile& file = set.files[i];
        wxMemoryFSHandler::AddFileWithMimeType(wxString(kFolder) + file.name, file.bytes, file.size,
                                               file.mimeType);
    }
    bool loaded = true;
    for (std::size_t i = 0; i < set.count; ++i) {
        const ResourceFile& file = set.files[i];
        if (std::strcmp(file.mimeType, kXrcType) != 0 || MadeOnDemand(file)) continue;
        // Load stands before loaded so that one failed file does not keep the later ones from
        // loading.
        loaded = wxXmlResource::Get()->Load(wxString("memory:") + kFolder + file.name) && loaded;
    }
    return loaded;
}

bool LoadWindowLayout(const wxString& window) {
    if (window.empty()) return false;
    if (wxXmlResource::Get()->GetResourceNode(window)) return true;
    for (const ResourceSet* set : {&kResourceSetDD, &kResourceSetRD, &kResourceSetAD}) {
        for (std::size_t i = 0; i < set->count; ++i) {
            const ResourceFile& file = set->files[i];
            if (!MadeOnDemand(file) || window != file.window) continue;
            // A successful load is not enough: the object must then also know the window by this
            // name. The first matching file settles the result and no other is tried.
            return wxXmlResource::Get()->Load(wxString("memory:") + kFolder + file.name) &&
                   wxXmlResource::Get()->GetResourceNode(window);
        }
    }
    return false;
}

void InitXmlResourceDD() { RegisterResourceSet(kResourceSetDD); }
void InitXmlResourceRD() { RegisterResourceSet(kResourceSetRD); }
void InitXmlResourceAD() { RegisterResourceSet(kResourceSetAD); }

// ---------------------------------------------------------------------------
// Pictures.
// ---------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxImageXmlHandler, wxXmlResourceHandler);

bool wxImageXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "wxImage"); }

wxObject* wxImageXmlHandler::DoCreateResource() {
    const wxString fileName = GetNodeContent(m_node);
    if (fileName.empty()) return new wxImage;

    // Relative to the XRC file, so inside "memory:XRC/".
    const std::unique_ptr<wxFSFile> file(GetCurFileSystem().OpenFile(fileName, wxFS_READ | wxFS_SEEKABLE));
    if (!file || !file->GetStream()) return new wxImage;
    wxImage image;
    {
        wxLogNull quiet;
        // wxBITMAP_TYPE_ANY tells the format from the start of the data and then goes back, hence
        // the seekable stream.
        image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY, -1);
    }
    return image.IsOk() ? new wxImage(image) : new wxImage;
}

wxImage LoadXrcImage(const wxString& name) {
    if (name.empty()) return wxImage();
    wxLogNull quiet;
    const std::unique_ptr<wxObject> made(wxXmlResource::Get()->LoadObject(nullptr, name, "wxImage"));
    const auto* image = dynamic_cast<const wxImage*>(made.get());
    // The copy shares the reference-counted pixel data, so it outlives the object destroyed on
    // return. A null result or an object of another class gives an empty image.
    return image ? *image : wxImage();
}
