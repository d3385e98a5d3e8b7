// The job passwords, sealed and opened.
#include "jobcode/jobcode-passwords.h"

#include <mbedtls/platform_util.h>

#include <cstring>

#include "jobcode/jobcode-pjl.h"
#include "record/record-feature-sets.h"
#include "record/record-ticket.h"

namespace {

// Calls f(field) for each password field of record, in record order.
template <class Record, class F>
void ForEachPassword(Record& record, F&& f) {
    // The tag carries only a type, so the test is settled at compile time and other features add
    // no code. Sealing and opening both walk the fields through here, which keeps their byte
    // offsets in step.
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kPDIsJobPassword<T>) f(T::In(record).text, T::kWidth);
    });
}

// Bytes of all password fields together.
std::size_t PasswordBytes() {
    std::size_t size = 0;
    PDForEachFeature([&size](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kPDIsJobPassword<T>) size += T::kWidth;
    });
    return size;
}

}  // namespace

std::string SealJobPasswords(const PDCoreData& record, const PDSealPublicKey& key) {
    std::string fields;
    // The explicit width copies the bytes after a terminating zero too; stopping at the zero would
    // shift every later field when the seal is opened.
    ForEachPassword(record, [&fields](const char* text, std::size_t width) { fields.append(text, width); });
    std::string sealed = PDSeal(fields, key);
    mbedtls_platform_zeroize(&fields[0], fields.size());
    return sealed;
}

bool OpenJobPasswords(std::string_view sealed, const PDSealPrivateKey& key, PDCoreData& record) {
    std::string fields;
    // The size is compared only once the seal has opened; an exact match keeps the copying below
    // within fields.
    const bool opened = PDOpenSeal(sealed, key, fields) && fields.size() == PasswordBytes();
    if (!opened) {
        mbedtls_platform_zeroize(&fields[0], fields.size());
        ClearTicketPasswords(record);
        return false;
    }

    // Each field's bytes, kept only up to its last byte, which ends the text
    std::size_t at = 0;
    // With a width of 16, 15 bytes are copied, the 16th is set to zero and at moves on by 16.
    ForEachPassword(record, [&fields, &at](char* text, std::size_t width) {
        std::memcpy(text, fields.data() + at, width - 1);
        text[width - 1] = '\0';
        at += width;
    });
    mbedtls_platform_zeroize(&fields[0], fields.size());
    return true;
}

bool JobCallsForPasswords(const PDCoreData& record) {
    bool leftOut = false;
    // The generated header text is dropped; only the flag matters, so the answer follows the
    // generator's own conditions.
    PDGetPJLCode(record, nullptr, nullptr, ePDLType_Job, nullptr, &leftOut);
    return leftOut;
}

void CopyJobPasswords(const PDCoreData& from, PDCoreData& to) {
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        if constexpr (kPDIsJobPassword<T>) T::In(to) = T::In(from);
    });
}

bool SameJobPasswords(const PDCoreData& a, const PDCoreData& b) {
    bool same = true;
    PDForEachFeature([&](auto tag) {
        using T = typename decltype(tag)::type;
        // Bytes after the terminating zero count as well, so equal texts with different leftovers
        // compare as different.
        if constexpr (kPDIsJobPassword<T>) same = same && std::memcmp(&T::In(a), &T::In(b), sizeof(T)) == 0;
    });
    return same;
}
