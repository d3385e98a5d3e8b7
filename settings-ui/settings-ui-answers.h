// The print-dialog side's answers to the settings application: what the
// settings-UI library knows of the job when it starts the application, and
// the reply to each request of the connection protocol
// (connection-protocol.h). Pure: no socket, no process.
#pragma once

#include <string>
#include <vector>

#include "constraints/constraints-page-setup.h"
#include "platform/connection-protocol.h"
#include "record/record-layout.h"

// What the application may ask for, and the record it sends back.
struct SettingsAnswers {
    PDCoreData record;            // the record to edit; replaced by a whole record from setCoreData:
    bool recordReceived = false;  // true once setCoreData: brought a whole record
    PDPlatformData pageSetup;     // the print dialog's page setup
    std::string printerName;      // UTF-8
    std::string host;             // the controller's host name, UTF-8
    std::vector<PDPageSizeData> papers;  // the printer's papers, in the order to offer them
};

// The reply frame to request, from answers; a setCoreData: request with a
// whole record (24,288 bytes) replaces answers.record and sets
// recordReceived (one of another size is acknowledged and ignored). Returns
// false, with no reply, for a frame that is no request: the connection then
// ends.
bool SettingsAnswerRequest(const ConnectionFrame& request, SettingsAnswers& answers, ConnectionFrame& reply);
