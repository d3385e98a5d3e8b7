// tavelpde-sim: a stand-in for the print dialog. It loads the plug-in from
// its bundle folder and drives it as the dialog does, on a print session
// whose printer is a CUPS queue, then prints what the plug-in left: the
// summary, the ticket's PPD dictionary, or the same entries as the option
// string of `lp -o`.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "pde/pde-controls.h"
#include "pde/pde-ticket.h"
#include "platform/plugin-interface.h"
#include "platform/system-version.h"
#include "record/record-text.h"

namespace {

// Turns the command line into Options, builds a print session on the queue and, when a record is
// given, seeds the session's ticket before the plug-in is loaded. LoadPlugin then fetches the
// panel interface from the library, and main calls it in a fixed order from Prologue to Terminate,
// passing one context throughout. The session is the shared state: the plug-in works on it, and
// PrintResults reads its ticket after Terminate. Call statuses go to stderr through Report, which
// leaves stdout to the requested results.
constexpr char kUsage[] =
    "usage: tavelpde-sim --bundle DIR --queue NAME [--record FILE] [--paper NAME] [--landscape]\n"
    "                    [--system-version HEX] [--settings] [--print summary|ticket|options]...\n"
    "  --bundle DIR         the plug-in's bundle folder (holding tavelpde.so and Resources)\n"
    "  --queue NAME         the CUPS queue the session prints to (CUPS_SERVER names the server)\n"
    "  --record FILE        seeds the ticket with the record of this text form ('-': standard input)\n"
    "  --paper NAME         the page setup's PPD paper (default: the PPD's)\n"
    "  --landscape          the page setup's orientation\n"
    "  --system-version HEX the system version the plug-in sees (default 1050)\n"
    "  --settings           presses the panel's \"Settings\" button while it is open\n"
    "  --print WHAT         prints the summary pairs, the ticket's PPD dictionary, or its entries\n"
    "                       as one CUPS option string; may be given more than once\n";

// An empty record or paper means the option was not given. Bundle and queue have no default and
// must be filled by ParseOptions.
struct Options {
    std::string bundle;
    std::string queue;
    std::string record;
    std::string paper;
    bool landscape = false;
    int32_t systemVersion = 0x1050;
    bool pressSettings = false;
    // Kept in the order given, repeats included; when it stays empty, the run prints no results.
    std::vector<std::string> print;
};

// Reads the command line into options; false on a mistake.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // The two switches without a value are tested before hasValue, so that either may be the
        // last word of the line.
        if (arg == "--landscape") {
            options.landscape = true;
        } else if (arg == "--settings") {
            options.pressSettings = true;
        } else if (!hasValue) {
            // The last word got this far, so it is an option lacking its value or an unknown word;
            // both are mistakes.
            return false;
        } else if (arg == "--bundle") {
            // The increment consumes the value as well, so the loop does not read it as an option,
            // even when it begins with a dash.
            options.bundle = argv[++i];
        } else if (arg == "--queue") {
            options.queue = argv[++i];
        } else if (arg == "--record") {
            options.record = argv[++i];
        } else if (arg == "--paper") {
            options.paper = argv[++i];
        } else if (arg == "--system-version") {
            // Read in base 16 without needing a prefix: "1050" becomes 0x1050, which is 4176 in
            // decimal and equal to the default.
            options.systemVersion = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 16));
        } else if (arg == "--print") {
            const std::string what = argv[++i];
            if (what != "summary" && what != "ticket" && what != "options") return false;
            options.print.push_back(what);
        } else {
            return false;
        }
    }
    return !options.bundle.empty() && !options.queue.empty();
}

// The text form in file ("-": standard input) as a verified record: the
// defaults with the fields it names (as tavelcore reads it); false when the
// file cannot be read.
bool ReadRecord(const std::string& file, PDCoreData& record) {
    std::ostringstream text;
    if (file == "-") {
        // Copying the stream buffer keeps blanks and line breaks, which formatted reading would
        // drop.
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(file);
        if (!in) return false;
        text << in.rdbuf();
    }
    PDString2CoreData(text.str(), record);
    return true;
}

// value as one CUPS option value: quoted when it holds a blank, a quote
// or a backslash.
std::string OptionValue(const std::string& value) {
    // A plain value such as A4 goes out unchanged, and an empty one stays empty rather than
    // becoming a pair of quotes.
    if (value.find_first_of(" \t'\"\\") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        // Within double quotes only the double quote and the backslash need escaping. The value
        // a"b becomes "a\"b", while a blank or a single quote is covered by the outer quotes
        // alone.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Reports one call's status; returns it.
OSStatus Report(const char* call, OSStatus status) {
    std::fprintf(stderr, "tavelpde-sim: %s -> %d\n", call, static_cast<int>(status));
    return status;
}

// The plug-in's panel interface from the factory of the library at path.
struct LoadedPlugin {
    // The three members are filled in this order, and null means that step was not reached.
    // UnloadPlugin relies on this to release a partly loaded plug-in.
    void* library = nullptr;
    IUnknownVTbl** unknown = nullptr;
    PDEInterfaceInstance* pde = nullptr;
};

bool LoadPlugin(const std::string& bundle, LoadedPlugin& plugin) {
    // RTLD_NOW resolves all function symbols at once, so a missing one fails here with a dlerror
    // text instead of in the middle of a later call. RTLD_LOCAL keeps the library's names from
    // serving libraries loaded later.
    plugin.library = dlopen((bundle + "/tavelpde.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (plugin.library == nullptr) {
        std::fprintf(stderr, "tavelpde-sim: %s\n", dlerror());
        return false;
    }
    auto factory = reinterpret_cast<PlugInFactoryFunction>(dlsym(plugin.library, "PDEPluginFactory"));
    PlatformUUIDBytes pdeInterface{};
    if (factory == nullptr || !PlatformUUIDFromText(kPDEInterfaceUUID, pdeInterface)) return false;
    // The factory yields only the base interface; the panel interface has to be asked for by its
    // UUID through QueryInterface. Both pointers are kept, because UnloadPlugin releases them
    // separately.
    plugin.unknown = static_cast<IUnknownVTbl**>(factory(nullptr, nullptr));
    if (plugin.unknown == nullptr) return false;
    void* out = nullptr;
    if ((*plugin.unknown)->QueryInterface(plugin.unknown, pdeInterface, &out) != kResultOK) return false;
    plugin.pde = static_cast<PDEInterfaceInstance*>(out);
    return true;
}

void UnloadPlugin(LoadedPlugin& plugin) {
    if (plugin.pde) plugin.pde->vtbl->Release(&plugin.pde);
    if (plugin.unknown) (*plugin.unknown)->Release(plugin.unknown);
    // Closed last, because the Release functions called above are code inside this library.
    if (plugin.library) dlclose(plugin.library);
}

// Walks the --print requests in order. Summary lines come from the two arrays, while the other
// forms both read the ticket's dictionary, so they reflect it as it is after the plug-in has been
// terminated.
void PrintResults(const Options& options, PrintSession& session, const TextArray& titles,
                  const TextArray& values) {
    OSStatus status = 0;
    const PPDDictionary* dictionary = PrintTicketPPDDictionary(*session.GetTicket(kPrintSettingsTicket), status);
    for (const std::string& what : options.print) {
        if (what == "summary") {
            // Titles and values pair up by position; should the lengths differ, the surplus of the
            // longer array is left out.
            for (std::size_t i = 0; i < titles.size() && i < values.size(); ++i) {
                std::cout << titles[i] << ": " << values[i] << '\n';
            }
        } else if (what == "ticket") {
            for (const auto& entry : *dictionary) std::cout << entry.first << '=' << entry.second << '\n';
        } else {
            std::string line;
            for (const auto& entry : *dictionary) {
                // The separator is added before every entry but the first. Entries Size with A4
                // and Note with a b, in that order, give Size=A4 Note="a b". The ticket form above
                // prints values unquoted.
                line += (line.empty() ? "" : " ") + entry.first + '=' + OptionValue(entry.second);
            }
            std::cout << line << '\n';
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Done before the plug-in is loaded, so that its code finds the chosen version from its first
    // call on.
    SetPlatformSystemVersion(options.systemVersion);

    // The session on the queue, its ticket seeded as an earlier print left it.
    PrintSession session;
    if (Report("session", PrintSessionForQueue(session, options.queue, options.paper,
                                               options.landscape ? kPrintLandscape : kPrintPortrait)) != 0) {
        std::fprintf(stderr, "tavelpde-sim: no usable queue %s\n", options.queue.c_str());
        return 1;
    }
    if (!options.record.empty()) {
        PDCoreData record;
        if (!ReadRecord(options.record, record)) {
            std::fprintf(stderr, "tavelpde-sim: %s cannot be read\n", options.record.c_str());
            return 1;
        }
        PPDDictionary saved;
        StoreRecordInDictionary(record, saved);
        // The saved settings have to be in the session before Initialize receives it, or the
        // plug-in would start from a ticket without the record.
        PrintSessionRestoreSettings(session, saved);
    }

    LoadedPlugin plugin;
    if (!LoadPlugin(options.bundle, plugin)) {
        std::fprintf(stderr, "tavelpde-sim: no plug-in in %s\n", options.bundle.c_str());
        // LoadPlugin can fail after dlopen has succeeded, so whatever it did obtain is given back
        // here.
        UnloadPlugin(plugin);
        return 1;
    }
    // This table belongs to the loaded library, so the reference must not be used after
    // UnloadPlugin.
    const PDEInterfaceVTbl& pde = *plugin.pde->vtbl;

    // The dialog's calls, in the dialog's order.
    Window window("Print");
    Control* pane = window.AddControl(ControlKind::UserPane, ControlID{}, ControlRect{40, 20, 420, 560});
    PMPDEContext context = nullptr;
    OSType creator = 0;
    const char* kind = nullptr;
    const char* title = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    // Prologue fills in context, which the later calls take to find the same panel again; it
    // therefore has to come first.
    Report("Prologue", pde.Prologue(&context, &creator, &kind, &title, &width, &height));
    PMPDEFlags flags = 0;
    const OSStatus initialized = Report("Initialize", pde.Initialize(context, &flags, nullptr, pane, &session));
    const OSStatus synced = Report("Sync", pde.Sync(context, &session, false));
    TextArray* titles = nullptr;
    TextArray* values = nullptr;
    // Asked for before the panel opens, so the summary is requested ahead of any press of the
    // Settings button.
    Report("GetSummary", pde.GetSummaryText(context, &titles, &values));
    Report("Open", pde.Open(context));
    if (options.pressSettings) {
        // The button is looked up after Open, by the plug-in's signature and control number. If
        // the window has no such control, the step is reported as kPrintNoSuchItem and the
        // sequence goes on to Close.
        Control* button = window.FindControl(ControlID{kPanelSignature, kControlSettings});
        Report("Settings", button ? ClickControl(*button) : kPrintNoSuchItem);
    }
    Report("Close", pde.Close(context));
    Report("Terminate", pde.Terminate(context, 0));

    // The pointers stay null if the plug-in set no arrays; empty ones then take their place and
    // the summary prints no lines.
    PrintResults(options, session, titles ? *titles : TextArray{}, values ? *values : TextArray{});
    // The arrays are the caller's to free, and deleting a null pointer does nothing.
    delete titles;
    delete values;
    UnloadPlugin(plugin);
    // Only Initialize and Sync decide the exit status. A failure in another call, such as Open or
    // Terminate, shows on stderr but still allows 0.
    return initialized == kPrintNoError && synced == kPrintNoError ? 0 : 1;
}
