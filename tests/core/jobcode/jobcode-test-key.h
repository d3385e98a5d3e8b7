// The made-up job key of the tests and a scoped environment setting, shared
// by the tests of the job code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "jobcode/jobcode-encrypt.h"

// Path of the test key file, next to the tests.
inline std::string TestKeyPath() { return TAVEL_TEST_KEY_FILE; }

// The key of the test key file.
inline PDJobKey TestKey() {
    PDJobKey key;
    EXPECT_EQ(PDReadJobKeyFile(TestKeyPath(), key), PDJobKeyStatus::Ok);
    return key;
}

// Sets (or, with a null value, removes) an environment variable for one
// scope and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool hadOld_ = false;
    std::string old_;
};
