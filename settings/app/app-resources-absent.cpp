// Stand-in for the compiled-in resource sets while they are not part of the
// build: the main dialog's layout (resources/xrc/main-dialog.xrc, compiled
// in) with plain placeholder pictures for its buttons. The picture sets RD
// and AD are empty.
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include "settings/app/app-resources.h"

extern const char kMainDialogXrc[];

namespace {

void EnsureMemoryFileSystem() {
    static bool added = false;
    if (added) return;
    wxFileSystem::AddHandler(new wxMemoryFSHandler);
    added = true;
}

// A plain picture: a frame around a fill, darker for the selected state.
void AddPicture(const wxString& name, int width, int height, unsigned char shade) {
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 96, 96, 96);
    if (width > 2 && height > 2) image.SetRGB(wxRect(1, 1, width - 2, height - 2), shade, shade, 255);
    wxMemoryOutputStream png;
    image.SaveFile(png, wxBITMAP_TYPE_PNG);
    wxMemoryFSHandler::AddFileWithMimeType("XRC/" + name, png.GetOutputStreamBuffer()->GetBufferStart(),
                                           png.GetSize(), "image/png");
}

}  // namespace

void InitXmlResourceDD() {
    EnsureMemoryFileSystem();
    for (int n : {1, 2, 48, 49}) AddPicture(wxString::Format("DD%d", n), 9, 17, n % 2 ? 220 : 160);
    for (int n = 3; n <= 47; ++n) AddPicture(wxString::Format("DD%d", n), 58, 58, n % 3 == 1 ? 150 : 230);
    wxMemoryFSHandler::AddFileWithMimeType("XRC/DD50", kMainDialogXrc, "text/xml");
    wxXmlResource::Get()->Load("memory:XRC/DD50");
}

void InitXmlResourceRD() {}
void InitXmlResourceAD() {}
