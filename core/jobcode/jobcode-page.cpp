// The end-setup, page setup, page trailer and trailer code.
#include "jobcode/jobcode-page.h"

#include "jobcode/jobcode-setup.h"
#include "jobcode/jobcode-tabs.h"
#include "record/record-encoding.h"

namespace {

// The call of the tab-sheet procedure Tavel_TP1, when the printer has
// defined it in the tab-sheet dictionary; it needs no feature dictionary.
constexpr const char* kTabProcedureCall =
    "\r\nuserdict /TavelTABdict known { userdict /TavelTABdict get /Tavel_TP1 known { userdict /TavelTABdict "
    "get "
    "/Tavel_TP1 get exec } if } if\r\n";

// The guarded call of a printer-side procedure without arguments.
std::string Call(bool& dictCreated, const char* name) {
    std::string arguments;
    return PDPSFeatureCall(dictCreated, name, arguments);
}

// The page-trailer marker as a PostScript hexadecimal string.
const std::string& HexMarker() {
    static const std::string marker =
        "<" +
        PDHexEncode(reinterpret_cast<const unsigned char*>(PDPSPageTrailerMarker().data()),
                    PDPSPageTrailerMarker().size()) +
        ">";
    return marker;
}

}  // namespace

const std::string& PDPSPageTrailerMarker() {
    static const std::string marker = "%%TAVELPAGETRAILER%%";
    return marker;
}

std::string PDGetEndSetupCode(const PDCoreData& record) {
    bool dictCreated = false;
    std::string code = PDPSFeatureDef(dictCreated, "Tavel_V11", HexMarker());
    code += Call(dictCreated, "Tavel_NupP0");
    code += PDGetTabSheetCode(record);
    return code;
}

std::string PDGetBeginPageSetupCode(const PDCoreData& record, unsigned long) {
    bool dictCreated = false;
    std::string code = kTabProcedureCall;
    code += Call(dictCreated, "Tavel_P4");
    code += PDPSPageSizeAndOrientation(dictCreated, record);
    code += Call(dictCreated, "Tavel_P8_MAC");
    return code;
}

std::string PDGetPageTrailerCode(const PDCoreData&, unsigned long) {
    bool dictCreated = false;
    std::string code = "\r\n";
    code += Call(dictCreated, "Tavel_NupP3");
    code += PDPSPageTrailerMarker();
    code += "\r\n";
    return code;
}

std::string PDGetTrailerCode(const PDCoreData&, unsigned long) {
    bool dictCreated = false;
    std::string code = kTabProcedureCall;
    code += Call(dictCreated, "Tavel_P6");
    return code;
}
