// taveldevice: ask a printer what the settings application asks it, from a
// shell, and print what came back.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "record/record-descriptors.h"
#include "record/record-encoding.h"
#include "settings/model/model-config-file.h"
#include "settings/device/device-socket-layer.h"
#include "settings/device/device-archive.h"
#include "settings/device/device-snmp.h"
#include "settings/device/device-tables.h"
#include "settings/device/device-trays.h"
#include "settings/device/device-units.h"

namespace {

// ---- Local types ------------------------------------------------------------

// Statuses of a command's run: the program's exit status, but for
// kNoAnswer, which the program explains before it exits with 1.
constexpr int kDone = 0;
// Returned once a message is on stderr, so main passes it through without adding an explanation.
constexpr int kFailed = 1;  // said already
// Negative so that it differs from the exit statuses 0, 1 and 2. It must not leave main, which
// turns it into kFailed.
constexpr int kNoAnswer = -1;

// Ties a command name to its function and to the two facts main and ExplainNoAnswer need: how many
// arguments to insist on, and whether a missing SNMP library could be the cause of a failure.
struct Command {
    const char* name;
    const char* usage;
    int argumentCount;  // after the host
    bool snmp;          // asks over SNMP (else over HTTP)
    // argv starts after the host, so argv[0] is the first of the argumentCount extra arguments.
    // The functions index it without a check because main has compared the count first.
    int (*run)(const std::string& host, char** argv);
};

// Prints the media setters the tray sync calls.
class PrintingSink : public DeviceSettingsSink {
public:
    explicit PrintingSink(std::string host) : host_(std::move(host)) {}
    std::string PrinterHost() const override { return host_; }
    // The tray sync is handed an all-zero record, which stands for no units installed; the two
    // unit setters below drop what they are given, so this sink reports tray media and nothing
    // else.
    PDInstallableOptions InstalledUnits() const override { return {}; }
    void ReplaceInstalledUnits(const PDInstallableOptions&) override {}
    void SetInstallableUnit(uint8_t PDInstallableOptions::*, uint8_t) override {}
    // The feature's number indexes both arrays, so their order must follow the TrayMedia
    // enumeration. Number 1 for tray 3 takes "MediaWeight" and the weight list, and the line
    // starts with MediaWeightTray3.
    void SetTrayMedia(unsigned tray, TrayMedia feature, uint8_t value) override {
        static const char* const kFeatures[] = {"MediaType", "MediaWeight", "MediaColor", "MediaPrepunched"};
        static const PDLFeature* const kLists[] = {&sPDLMediaTypeTray1, &sPDLMediaWeightTray1, &sPDLMediaColorTray1,
                                                   &sPDLMediaPrepunchedTray1};  // every tray shares its lists
        const int f = static_cast<int>(feature);
        const char* name = kLists[f]->ValueName(value);
        // A value the list has no name for prints as "?", since a null pointer must not reach %s.
        std::printf("%sTray%u\t%s\n", kFeatures[f], tray, name ? name : "?");
    }

private:
    std::string host_;
};

// ---- Commands -------------------------------------------------------------------

int RunUnits(const std::string& host, char**) {
    PDInstallableOptions units{};
    if (!QueryInstallableOptions(host, 0, "", nullptr, &units, SnmpReadCommunity())) return kNoAnswer;
    // Set after the query and before the dump, so the printed hex carries the mark as well.
    units.configured = 1;
    // The 12 bytes of the record give 24 hexadecimal digits, the form that the --units option of
    // tavelcore accepts. The dump is of raw memory, so it follows the layout of the struct.
    std::printf("%s\n", PDHexEncode(reinterpret_cast<const unsigned char*>(&units), sizeof units).c_str());
    std::printf("PaperSources\t%u\nMultiFolder\t%u\nStacker\t%u\nSaddleStitcher\t%u\nBinder\t%u\nStapler\t%u\n"
                "MultiHolePunch\t%u\nPostInserter\t%u\n",
                units.PaperSources, units.MultiFolder, units.Stacker, units.SaddleStitcher, units.Binder,
                units.Stapler, units.MultiHolePunch, units.PostInserter);
    return kDone;
}

int RunTrays(const std::string& host, char**) {
    PrintingSink sink(host);
    DeviceTrayInfo trays[8] = {};
    // The sync reports through the sink while it runs, so the setter lines come out before the
    // table printed below. That table is printed only when the sync succeeds.
    if (!SyncTrayMediaFromDevice(&sink, trays, SnmpReadCommunity())) return kNoAnswer;
    for (int i = 0; i < 8; ++i) {
        // Only numbers below ePDLPageSize_Count have a name in the list; anything from there up is
        // shown as Custom, and sizeText then carries the detail.
        const char* size = trays[i].pageSize < ePDLPageSize_Count ? sPDLPageSize.ValueName(trays[i].pageSize) : "Custom";
        // The array counts from 0 and the printer's trays from 1, so trays[0] is printed as Tray1.
        std::printf("Tray%d\t%s\t%s\t%s\n", i + 1, size, trays[i].sizeText, trays[i].mediaName);
    }
    return kDone;
}

int RunToneCurves(const std::string& host, char**) {
    std::vector<ToneCurveName> names;
    // A false result means no usable answer. A query that succeeds with an empty list prints
    // nothing and still ends in kDone, as in the other list commands.
    if (!QueryToneCurveNames(host, names, SnmpReadCommunity())) return kNoAnswer;
    for (const ToneCurveName& name : names) std::printf("%s\n", name.name);
    return kDone;
}

int RunPapers(const std::string& host, char**) {
    std::vector<DevicePaperName> papers;
    if (!QueryDevicePaperTable(host, papers, SnmpReadCommunity())) return kNoAnswer;
    for (const DevicePaperName& p : papers) {
        std::printf("%u\t%s\t%u\t%u\t%u\t%u\n", p.id, p.name, p.media[0], p.media[1], p.media[2], p.media[3]);
    }
    return kDone;
}

int RunCustomPapers(const std::string& host, char**) {
    std::list<PDPageSizeData> papers;
    if (!QueryDeviceCustomPapers(host, papers, SnmpReadCommunity())) return kNoAnswer;
    for (const PDPageSizeData& p : papers) std::printf("%s\t%u\t%u\n", p.name, p.width, p.height);
    return kDone;
}

int RunScreens(const std::string& host, char**) {
    DeviceScreenSettings screens{};
    if (!QueryDeviceScreenTable(host, screens, SnmpReadCommunity())) return kNoAnswer;
    // A null pointer marks an entry the printer did not supply as valid. The position gives the
    // letter, so A must stay first: if only b is valid, the loop skips 0 and prints one line
    // starting with B.
    const DeviceScreenEntry* entries[] = {screens.aValid ? &screens.a : nullptr, screens.bValid ? &screens.b : nullptr};
    for (int i = 0; i < 2; ++i) {
        if (!entries[i]) continue;
        const DeviceScreenEntry& e = *entries[i];
        std::printf("%c\tscreening %d\tfrequency %s\tangle %s\tdot %s\t%s\n", i ? 'B' : 'A', e.screening,
                    sPDLScreenFreq.Option(static_cast<uint32_t>(e.frequency)),
                    sPDLScreenAngle.Option(static_cast<uint32_t>(e.angle)),
                    sPDLScreenDot.ValueName(static_cast<uint32_t>(e.dot)), e.toneCurve);
    }
    return kDone;
}

int RunJobs(const std::string& host, char**) {
    std::vector<ArchiveJobInfo> jobs;
    if (!GetArchiveJobs(host, &jobs)) return kNoAnswer;
    for (const ArchiveJobInfo& j : jobs) {
        // utf8_str returns temporary buffers that live until the end of this statement. Keeping a
        // data pointer in a variable for a later printf would leave it dangling.
        std::printf("%u\t%s\t%d\t%s\t%s\n", j.id, j.name.utf8_str().data(), j.pageCount,
                    j.pageSize.utf8_str().data(), j.resolution.utf8_str().data());
    }
    return kDone;
}

int RunBitmap(const std::string& host, char** argv) {
    wxImage image;
    const bool small = std::strcmp(argv[2], "S") == 0;
    // Job and page are read as decimal numbers; the picture is decoded into image, which is used
    // only after a true result.
    if (!GetArchiveJobBitmap(host, static_cast<uint32_t>(std::strtoul(argv[0], nullptr, 10)),
                             static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)), small, &image)) {
        return kNoAnswer;
    }
    std::printf("%dx%d\n", image.GetWidth(), image.GetHeight());
    // The size is already on stdout by now, so a failed save still shows that the printer
    // answered. It returns kFailed rather than kNoAnswer, because main would otherwise put the
    // blame on the printer.
    if (image.SaveFile(argv[3], wxBITMAP_TYPE_PNG)) return kDone;
    std::fprintf(stderr, "taveldevice: the page picture could not be written to %s\n", argv[3]);
    return kFailed;
}

// The password comes from the environment, so it shows in no process list.
int RunDelete(const std::string& host, char** argv) {
    const char* password = std::getenv("TAVEL_JOB_PASSWORD");
    // An unset and an empty variable are treated alike, and both stop the command before the
    // printer is contacted. The 2 is the status for wrong usage and passes through main unchanged.
    if (!password || !*password) {
        std::fputs("taveldevice: set TAVEL_JOB_PASSWORD to the job's password\n", stderr);
        return 2;
    }
    return DeleteArchiveJob(host, static_cast<uint32_t>(std::strtoul(argv[0], nullptr, 10)), password) ? kDone
                                                                                                       : kNoAnswer;
}

// The numbers count what follows HOST. For bitmap that is JOB, PAGE, S or M, and OUT.png, so 4.
// The flag after it must match the protocol the function uses, or ExplainNoAnswer would look for
// the wrong cause.
constexpr Command kCommands[] = {
    {"units", "units HOST            installed units: the record as hex, then each unit", 0, true, RunUnits},
    {"trays", "trays HOST            tray media setters, then each tray's size and media name", 0, true, RunTrays},
    {"tone-curves", "tone-curves HOST      tone-curve names", 0, true, RunToneCurves},
    {"papers", "papers HOST           named papers: id, name, type, weight, colour, prepunched", 0, true, RunPapers},
    {"custom-papers", "custom-papers HOST    custom papers: name, width and height in micrometres", 0, true,
     RunCustomPapers},
    {"screens", "screens HOST          the screen entries A and B", 0, true, RunScreens},
    {"jobs", "jobs HOST             the job archive: id, name, pages, page size, resolution", 0, false, RunJobs},
    {"bitmap", "bitmap HOST JOB PAGE S|M OUT.png  one page picture, saved as PNG", 4, false, RunBitmap},
    {"delete", "delete HOST JOB       deletes a job (password in TAVEL_JOB_PASSWORD)", 1, false, RunDelete},
};

// Says why a command got no answer: the SNMP library when it is missing,
// else the printer.
void ExplainNoAnswer(const Command& command, const std::string& host) {
    // HTTP commands do not use the SNMP library, so its state is not consulted for them; the text
    // stays empty and the message speaks of the printer.
    const std::string why = command.snmp ? SnmpLibraryProblem() : std::string();
    std::fprintf(stderr, "taveldevice: %s %s: %s\n", command.name, host.c_str(),
                 why.empty() ? "no answer from the printer, or none that could be read" : why.c_str());
}

int Usage() {
    std::fputs("usage: taveldevice COMMAND HOST [ARGS]   (HOST may carry a port: HOST:PORT)\n", stderr);
    for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Every command needs a host, so the shortest valid line has three words, the program's name
    // included.
    if (argc < 3) return Usage();
    for (const Command& c : kCommands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        // The count must match exactly. A delete line has 3 + 1 = 4 words, and a fifth is refused
        // before the toolkit starts or anything is sent.
        if (argc != 3 + c.argumentCount) return Usage();
        // wxEntryStart works on the application object set here, and this program has no
        // wxIMPLEMENT_APP to make one. wxWidgets takes ownership and deletes it in wxEntryCleanup.
        wxApp::SetInstance(new wxAppConsole);
        if (!wxEntryStart(argc, argv)) {
            std::fputs("taveldevice: the toolkit could not be started\n", stderr);
            return 2;
        }
        // Image formats are handled by registered handlers; without this call RunBitmap could not
        // save its PNG.
        wxInitAllImageHandlers();
        InitSocketLayer();
        // The status is held while the socket layer and then the toolkit are shut down, in the
        // reverse order of their start. Returning straight from here would skip both.
        const int status = c.run(argv[2], argv + 3);
        ShutdownSocketLayer();
        wxEntryCleanup();
        if (status != kNoAnswer) return status;
        ExplainNoAnswer(c, argv[2]);
        return kFailed;
    }
    return Usage();
}
