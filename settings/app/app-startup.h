// The settings program: a wxWidgets program whose whole life is one modal
// settings dialog.
//
// PrinterDriverProgram is the application object the program runs: start-up
// (command line, connection, fetching the record, installed units,
// resources), running the main dialog, the exit status and shutdown. The
// floors below know only its base, PrinterDriverApp (ui/ui-app.h).
#pragma once

#include <list>

#include <wx/cmdline.h>

#include "settings/ui/ui-app.h"

class MainDialog;

class PrinterDriverProgram : public PrinterDriverApp {
public:
    // Opens the display without readying OpenGL (see app-startup.cpp).
    bool Initialize(int& count, wxChar** arguments) override;
    bool OnInit() override;
    int OnRun() override;
    void CleanUp() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Takes the printer, page setup and record of the print dialog over the
    // connection, loads the installed units and applies the page setup with
    // its paper feed as input slot.
    void TakeFromPrintDialog();
    // After OK: applies the print dialog's page setup again (the input slot
    // as the user set it) and sends the record back over the connection;
    // false when the print dialog did not take it.
    bool ReturnToPrintDialog();

    // The main dialog, null before OnRun.
    wxDialog* GetMainDialog() const override;

protected:
    // The dialog's page-button bar scrolls back to its start, then the top
    // window freezes as the base's.
    void BeginLanguageSwitch() override;
    // Over the connection to the print dialog.
    bool FetchPrintDialogPapers(std::list<PDPageSizeData>& papers) override;

private:
    MainDialog* mainDialog_ = nullptr;
};

wxDECLARE_APP(PrinterDriverProgram);
