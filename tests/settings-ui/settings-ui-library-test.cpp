// corvane_VRT_4400.so as the plug-in uses it: loaded by path, its six
// functions bound by name, the settings dialog run by the fake
// tavelsettings (fake-settings-app.cpp) on a print session of the shipped
// PPD.
#include "settings-ui/settings-ui-library.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/print-session.h"
#include "record-support.h"
#include "record/record-encoding.h"
#include "settings-ui-test-support.h"
#include "temp-folder.h"

namespace {

// The library, loaded as the plug-in loads it, with its six functions.
class SettingsUILibrary : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = ::dlopen(TAVEL_SETTINGS_UI_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << ::dlerror();
        initialize_ = Bind<InitializeWXFunction>("InitializeWX");
        uninitialize_ = Bind<UninitializeWXFunction>("UninitializeWX");
        raise_ = Bind<RaiseWXFunction>("RaiseWX");
        show_ = Bind<ShowFromExternFunction>("ShowFromExtern");
        summary_ = Bind<PDConvertToSummaryFunction>("PDConvertToSummary");
        readConfig_ = Bind<ReadConfigFunction>("ReadConfig");
    }
    void TearDown() override {
        if (handle_) ::dlclose(handle_);
    }

    template <class F>
    F Bind(const char* name) {
        void* symbol = ::dlsym(handle_, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<F>(symbol);
    }

    // Runs the dialog in the fake application's mode on record, for a
    // session of the shipped PPD; the fake's report goes to report_.
    bool Show(const char* mode, PDCoreData& record) {
        ScopedVariable how("FAKE_SETTINGS_MODE", mode);
        PrintSession session;
        session.SetCurrentPrinter(PrintPrinter{"VRT-Halle-2", "file:///dev/null", TAVEL_TEST_PPD});
        PMPrintSession handle = &session;
        PDPlatformData setup;
        PDInstallableOptions units{};
        const bool accepted = show_(&record, &setup, &units, nullptr, "rip.example", &handle);
        report_ = ReadFakeSettingsReport(folder_.Path("report"));
        return accepted;
    }

    void* handle_ = nullptr;
    InitializeWXFunction initialize_ = nullptr;
    UninitializeWXFunction uninitialize_ = nullptr;
    RaiseWXFunction raise_ = nullptr;
    ShowFromExternFunction show_ = nullptr;
    PDConvertToSummaryFunction summary_ = nullptr;
    ReadConfigFunction readConfig_ = nullptr;

    TempFolder folder_{"tavel-settings-ui"};
    ScopedVariable program_{"TAVEL_SETTINGS_PROGRAM", FAKE_SETTINGS_APP};
    ScopedVariable reportPath_{"FAKE_SETTINGS_REPORT", folder_.Path("report").c_str()};
    std::map<std::string, std::string> report_;
};

TEST_F(SettingsUILibrary, CanBeUsedOnlyWhenItsProgramIsThere) {
    EXPECT_TRUE(initialize_(nullptr));
    {
        ScopedVariable missing("TAVEL_SETTINGS_PROGRAM", folder_.Path("no-such-program").c_str());
        EXPECT_FALSE(initialize_(nullptr));
    }
    {
        // Beside the library in the build tree there is no tavelsettings.
        ScopedVariable unset("TAVEL_SETTINGS_PROGRAM", nullptr);
        EXPECT_FALSE(initialize_(nullptr));
    }
    uninitialize_();
}

TEST_F(SettingsUILibrary, AcceptedDialogEditsTheRecordInPlace) {
    PDCoreData record = Defaults();
    ASSERT_TRUE(Show("accept", record));
    EXPECT_EQ(record.Layout.Get(), 2);
    PDCoreData expected = Defaults();
    expected.Layout.Set(2);
    EXPECT_TRUE(SameBytes(record, expected));

    // The application heard of the session's printer and the plug-in's host.
    EXPECT_EQ(report_["name"], "VRT-Halle-2");
    EXPECT_EQ(report_["host"], "rip.example");
    EXPECT_GT(std::stoi(report_["papers"]), 30) << "one paper per page size of the PPD";
}

TEST_F(SettingsUILibrary, CancelledDialogLeavesTheRecordAlone) {
    PDCoreData record = Defaults();
    EXPECT_FALSE(Show("cancel", record));
    EXPECT_TRUE(SameBytes(record, Defaults()));
    EXPECT_EQ(report_["record"], "24288");
}

// A raise while no dialog runs writes to no connection: not before the
// first run, and not to the ended run's socket, whose descriptor number the
// descriptors opened next take again.
TEST_F(SettingsUILibrary, RaiseWithoutADialogWritesNowhere) {
    raise_();
    PDCoreData record = Defaults();
    ASSERT_TRUE(Show("accept", record));

    int pairs[8][2];
    for (auto& pair : pairs) ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    raise_();
    for (auto& pair : pairs) {
        for (const int end : pair) {
            char byte = 0;
            EXPECT_EQ(::recv(end, &byte, 1, MSG_DONTWAIT), -1)
                << "a raise reached descriptor " << pair[0] + pair[1] - end;
        }
        ::close(pair[0]);
        ::close(pair[1]);
    }
}

TEST_F(SettingsUILibrary, ReadConfigFillsTheInstalledUnitsTheApplicationStored) {
    TempFolder home("tavel-home");
    ScopedVariable homeVariable("HOME", home.Path("").c_str());
    const PDInstallableOptions stored{1, 4, 2, 1, 0, 1, 1, 0, 1};
    WriteAppConfig({{"InstallableOptions",
                     PDBase64Encode(reinterpret_cast<const unsigned char*>(&stored), sizeof stored)}});
    PDInstallableOptions units{};
    readConfig_(&units);
    EXPECT_EQ(std::memcmp(&units, &stored, sizeof units), 0);
    readConfig_(nullptr);
}

TEST_F(SettingsUILibrary, SummaryIsTheCores) {
    PDSummary summary;
    summary_(Defaults(), summary);
    EXPECT_FALSE(summary.empty());
}

}  // namespace
