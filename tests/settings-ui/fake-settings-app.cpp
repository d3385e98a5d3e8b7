// A stand-in for tavelsettings in the tests of the settings-UI library: it
// connects to the socket that "TAVELPDECONNECTION" names, asks for
// everything, writes what it got to the file FAKE_SETTINGS_REPORT names,
// and then does what FAKE_SETTINGS_MODE says:
//   accept   sends the record back with Layout set to 2, exits 1
//   cancel   sends nothing, exits 0
//   raise    waits for raiseUI, exits 3 (5 when the connection ends first)
//   garbage  sends a frame of an unknown kind, exits 4 once the server has
//            ended the connection (6 when it answers instead)
//   absent   does not connect at all, exits 7
// It exits 2 when it cannot connect or a call fails.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/connection-protocol.h"
#include "platform/connection-socket.h"
#include "record/record-layout.h"

namespace {

int gFd = -1;

// Calls request and returns the reply's payload, passing over raiseUI as
// the application does; exits 2 on failure.
ConnectionBytes Call(ConnectionMessage request, const ConnectionBytes& argument = {}) {
    if (!ConnectionSend(gFd, static_cast<uint8_t>(request), argument)) std::exit(2);
    ConnectionFrame frame;
    do {
        if (ConnectionReceive(gFd, frame) != ConnectionReceiveStatus::Frame) std::exit(2);
    } while (frame.kind == static_cast<uint8_t>(ConnectionMessage::RaiseUI));
    if (frame.kind != ConnectionReplyKind(request)) std::exit(2);
    return frame.payload;
}

// The value of an optional reply; exits 2 when there is none.
ConnectionBytes Value(ConnectionMessage request) {
    std::optional<ConnectionBytes> value;
    if (!ConnectionDecodeOptional(Call(request), value) || !value) std::exit(2);
    return *value;
}

// Mode and owner of the folder that holds the socket.
std::string FolderReport(const std::string& socket) {
    struct stat info {};
    const std::string folder = socket.substr(0, socket.rfind('/'));
    if (::stat(folder.c_str(), &info) != 0) return "folder=missing\n";
    char line[128];
    std::snprintf(line, sizeof line, "folder=%s\nmode=%o\nowner=%u\n", folder.c_str(),
                  static_cast<unsigned>(info.st_mode & 07777), static_cast<unsigned>(info.st_uid));
    return line;
}

}  // namespace

int main(int argc, char** /*argv*/) {
    const char* socket = std::getenv("TAVELPDECONNECTION");
    const char* mode = std::getenv("FAKE_SETTINGS_MODE");
    const char* reportPath = std::getenv("FAKE_SETTINGS_REPORT");
    const std::string how = mode ? mode : "accept";
    if (how == "absent") return 7;
    if (!socket || !reportPath) return 2;
    gFd = ConnectionConnect(socket);
    if (gFd < 0) return 2;

    // Everything the application asks at start.
    Call(ConnectionMessage::SetDelegate);
    std::ofstream report(reportPath);
    report << "arguments=" << argc - 1 << "\n" << FolderReport(socket);
    report << "name=" << ConnectionBytesText(Value(ConnectionMessage::PrinterName)) << "\n";
    report << "host=" << ConnectionBytesText(Value(ConnectionMessage::GetPrinterHost)) << "\n";
    PDPlatformData setup;
    if (!ConnectionDecodePlatformData(Value(ConnectionMessage::GetPlatformData), setup)) return 2;
    report << "paper=" << setup.name << "\npageSize=" << setup.pageSize << "\norientation=" << setup.orientation
           << "\npaperFeed=" << setup.paperFeed << "\n";
    std::vector<ConnectionBytes> papers;
    if (!ConnectionDecodeArray(Value(ConnectionMessage::GetPaperList), papers)) return 2;
    report << "papers=" << papers.size() << "\n";
    for (const ConnectionBytes& bytes : papers) {
        PDPageSizeData paper{};
        if (ConnectionDecodePageSizeData(bytes, paper)) report << "paper " << paper.name << "\n";
    }
    const ConnectionBytes bytes = Value(ConnectionMessage::GetCoreData);
    report << "record=" << bytes.size() << "\n";
    report.close();

    if (how == "cancel") return 0;
    if (how == "raise") {
        ConnectionFrame frame;
        const bool raised = ConnectionReceive(gFd, frame) == ConnectionReceiveStatus::Frame &&
                            frame.kind == static_cast<uint8_t>(ConnectionMessage::RaiseUI);
        return raised ? 3 : 5;
    }
    if (how == "garbage") {
        const uint8_t unknown[] = {0x3F, 0, 0, 0, 0};
        if (::write(gFd, unknown, sizeof unknown) != sizeof unknown) return 2;
        ConnectionFrame frame;
        return ConnectionReceive(gFd, frame) == ConnectionReceiveStatus::Frame ? 6 : 4;
    }

    // OK: the record comes back with a booklet layout.
    if (bytes.size() != kPDCoreDataSize) return 2;
    PDCoreData record;
    std::memcpy(record.Bytes(), bytes.data(), kPDCoreDataSize);
    record.Layout.Set(2);
    Call(ConnectionMessage::SetCoreData, ConnectionBytes(record.Bytes(), record.Bytes() + kPDCoreDataSize));
    return 1;
}
