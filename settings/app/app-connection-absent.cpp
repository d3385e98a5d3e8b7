// Stand-in for the connection while its client is not part of the build: no
// service can be reached, so a named connection fails and start-up ends as
// for an unreachable service.
#include "settings/app/app-connection.h"

#include "record/record-defaults.h"

bool ConnectToServer(const char* /*name*/) { return false; }
void DisconnectFromServer() {}
void FetchCoreData(PDCoreData& record) { PDGetCoreDefaults(record); }
void SendCoreData(const PDCoreData& /*record*/) {}
void FetchPlatformData(PDPlatformData& /*pageSetup*/) {}
bool FetchPaperList(std::list<PDPageSizeData>& /*papers*/) { return false; }
void FetchPrinterIdentity(wxString& /*name*/, wxString& /*host*/) {}
