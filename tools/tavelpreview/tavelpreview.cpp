// tavelpreview: renders one preview of a settings record, given in its text
// form, to a PNG file, with the pictures compiled into the settings
// application.
//
//   tavelpreview KIND RECORD OUTPUT.png [WIDTHxHEIGHT] [TEXT]
//
// KIND is one of main, fold, collate, shift, position, forms, cover,
// binding (pictures; no display needed), tab-layout or tab-text (drawn
// through a device context, so they need a display). RECORD is a file in
// the record's text form ("-": standard input); lines it lacks keep their
// defaults. The size is the drawing area (default 300x400); TEXT is the
// tab text of tab-text (default "Tab 1").
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/settings.h>
#include <wx/xrc/xmlres.h>

#include "record/record-paper.h"
#include "record/record-text.h"
#include "settings/ui/ui-resources.h"
#include "settings/preview/preview-cover.h"
#include "settings/preview/preview-finishing.h"
#include "settings/preview/preview-main.h"
#include "settings/preview/preview-tabs.h"

namespace {

using Renderer = wxImage (*)(const PDCoreData&, const wxSize&);

// The picture kinds and their renderers.
struct PictureKind {
    const char* name;
    Renderer render;
};
const PictureKind kPictureKinds[] = {
    {"main", RenderPrintPreview},       {"fold", RenderFoldPreview},
    {"collate", RenderCollatePreview},  {"shift", RenderShiftPreview},
    {"position", RenderPrintPositionPreview}, {"forms", RenderFormsPreview},
    {"cover", RenderCoverPreview},      {"binding", RenderPerfectBindingPreview},
};

// The tab kinds, drawn into a white bitmap of the area's size.
void DrawTabLayout(wxDC& dc, const PDCoreData& r, const wxSize& area, const wxString&) {
    dc.SetBackground(*wxWHITE_BRUSH);
    DrawTabLayoutPreview(dc, area, wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT),
                         PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(r.Tab1PageSize.Get())), 2540,
                         static_cast<long>(r.Tab1SpaceAbove.Get()), static_cast<long>(r.Tab1SpaceBelow.Get()),
                         static_cast<long>(r.Tab1Height.Get()), r.Tab1NumOfTabs.Get(), 1, "Space above",
                         "Tab height", "Space below");
}
void DrawTabText(wxDC& dc, const PDCoreData& r, const wxSize& area, const wxString& text) {
    DrawTabTextPreview(dc, wxRect(area), r.Tab1Orientation.Get(), r.Tab1Position.Get(),
                       PDTabPageSizeToPageSize(static_cast<ePDLTabPageSize>(r.Tab1PageSize.Get())), 2540,
                       static_cast<long>(r.Tab1Height.Get()), r.Tab1TextPosition.Get(), r.Tab1LineSpacing.Get() / 10.0,
                       r.Tab1FontBold.Get() == 1, r.Tab1FontItalic.Get() == 1, r.Tab1FontSize.Get() / 10.0,
                       r.Tab1FontName.Get(), text, 0);
}
struct TabKind {
    const char* name;
    void (*draw)(wxDC&, const PDCoreData&, const wxSize&, const wxString&);
};
const TabKind kTabKinds[] = {{"tab-layout", DrawTabLayout}, {"tab-text", DrawTabText}};

int Usage() {
    std::fprintf(stderr,
                 "usage: tavelpreview KIND RECORD OUTPUT.png [WIDTHxHEIGHT] [TEXT]\n"
                 "KIND: main fold collate shift position forms cover binding tab-layout tab-text\n");
    return 2;
}

bool ReadRecord(const char* path, PDCoreData& record) {
    std::ostringstream text;
    if (std::strcmp(path, "-") == 0) {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(path);
        if (!in) return false;
        text << in.rdbuf();
    }
    PDString2CoreData(text.str(), record);  // repaired fields take their defaults
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) return Usage();
    const std::string kind = argv[1];
    wxSize area(300, 400);
    if (argc >= 5 && std::sscanf(argv[4], "%dx%d", &area.x, &area.y) != 2) return Usage();
    const wxString text = argc == 6 ? wxString::FromUTF8(argv[5]) : wxString("Tab 1");

    const PictureKind* picture = nullptr;
    for (const PictureKind& k : kPictureKinds)
        if (kind == k.name) picture = &k;
    const TabKind* tab = nullptr;
    for (const TabKind& k : kTabKinds)
        if (kind == k.name) tab = &k;
    if (!picture && !tab) return Usage();

    // The toolkit: a windowing application only for the tab kinds.
    if (tab) wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "tavelpreview: the toolkit did not start%s\n", tab ? " (is there a display?)" : "");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    InitXmlResourceRD();

    PDCoreData record;
    int status = 0;
    wxImage image;
    if (!ReadRecord(argv[2], record)) {
        std::fprintf(stderr, "tavelpreview: cannot read %s\n", argv[2]);
        status = 1;
    } else if (picture) {
        image = picture->render(record, area);
    } else {
        wxBitmap bitmap(area.x, area.y, 24);
        {
            wxMemoryDC dc(bitmap);
            tab->draw(dc, record, area, text);
        }
        image = bitmap.ConvertToImage();
    }
    if (status == 0 && (!image.IsOk() || !image.SaveFile(wxString::FromUTF8(argv[3]), wxBITMAP_TYPE_PNG))) {
        std::fprintf(stderr, "tavelpreview: could not write %s\n", argv[3]);
        status = 1;
    }
    wxEntryCleanup();
    return status;
}
