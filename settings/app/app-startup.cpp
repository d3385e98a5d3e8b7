// Start-up, the run of the main dialog, the exit status and shutdown.
//
// Exit status: 1 when the dialog ended with OK, 0 for any other ending, -1
// (255 to the parent) when start-up fails (a named connection that cannot be
// reached, or any command-line argument) or the connection is lost.
#include <wx/cmdline.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/imagtiff.h>
#include <wx/link.h>
#include <wx/log.h>
#include <wx/sysopt.h>
#include <wx/xrc/xmlres.h>

#include "settings/app/app-startup.h"
#include "settings/app/app-connection.h"
#include "settings/controls/controls-spin.h"
#include "settings/ui/ui-resources.h"
#include "settings/model/model-units.h"
#include "settings/device/device-socket-layer.h"
#include "settings/app/main-dialog.h"
#include "settings/controls/controls-list-ctrl.h"
#include "settings/controls/controls-password-ctrl.h"
#include "settings/controls/controls-tab-list-box.h"
#include "settings/model/model-config-file.h"
#include "settings/rules/rules-installed-units.h"

wxFORCE_LINK_MODULE(controls_containers);
wxFORCE_LINK_MODULE(controls_paper_choices);

wxIMPLEMENT_APP_NO_MAIN(PrinterDriverProgram);

namespace {

const char* const kConnectionVariable = "TAVELPDECONNECTION";

}  // namespace

// The toolkit opens the display here. Nothing of the application draws with
// OpenGL, yet readying it loads the whole software renderer: about 50 MB of
// memory and a tenth of the start. The toolkit reads the switch only while
// it opens the display; a user's own setting is left alone, and programs
// started later (the browser of the About page) get the environment as it
// was.
bool PrinterDriverProgram::Initialize(int& count, wxChar** arguments) {
    static const char kToolkitGl[] = "GDK_GL";
    const bool given = wxGetEnv(kToolkitGl, nullptr);
    if (!given) wxSetEnv(kToolkitGl, "disable");
    const bool ok = wxApp::Initialize(count, arguments);
    if (!given) wxUnsetEnv(kToolkitGl);
    return ok;
}

void PrinterDriverProgram::OnInitCmdLine(wxCmdLineParser& parser) {
    // No options and no parameters: any argument makes parsing fail.
    static const wxCmdLineEntryDesc kNothing[] = {{wxCMD_LINE_NONE, nullptr, nullptr, nullptr,
                                                   wxCMD_LINE_VAL_NONE, 0}};
    parser.SetDesc(kNothing);
}

bool PrinterDriverProgram::OnCmdLineParsed(wxCmdLineParser& /*parser*/) {
    wxString name;
    if (!wxGetEnv(kConnectionVariable, &name)) return true;  // alone, on the defaults
    if (!ConnectToServer(name.utf8_str())) return false;
    connected_ = true;
    return true;
}

bool PrinterDriverProgram::OnInit() {
    // Messages of the toolkit go to standard error: the application shows no
    // window but its dialog, also when start-up fails.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxApp::OnInit()) return false;
    // The toolkit's start took the environment's locale; the texts' language
    // decides it here.
    SetLocale(Language);
    InitSocketLayer();

    // The record, page setup and printer of the print dialog.
    if (connected_) {
        TakeFromPrintDialog();
    } else {
        // Alone there is no print dialog's page setup: the record's paper
        // stands in for it, so the page-size choices show what the record
        // holds.
        SetPageSetupFromRecord();
    }

    wxSystemOptions::SetOption("window-default-variant", 1);
    SetAppName(printerName_);

    // Pictures and layouts.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxTIFFHandler);
    wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
    wxXmlResource::Get()->AddHandler(new PDVListCtrlExXmlHandler);
    wxXmlResource::Get()->AddHandler(new PDVPasswordCtrlXmlHandler);
    wxXmlResource::Get()->AddHandler(new PDVTabListBoxXmlHandler);
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->AddHandler(new PDVSpinCtrlXmlHandler);
    InitXmlResourceDD();
    InitXmlResourceRD();
    InitXmlResourceAD();
    return true;
}

void PrinterDriverProgram::TakeFromPrintDialog() {
    wxString name, host;
    PDPlatformData pageSetup;
    PDCoreData record;
    FetchPrinterIdentity(name, host);
    FetchPlatformData(pageSetup);
    FetchCoreData(record);
    // SetPrinter loads the installed units (asking a printer whose units
    // are not known yet, once).
    SetPrinter(name, &host, nullptr);
    PlatformData2CoreData(&record, &pageSetup, UnitsInForce(), eInputSlotHandling_Apply, nullptr);
    pageSetup_ = pageSetup;
    SetCoreData(record, false);
}

bool PrinterDriverProgram::ReturnToPrintDialog() {
    // The page setup may have changed meanwhile; the input slot stays as the
    // user set it.
    PDPlatformData pageSetup;
    FetchPlatformData(pageSetup);
    PlatformData2CoreData(&record_, &pageSetup, UnitsInForce(), eInputSlotHandling_Keep, nullptr);
    return SendCoreData(record_);
}

bool PrinterDriverProgram::FetchPrintDialogPapers(std::list<PDPageSizeData>& papers) { return FetchPaperList(papers); }

wxDialog* PrinterDriverProgram::GetMainDialog() const { return mainDialog_; }

void PrinterDriverProgram::BeginLanguageSwitch() {
    wxWindow* top = GetTopWindow();
    if (!top) return;
    wxWindow* named = top->GetName() == "MainDialogAsDialog" ? top : top->FindWindow("MainDialogAsDialog");
    if (auto* dialog = dynamic_cast<MainDialog*>(named)) dialog->ScrollToolsTo(0);
    PrinterDriverApp::BeginLanguageSwitch();
}

int PrinterDriverProgram::OnRun() {
    if (!mainDialog_) mainDialog_ = new MainDialog(this, nullptr);
    if (mainDialog_->GetHandle()) {
        SetTopWindow(mainDialog_);
        mainDialog_->SetTitle(printerName_);
        // To the front once shown: raising it now would put it on screen
        // before it has its size and its first page.
        mainDialog_->CallAfter(&wxWindow::Raise);
    }
    if (mainDialog_->ShowModal() != wxID_OK) return 0;
    if (!connected_) return 1;
    // An accepted record that never reached the print dialog is no success.
    return ReturnToPrintDialog() ? 1 : -1;
}

void PrinterDriverProgram::CleanUp() {
    DisconnectFromServer();
    GetAppConfig()->Flush();
    wxApp::CleanUp();
    ShutdownSocketLayer();
}
