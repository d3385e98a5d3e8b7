// What the print session says about the printer and the page: the device
// URI's parts, whether the PPD is this driver's, the page setup, the
// orientation and the PPD's language.
#pragma once

#include <cstdint>
#include <string>

#include "constraints/constraints-page-setup.h"
#include "platform/print-session.h"
#include "record/record-descriptors.h"

// URI scheme codes: how the printer is reached.
enum PDURIScheme : uint32_t {
    kURISchemePap = 0,
    kURISchemeLpd = 1,
    kURISchemeIpp = 2,
    kURISchemeSocket = 3,
    kURISchemeMdns = 4,
    kURISchemeOther = 5,
};

// The code of scheme, compared exactly (case matters).
PDURIScheme URISchemeCode(const std::string& scheme);

// The parts of a device URI "scheme://netlocation/path?query": the net
// location is "[user@]host[:port]", the host name its host with percent
// escapes decoded. valid is false for a text without "scheme:".
struct DeviceURIParts {
    bool valid = false;
    std::string scheme;
    std::string netLocation;
    std::string path;
    std::string hostName;
};
DeviceURIParts SplitDeviceURI(const std::string& uri);

// The manufacturer the driver accepts in a PPD.
constexpr char kDriverManufacturer[] = "QUENLOR TESSAVI";

// Checks the PPD file: kPrintWrongPrinter when its "Manufacturer" is not
// exactly kDriverManufacturer, kPrintNoSuchItem when it cannot be opened,
// else 0 (a PPD without "Manufacturer" passes).
OSStatus CheckPrinterPPD(const std::string& ppdFile);

// A length in points as whole micrometres (x 25,400 / 72, rounded), kept
// within 0 to 4,294,967,295.
uint32_t MicrometresFromPoints(double points);

// The page-size index whose PPD option is name exactly; ePDLPageSize_Custom
// when none is.
uint32_t PageSizeFromPaperName(const std::string& name);

// The driver language whose PPD option equals the PPD's LanguageVersion
// text exactly; English for an empty or unknown text.
ePDLLanguage LanguageFromLanguageVersion(const std::string& languageVersion);

// The language of the current printer's PPD (read from a copy of it);
// English when there is no printer or PPD.
ePDLLanguage GetPPDLanguage(const PrintSession& session);

// The orientation of the page-format ticket: 1 for landscape and reverse
// landscape, 0 for every other value. kPrintRefused without the ticket; the
// item's status, orientation untouched, when it cannot be read.
OSStatus ReadOrientationFromSession(const PrintSession* session, uint32_t& orientation);

// The paper of the page-format ticket's first paper-info ticket into
// pageSetup: its PPD paper name (as the driver's localised name when it is
// one of the driver's page sizes), page-size index (custom for an unknown
// name or a custom paper) and size in micrometres. Orientation and paper
// feed stay. kPrintRefused for a null session; 0 with nothing changed when
// there is no page-format or paper-info ticket.
OSStatus ReadPageSetupFromSession(const PrintSession* session, PDPlatformData& pageSetup);

// The custom-paper flag of a paper-info ticket; false when unreadable.
bool IsCurrentPaperCustom(const PrintTicket* paperInfo);

// The session data under key: 0 and the ticket, or kPrintNoSuchItem.
OSStatus GetTicketFromSession(const PrintSession& session, const std::string& key, PrintTicket** out);
