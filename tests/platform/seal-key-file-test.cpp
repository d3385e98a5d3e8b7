// The seal's key files: made with their modes, never replaced, and read
// only from a regular file of a key's size.
#include "platform/seal-key-file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "temp-folder.h"

namespace {

// Gives the permission bits with setuid, setgid and sticky, without the file type. If stat fails,
// the failure is recorded and the zeroed struct yields 0.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The temporary stream is closed at the end of the statement, so the text has been written out
// when the function returns.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Sets the process's umask for the life of the object.
class ScopedUmask {
public:
    // Setting a umask returns the previous one, which the destructor puts back. The mask belongs
    // to the whole process, not to a thread.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    // A copy would restore the old mask a second time, possibly while another object's mask is in
    // force.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

TEST(SealKeyFile, ANewPairGetsItsModesWhateverTheUmaskAndSealsToItself) {
    // A mode given at creation loses the umask's bits: 0644 under 077 would come out as 0600. The
    // public key must be 0644 even then, and the private key 0600 even under a mask of 0.
    for (const mode_t mask : {mode_t{002}, mode_t{077}, mode_t{0}}) {
        // Made before the mask changes and destroyed after it is restored, so the folder itself
        // does not depend on the mask under test.
        const TempFolder folder("tavel-seal-key");
        const ScopedUmask umask(mask);
        // The result is an error text, and an empty one means success.
        ASSERT_EQ(WriteNewSealKeyPair(folder.Path("key"), folder.Path("key.pub")), "") << mask;
        EXPECT_EQ(ModeOf(folder.Path("key")), 0600u) << mask;
        EXPECT_EQ(ModeOf(folder.Path("key.pub")), 0644u) << mask;

        PDSealPrivateKey privateKey;
        PDSealPublicKey publicKey;
        ASSERT_EQ(ReadSealPrivateKeyFile(folder.Path("key"), privateKey), PDJobKeyStatus::Ok);
        ASSERT_EQ(ReadSealPublicKeyFile(folder.Path("key.pub"), publicKey), PDJobKeyStatus::Ok);
        std::string opened;
        // Sealing with one file's key and opening with the other's proves that the two files
        // belong together.
        EXPECT_TRUE(PDOpenSeal(PDSeal("2468", publicKey), privateKey, opened));
        EXPECT_EQ(opened, "2468");
    }
}

TEST(SealKeyFile, AnExistingFileIsNeverReplaced) {
    const TempFolder folder("tavel-seal-key");
    // Here the private key's place is taken; further down it is the public key's, when a private
    // key may already have been written and has to be removed.
    WriteFile(folder.Path("key"), "kept");
    EXPECT_NE(WriteNewSealKeyPair(folder.Path("key"), folder.Path("key.pub")), "");
    EXPECT_NE(::access(folder.Path("key.pub").c_str(), F_OK), 0) << "no public key without its private key";

    WriteFile(folder.Path("other.pub"), "kept");
    EXPECT_NE(WriteNewSealKeyPair(folder.Path("other"), folder.Path("other.pub")), "");
    EXPECT_NE(::access(folder.Path("other").c_str(), F_OK), 0) << "the private key written before goes again";

    std::ifstream kept(folder.Path("key"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

TEST(SealKeyFile, ReadsOnlyARegularFileOfAKeysForm) {
    const TempFolder folder("tavel-seal-key");
    ASSERT_EQ(WriteNewSealKeyPair(folder.Path("key"), folder.Path("key.pub")), "");
    WriteFile(folder.Path("huge"), std::string(8192, '#'));
    // A plain open of a FIFO for reading blocks until a writer comes, so a reader that did so
    // would hang this test.
    ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
    // Unreadable covers paths that give no regular file to read; Malformed covers regular files
    // whose content is not a public key.
    const struct {
        const char* what;
        std::string path;
        PDJobKeyStatus status;
    } cases[] = {
        {"missing", folder.Path("none"), PDJobKeyStatus::Unreadable},
        {"no path", "", PDJobKeyStatus::Unreadable},
        {"a folder", folder.Path(""), PDJobKeyStatus::Unreadable},
        {"a FIFO (never waits for a writer)", folder.Path("fifo"), PDJobKeyStatus::Unreadable},
        {"a device", "/dev/zero", PDJobKeyStatus::Unreadable},
        {"the private key as a public one", folder.Path("key"), PDJobKeyStatus::Malformed},
        {"larger than a key file", folder.Path("huge"), PDJobKeyStatus::Malformed},
        {"the public key", folder.Path("key.pub"), PDJobKeyStatus::Ok},
    };
    for (const auto& c : cases) {
        PDSealPublicKey key;
        EXPECT_EQ(ReadSealPublicKeyFile(c.path, key), c.status) << c.what;
    }
}

TEST(SealKeyFile, PlacesComeFromTheEnvironmentBeforeTheBuildSettings) {
    const struct {
        const char* variable;
        std::string (*path)();
    } cases[] = {
        {"TAVEL_SEAL_KEY_FILE", SealPrivateKeyFilePath},
        {"TAVEL_SEAL_PUBLIC_KEY_FILE", SealPublicKeyFilePath},
    };
    for (const auto& c : cases) {
        ::unsetenv(c.variable);
        // The path with the variable unset is the reference for the empty variable below, so the
        // test need not know the built-in value.
        const std::string built = c.path();
        EXPECT_FALSE(built.empty()) << c.variable;
        ::setenv(c.variable, "", 1);
        EXPECT_EQ(c.path(), built) << c.variable << ": an empty variable names nothing";
        ::setenv(c.variable, "/some/where/key", 1);
        EXPECT_EQ(c.path(), "/some/where/key") << c.variable;
        ::unsetenv(c.variable);
    }
}

}  // namespace
