// Printer, PPD and page-setup information from the print session.
#include "pde/pde-printer-info.h"

#include <cups/ppd.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "ppd/ppd-texts.h"
#include "record/record-utf8.h"

namespace {

// The longest manufacturer or model text read from a PPD, terminator included.
constexpr unsigned long kPPDValueSize = 256;

// text with its %XX escapes decoded; a broken escape stays as it is.
std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%4" is copied as it is. The cast
        // matters because isxdigit is undefined for negative char values.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // With the loop's own step this passes the whole escape. Decoded characters are not
            // scanned again: "%2541" gives "%41".
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The host of a net location "[user@]host[:port]" ("[v6]" keeps its brackets off).
std::string HostOfNetLocation(const std::string& netLocation) {
    std::string host = netLocation.substr(netLocation.find('@') == std::string::npos ? 0 : netLocation.find('@') + 1);
    if (!host.empty() && host[0] == '[') {
        const auto close = host.find(']');
        return close == std::string::npos ? host.substr(1) : host.substr(1, close - 1);
    }
    const auto colon = host.rfind(':');
    // The port is cut before decoding, so an escaped colon, %3A, is not taken for the port
    // separator: "user@prn%2D1:631" gives "prn-1".
    return PercentDecoded(colon == std::string::npos ? host : host.substr(0, colon));
}

}  // namespace

PDURIScheme URISchemeCode(const std::string& scheme) {
    if (scheme == "lpd") return kURISchemeLpd;
    if (scheme == "pap") return kURISchemePap;
    if (scheme == "ipp") return kURISchemeIpp;
    if (scheme == "socket") return kURISchemeSocket;
    if (scheme == "mdns") return kURISchemeMdns;
    return kURISchemeOther;
}

DeviceURIParts SplitDeviceURI(const std::string& uri) {
    DeviceURIParts parts;
    const auto colon = uri.find(':');
    if (colon == std::string::npos || colon == 0) return parts;
    parts.valid = true;
    parts.scheme = uri.substr(0, colon);
    std::string rest = uri.substr(colon + 1);
    // The query goes first, or a slash inside it could be taken for the end of the net location.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.compare(0, 2, "//") == 0) {
        const auto slash = rest.find('/', 2);
        parts.netLocation = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        rest = slash == std::string::npos ? "" : rest.substr(slash);
        parts.hostName = HostOfNetLocation(parts.netLocation);
    }
    // Without "//" the net location and host stay empty and the whole rest is the path.
    parts.path = PercentDecoded(rest);
    return parts;
}

OSStatus CheckPrinterPPD(const std::string& ppdFile) {
    ppd_file_t* ppd = ppdOpenFile(ppdFile.c_str());
    if (ppd == nullptr) return kPrintNoSuchItem;
    ppdMarkDefaults(ppd);

    // The maker's name, bounded as the print system hands it over.
    OSStatus status = kPrintNoError;
    char value[kPPDValueSize];
    if (ppd_attr_t* maker = ppdFindAttr(ppd, "Manufacturer", nullptr)) {
        PDutf8cpy_s(value, maker->value, sizeof(value));
        // The mismatch is kept in status rather than returned at once, because ppdClose must still
        // release the file.
        if (std::strcmp(value, kDriverManufacturer) != 0) status = kPrintWrongPrinter;
    }
    if (status == kPrintNoError) {
        if (ppd_attr_t* model = ppdFindAttr(ppd, "ModelName", nullptr)) PDutf8cpy_s(value, model->value, sizeof(value));
    }
    ppdClose(ppd);
    return status;
}

uint32_t MicrometresFromPoints(double points) {
    // 612 points give 612 x 25,400 / 72 = 215,900 micrometres; the added 0.5 makes the final
    // truncation round.
    const double micrometres = points * 25400.0 / 72.0 + 0.5;
    // Written as a negation so that NaN, which fails such a comparison, also gives 0. Both bounds
    // come before the cast, since converting an out-of-range double is undefined.
    if (!(micrometres > 0)) return 0;
    if (micrometres >= 4294967295.0) return 4294967295u;
    return static_cast<uint32_t>(micrometres);
}

uint32_t PageSizeFromPaperName(const std::string& name) {
    for (uint32_t i = 0; i < sPDLPageSize.count; ++i) {
        const char* option = sPDLPageSize.Option(i);
        // A null option is passed over, as comparing a string with a null pointer is undefined.
        if (option != nullptr && name == option) return i;
    }
    return ePDLPageSize_Custom;
}

ePDLLanguage LanguageFromLanguageVersion(const std::string& languageVersion) {
    if (languageVersion.empty()) return ePDLLanguage_USEnglish;
    for (uint32_t i = 0; i < sPDLLanguage.count; ++i) {
        const char* option = sPDLLanguage.Option(i);
        if (option != nullptr && languageVersion == option) return static_cast<ePDLLanguage>(i);
    }
    return ePDLLanguage_USEnglish;
}

ePDLLanguage GetPPDLanguage(const PrintSession& session) {
    const PrintPrinter* printer = nullptr;
    std::string copy;
    // The order matters: printer is dereferenced only after GetCurrentPrinter has succeeded.
    if (session.GetCurrentPrinter(printer) != kPrintNoError || PrintPrinterCopyPPD(*printer, copy) != kPrintNoError) {
        return ePDLLanguage_USEnglish;
    }
    std::string languageVersion;
    if (ppd_file_t* ppd = ppdOpenFile(copy.c_str())) {
        // lang_version belongs to ppd and dies with ppdClose, so its text is copied first; a null
        // pointer must not reach the string.
        if (ppd->lang_version) languageVersion = ppd->lang_version;
        ppdClose(ppd);
    }
    ::unlink(copy.c_str());
    return LanguageFromLanguageVersion(languageVersion);
}

OSStatus ReadOrientationFromSession(const PrintSession* session, uint32_t& orientation) {
    const PrintTicket* format = session ? session->GetTicket(kPageFormatTicket) : nullptr;
    if (format == nullptr) return kPrintRefused;
    // The status is asked first, so that the pointer below is dereferenced only for a readable
    // item.
    const OSStatus status = format->Status<long>(kOrientationItem);
    if (status != kPrintNoError) return status;
    const long value = *format->Get<long>(kOrientationItem);
    orientation = value == kPrintLandscape || value == kPrintReverseLandscape ? 1 : 0;
    return kPrintNoError;
}

bool IsCurrentPaperCustom(const PrintTicket* paperInfo) {
    const bool* custom = paperInfo ? paperInfo->Get<bool>(kCustomPaperItem) : nullptr;
    return custom != nullptr && *custom;
}

OSStatus ReadPageSetupFromSession(const PrintSession* session, PDPlatformData& pageSetup) {
    if (session == nullptr) return kPrintRefused;
    const PrintTicket* format = session->GetTicket(kPageFormatTicket);
    if (format == nullptr) return kPrintNoError;
    const TicketArray* papers = format->Get<TicketArray>(kPaperInfoTicketItem);
    if (papers == nullptr || papers->empty() || !papers->front()) return kPrintNoError;
    const PrintTicket& paper = *papers->front();

    // The PPD's paper name, as the driver's own name when it is one of its sizes.
    bool matched = false;
    if (const std::string* name = paper.Get<std::string>(kPaperNameItem)) {
        // The raw PPD name goes in first and stays for a paper the driver does not know; a known
        // one has it replaced below by the localised name.
        PDutf8cpy_s(pageSetup.name, name->c_str(), sizeof(pageSetup.name));
        const ePDLLanguage language = GetPPDLanguage(*session);
        const uint32_t size = PageSizeFromPaperName(*name);
        if (size != ePDLPageSize_Custom) {
            matched = true;
            pageSetup.pageSize = size;
            UTF8Converter::encode_utf8(pageSetup.name, LocalizePDLFeature(language, sPDLPageSize.ValueText(size)),
                                       sizeof(pageSetup.name));
        }
    }

    // The paper's size from its unadjusted rectangle in points.
    if (const PrintRect* rect = paper.Get<PrintRect>(kPaperRectItem)) {
        pageSetup.width = MicrometresFromPoints(rect->right - rect->left);
        pageSetup.height = MicrometresFromPoints(rect->bottom - rect->top);
    }
    // The custom flag outranks a matched name: such a paper keeps the localised name and the
    // measured size, but its index becomes custom. A ticket without a name also ends here, as
    // matched is still false.
    if (!matched || IsCurrentPaperCustom(&paper)) pageSetup.pageSize = ePDLPageSize_Custom;
    return kPrintNoError;
}

OSStatus GetTicketFromSession(const PrintSession& session, const std::string& key, PrintTicket** out) {
    *out = session.GetData(key);
    // The pointer is written on both paths, so it is null whenever the status is kPrintNoSuchItem.
    return *out ? kPrintNoError : kPrintNoSuchItem;
}
