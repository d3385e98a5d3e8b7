// Page lists from outside: the parser of typed page lists, and any bytes in
// the three list fields of a record through every reader and every builder
// of the corrected lists the job code prints.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "fuzz-support.h"
#include "jobcode/jobcode-pjl-pages.h"
#include "record/record-page-lists.h"
#include "record/record-page-ranges.h"

namespace {

// Bytes in a block of exactly their size, so reading past them is caught.
class ExactBytes {
  public:
    explicit ExactBytes(const std::vector<uint8_t>& bytes)
        : size_(bytes.size()), data_(new unsigned char[bytes.size()]) {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }
    const unsigned char* Data() const { return data_.get(); }
    unsigned long Size() const { return static_cast<unsigned long>(size_); }

  private:
    std::size_t size_;
    std::unique_ptr<unsigned char[]> data_;
};

// The parser: its text is canonical, and the byte form of its list reads
// back as the same pages.
void FuzzPagesText(const std::string& text, unsigned long limit) {
    PDPageRangeList list;
    const std::string canonical = PDValidatePagesString(text, &list, limit);
    PDPageRangeList again;
    TAVEL_FUZZ_CHECK(PDValidatePagesString(canonical, &again, kPDNoPageLimit) == canonical,
                     "the parser's text parses as itself");
    TAVEL_FUZZ_CHECK(PDAreRangesEqual(list, again, eRangeComparer_Normalized),
                     "the parser's text holds the parser's pages");

    unsigned long measured = 0;
    PDWriteRangeToBuffer(list, nullptr, 0, measured);
    std::vector<unsigned char> bytes(measured + 1);
    unsigned long written = 0;
    TAVEL_FUZZ_CHECK(PDWriteRangeToBuffer(list, bytes.data(), measured, written), "a measured buffer fits");
    PDPageRangeList read;
    unsigned long position = 0;
    TAVEL_FUZZ_CHECK(PDReadRangeFromBuffer(bytes.data(), measured, position, read), "the byte form reads");
    TAVEL_FUZZ_CHECK(PDAreRangesEqual(list, read, eRangeComparer_Normalized),
                     "the byte form holds the pages written");
}

// Copies bytes into a list field, the rest of the field zero.
template <class T>
void FillList(T& field, const std::vector<uint8_t>& bytes) {
    std::memset(field.bytes, 0, T::kWidth);
    if (!bytes.empty())
        std::memcpy(field.bytes, bytes.data(), std::min<std::size_t>(bytes.size(), T::kWidth));
}

// The readers on the bytes alone, whatever their size.
void FuzzReaders(const ExactBytes& forms, const ExactBytes& chapters, const ExactBytes& trays) {
    PDFormsList formsList;
    PDDecodeToList(forms.Data(), forms.Size(), formsList);
    PDEncodeFromList(formsList, nullptr, 0, nullptr);

    PDPageRangeList chapterList;
    unsigned long position = 0;
    PDReadRangeFromBuffer(chapters.Data(), chapters.Size(), position, chapterList);

    for (const bool imageShift : {false, true}) {
        PDTraysList traysList;
        PDDecodeToList(trays.Data(), trays.Size(), traysList, imageShift);
        traysList.sort();
        PDEncodeFromList(traysList, nullptr, 0, nullptr);
    }
}

// The record's lists as the job code reads them.
void FuzzRecordLists(const PDCoreData& record) {
    PDGetCount(record.PageSpecificForms);
    PDGetCount(record.ChapterPages);
    PDGetCount(record.PageSpecificTrays);

    PDFormsList forms;
    std::list<std::string> lines;
    PDDecodeToCorrectedList(record, forms, lines);
    std::vector<unsigned char> encoded(tCDPageSpecificForms::kWidth);
    PDEncodeFromList(forms, encoded.data(), tCDPageSpecificForms::kWidth, nullptr);

    for (const ePPSCorrectionType type :
         {ePPSCorrectionType_Output, ePPSCorrectionType_OutputMerged, ePPSCorrectionType_Document}) {
        PDTraysList trays;
        PDDecodeToCorrectedList(record, trays, type);
        std::vector<unsigned char> bytes(tCDPageSpecificTrays::kWidth);
        PDEncodeFromList(trays, bytes.data(), tCDPageSpecificTrays::kWidth, nullptr);
    }

    PDGetChapterValue(PDReadChapterPages(record));
    PDEngineDuplexListText(PDGetEngineDuplexList(record));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);

    // The settings that decide what the corrected lists keep.
    PDCoreData record;
    PDGetCoreDefaults(record);
    record.Collate.Set(input.ConsumeBool() ? ePDLCollate_Sort : ePDLCollate_Group);
    record.Fold.Set(input.ConsumeIntegralInRange<uint8_t>(0, static_cast<uint8_t>(sPDLFold.count - 1)));
    record.TabImageShift.Set(input.ConsumeBool() ? ePDLTabImageShift_True : ePDLTabImageShift_False);
    record.ChapterMode.Set(input.ConsumeBool() ? ePDLChapterMode_True : ePDLChapterMode_False);
    record.Duplex.Set(input.ConsumeBool() ? ePDLDuplex_True : ePDLDuplex_False);
    const unsigned long limit = input.ConsumeBool() ? kPDNoPageLimit : input.ConsumeIntegral<uint16_t>();
    const std::size_t formsSize = input.ConsumeIntegralInRange<std::size_t>(0, tCDPageSpecificForms::kWidth);
    const std::size_t chaptersSize = input.ConsumeIntegralInRange<std::size_t>(0, tCDChapterPages::kWidth);

    // A typed page list, then the bytes of the three lists.
    FuzzPagesText(input.ConsumeRandomLengthString(256), limit);
    const std::vector<uint8_t> forms = input.ConsumeBytes<uint8_t>(formsSize);
    const std::vector<uint8_t> chapters = input.ConsumeBytes<uint8_t>(chaptersSize);
    const std::vector<uint8_t> trays = input.ConsumeRemainingBytes<uint8_t>();

    FuzzReaders(ExactBytes(forms), ExactBytes(chapters), ExactBytes(trays));
    FillList(record.PageSpecificForms, forms);
    FillList(record.ChapterPages, chapters);
    FillList(record.PageSpecificTrays, trays);
    FuzzRecordLists(record);
    return 0;
}
