// The calls the application makes over its connection to the print-dialog
// side. Each does nothing, or returns false, when there is no connection.
#pragma once

#include <list>

#include <wx/string.h>

#include "constraints/constraints-page-setup.h"
#include "record/record-layout.h"

// How long a call waits for its reply by default, in milliseconds: the
// print-dialog side is the user's own process, so only one that hangs takes
// this long.
constexpr int kConnectionReplyTimeoutMs = 30000;

// Connects to the service named (UTF-8); true when connected. A reply that
// is not all there within replyTimeoutMs milliseconds ends the connection
// as its death would.
bool ConnectToServer(const char* name, int replyTimeoutMs = kConnectionReplyTimeoutMs);
void DisconnectFromServer();
// Fills record with the defaults, then with the print dialog's record when
// it answers with exactly a record's size.
void FetchCoreData(PDCoreData& record);
// Sends the record; true when the print dialog acknowledged it.
bool SendCoreData(const PDCoreData& record);
// The print dialog's page setup, repaired where out of range; untouched on a
// wrong-sized answer.
void FetchPlatformData(PDPlatformData& pageSetup);
// Appends the print dialog's papers; true when it answered with a list.
bool FetchPaperList(std::list<PDPageSizeData>& papers);
// The printer's name and host; a missing answer leaves its string alone.
void FetchPrinterIdentity(wxString& name, wxString& host);
