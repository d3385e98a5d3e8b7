// What the tests against the fake printer share: its hosts from the
// environment that fake-printer.sh sets up, the job list its web server
// answers and the requests it saw, and a clock for the record of failed
// hosts that the tests move by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "settings/device/device-snmp.h"
#include "settings/model/model-config-file.h"

// The fake printer's SNMP agent, "127.0.0.1:PORT".
inline std::string FakePrinterSnmpHost() {
    const char* host = std::getenv("TAVEL_TEST_SNMP_HOST");
    return host ? host : "";
}

// The fake printer's web server, "127.0.0.1:PORT".
inline std::string FakePrinterHttpHost() {
    const char* host = std::getenv("TAVEL_TEST_HTTP_HOST");
    return host ? host : "";
}

// A file of the web server's folder.
inline std::string FakePrinterWebFile(const std::string& name) {
    const char* dir = std::getenv("TAVEL_TEST_HTTP_DIR");
    return std::string(dir ? dir : ".") + "/" + name;
}

// The job list the server answers next.
inline void UseJobList(const char* scenario) { std::ofstream(FakePrinterWebFile("scenario")) << scenario; }

// The request lines the server saw since the last call.
inline std::vector<std::string> TakeRequests() {
    std::vector<std::string> lines;
    std::ifstream log(FakePrinterWebFile("requests.log"));
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    std::ofstream(FakePrinterWebFile("requests.log"), std::ios::trunc);
    return lines;
}

// The time of the process's record of failed hosts, in seconds.
inline int64_t& TestNow() {
    static int64_t now = 1000000;
    return now;
}
inline int64_t TestClockNow() { return TestNow(); }

// Each test starts with the community of the full printer, a clock of its
// own and no failed hosts (time moves on by an hour per test).
class FakePrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(FakePrinterSnmpHost().empty()) << "run under fake-printer.sh";
        GetAppConfig()->Write("SnmpReadCommunity", "lantor");
        TestNow() += 3600;
        HostFailureCache::Process().SetClock(TestClockNow);
    }
    void TearDown() override { HostFailureCache::Process().SetClock(HostFailureCache::WallClock); }
};
