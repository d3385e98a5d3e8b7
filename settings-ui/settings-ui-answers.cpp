// Replies of the print-dialog side to the settings application's requests.
#include "settings-ui/settings-ui-answers.h"

#include <cstring>
#include <optional>

namespace {

// The payload of the reply to request; nullopt for a kind that is no request.
std::optional<ConnectionBytes> ReplyPayload(const ConnectionFrame& request, SettingsAnswers& answers) {
    switch (static_cast<ConnectionMessage>(request.kind)) {
        case ConnectionMessage::GetPaperList: {
            std::vector<ConnectionBytes> elements;
            for (const PDPageSizeData& paper : answers.papers) {
                // Papers past the limit are dropped from the end, so the first ones in offering
                // order survive.
                if (elements.size() == kConnectionMaxPapers) break;
                elements.push_back(ConnectionEncodePageSizeData(paper));
            }
            return ConnectionEncodeOptional(ConnectionEncodeArray(elements));
        }
        case ConnectionMessage::GetPlatformData:
            return ConnectionEncodeOptional(ConnectionEncodePlatformData(answers.pageSetup));
        case ConnectionMessage::SetCoreData:
            // The copy below reads exactly kPDCoreDataSize bytes, so the size must match first; a
            // mismatch leaves both the record and recordReceived as they were.
            if (request.payload.size() == kPDCoreDataSize) {
                std::memcpy(answers.record.Bytes(), request.payload.data(), kPDCoreDataSize);
                answers.recordReceived = true;
            }
            // An empty payload still counts as a reply; nullopt would make ServeOne end the
            // connection.
            return ConnectionBytes();
        // After an accepted SetCoreData this returns the new record, since both use
        // answers.record.
        case ConnectionMessage::GetCoreData:
            return ConnectionEncodeOptional(
                ConnectionBytes(answers.record.Bytes(), answers.record.Bytes() + kPDCoreDataSize));
        case ConnectionMessage::GetPrinterHost:
            return ConnectionEncodeOptional(ConnectionTextBytes(answers.host));
        case ConnectionMessage::PrinterName:
            return ConnectionEncodeOptional(ConnectionTextBytes(answers.printerName));
        case ConnectionMessage::SetDelegate:
            return ConnectionBytes();
        // RaiseUI goes from this side to the application, so on arrival it gets nullopt, like an
        // unknown kind.
        case ConnectionMessage::RaiseUI:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool SettingsAnswerRequest(const ConnectionFrame& request, SettingsAnswers& answers, ConnectionFrame& reply) {
    // A frame with the reply bit set is itself a reply and is never answered.
    if (request.kind & kConnectionReplyBit) return false;
    std::optional<ConnectionBytes> payload = ReplyPayload(request, answers);
    if (!payload) return false;
    // The reply keeps the request's kind and adds only the reply bit.
    reply.kind = static_cast<uint8_t>(request.kind | kConnectionReplyBit);
    reply.payload = std::move(*payload);
    return true;
}
