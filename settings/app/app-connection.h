// The calls the application makes over its connection to the print-dialog
// side. Each does nothing, or returns false, when there is no connection.
#pragma once

#include <list>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "record/record-layout.h"

// Connects to the service named (UTF-8); true when connected.
bool ConnectToServer(const char* name);
void DisconnectFromServer();
// Fills record with the defaults, then with the print dialog's record when
// it answers with exactly a record's size.
void FetchCoreData(PDCoreData& record);
void SendCoreData(const PDCoreData& record);
// The print dialog's page setup, repaired where out of range; untouched on a
// wrong-sized answer.
void FetchPlatformData(PDPlatformData& pageSetup);
// Appends the print dialog's papers; true when it answered with a list.
bool FetchPaperList(std::list<PDPageSizeData>& papers);
// The printer's name and host; a missing answer leaves its string alone.
void FetchPrinterIdentity(wxString& name, wxString& host);
