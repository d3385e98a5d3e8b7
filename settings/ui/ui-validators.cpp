// Character validators: the lists, the key filter, the text filters and the
// two ASCII mapping tables.
#include "settings/ui/ui-validators.h"

#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <array>
#include <cstddef>

#include "record/record-utf8.h"

// ---------------------------------------------------------------------------
// Local types and functions.
// ---------------------------------------------------------------------------

namespace {

// The character sets the validators are made of.
const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const char kDigits[] = "0123456789";
const char kPunctuation[] = "!#$%&'()*+,-./:;<=>?@[]^_`{|}~";

// One code point and the ASCII character it stands for.
struct AsciiMapping {
    uint32_t codePoint;
    char ascii;
};

// count consecutive code points from first, standing for count consecutive
// ASCII characters from ascii.
struct AsciiRun {
    uint32_t first;
    char ascii;
    uint8_t count;
};

template <std::size_t R>
constexpr std::size_t MappingCount(const AsciiRun (&runs)[R]) {
    std::size_t n = 0;
    for (const AsciiRun& run : runs) n += run.count;
    return n;
}

// The runs written out one mapping per code point, in run order.
template <std::size_t N, std::size_t R>
constexpr std::array<AsciiMapping, N> ExpandRuns(const AsciiRun (&runs)[R]) {
    std::array<AsciiMapping, N> out{};
    std::size_t at = 0;
    for (const AsciiRun& run : runs) {
        for (uint8_t i = 0; i < run.count; ++i) {
            out[at] = {run.first + i, static_cast<char>(run.ascii + i)};
            ++at;
        }
    }
    return out;
}

// Looked up first: the full-width forms of "!" to "~" (with the curly
// closing quotes in place of the full-width double quote and apostrophe,
// which is what Japanese input methods produce) and the ideographic space.
constexpr AsciiRun kFullWidthRuns[] = {
    {0xFF01, '!', 1}, {0x201D, '"', 1}, {0xFF03, '#', 4}, {0x2019, '\'', 1}, {0xFF08, '(', 87}, {0x3000, ' ', 1},
};
constexpr std::size_t kFullWidthCount = MappingCount(kFullWidthRuns);
static_assert(kFullWidthCount == 95, "the full-width table has 95 entries");
constexpr auto kFullWidthTable = ExpandRuns<kFullWidthCount>(kFullWidthRuns);

// Looked up next: digits of other scripts and numerals, and the signs a
// number or a page range is written with.
constexpr AsciiRun kDigitSignRuns[] = {
    // The decimal digits of 21 scripts, zero first.
    {0x0030, '0', 10}, {0x0660, '0', 10}, {0x06F0, '0', 10}, {0x0966, '0', 10}, {0x09E6, '0', 10},
    {0x0A66, '0', 10}, {0x0AE6, '0', 10}, {0x0B66, '0', 10}, {0x0BE6, '0', 10}, {0x0C66, '0', 10},
    {0x0CE6, '0', 10}, {0x0D66, '0', 10}, {0x0E50, '0', 10}, {0x0ED0, '0', 10}, {0x0F20, '0', 10},
    {0x1040, '0', 10}, {0x17E0, '0', 10}, {0x1810, '0', 10}, {0x1946, '0', 10}, {0x19D0, '0', 10},
    {0xFF10, '0', 10},
    // Ideographic zero; Roman numerals, small Roman numerals, circled digits.
    {0x3007, '0', 1}, {0x2160, '1', 9}, {0x2170, '1', 9}, {0x2460, '1', 9},
    // CJK numerals one to nine, then the formal one, two and three.
    {0x4E00, '1', 1}, {0x4E8C, '2', 1}, {0x4E09, '3', 1}, {0x56DB, '4', 1}, {0x4E94, '5', 1},
    {0x516D, '6', 1}, {0x4E03, '7', 1}, {0x516B, '8', 1}, {0x4E5D, '9', 1},
    {0x58F1, '1', 1}, {0x5F10, '2', 1}, {0x53C2, '3', 1},
    // Plus, minus and its look-alikes, comma, full stop, semicolon.
    {0x002B, '+', 1}, {0xFF0B, '+', 1},
    {0x002D, '-', 1}, {0x30FC, '-', 1}, {0xFF0D, '-', 1}, {0xFF70, '-', 1}, {0x2010, '-', 1}, {0x2015, '-', 1},
    {0x002C, ',', 1}, {0x3001, ',', 1}, {0xFF0C, ',', 1}, {0xFF64, ',', 1},
    {0x002E, '.', 1}, {0x3002, '.', 1}, {0xFF0E, '.', 1}, {0xFF61, '.', 1},
    {0x003B, ';', 1}, {0xFF1B, ';', 1},
};
constexpr std::size_t kDigitSignCount = MappingCount(kDigitSignRuns);
static_assert(kDigitSignCount == 268, "the digit and sign table has 268 entries");
constexpr auto kDigitSignTable = ExpandRuns<kDigitSignCount>(kDigitSignRuns);

template <std::size_t N>
char Lookup(const std::array<AsciiMapping, N>& table, uint32_t codePoint) {
    for (const AsciiMapping& m : table) {
        if (m.codePoint == codePoint) return m.ascii;
    }
    return 0;
}

// text without every character that keep refuses.
template <class Keep>
wxString KeepOnly(const wxString& text, Keep keep) {
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        if (keep(c)) out += c;
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// ExtendedTextValidator.
// ---------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ExtendedTextValidator, wxValidator);

wxBEGIN_EVENT_TABLE(ExtendedTextValidator, wxValidator)
    EVT_CHAR(ExtendedTextValidator::OnChar)
wxEND_EVENT_TABLE()

ExtendedTextValidator::ExtendedTextValidator(uint32_t style, const wxString& includes, const wxString& excludes)
    : style_(style), includes_(includes), excludes_(excludes) {}

ExtendedTextValidator::ExtendedTextValidator(const ExtendedTextValidator& other)
    : wxValidator(), style_(other.style_), includes_(other.includes_), excludes_(other.excludes_) {
    wxValidator::Copy(other);
}

wxObject* ExtendedTextValidator::Clone() const { return nullptr; }

ExtendedTextValidator* ExtendedTextValidator::Copy() const { return new ExtendedTextValidator(*this); }

bool ExtendedTextValidator::HasKnownStyle() const {
    return style_ == 0 || (style_ & (kIncludeList | kExcludeList)) != 0;
}

wxString ExtendedTextValidator::FilterText(const wxString& text) const { return text; }

bool ExtendedTextValidator::IsInCharIncludes(const wxString& text) const {
    for (wxUniChar c : text) {
        if (includes_.find(c) == wxString::npos) return false;
    }
    return true;
}

bool ExtendedTextValidator::IsNotInCharExcludes(const wxString& text) const {
    for (wxUniChar c : text) {
        if (excludes_.find(c) != wxString::npos) return false;
    }
    return true;
}

// Whether text keeps to every list the style puts in force.
static bool KeepsToLists(const ExtendedTextValidator& v, const wxString& text) {
    if ((v.Style() & ExtendedTextValidator::kIncludeList) && !v.IsInCharIncludes(text)) return false;
    if ((v.Style() & ExtendedTextValidator::kExcludeList) && !v.IsNotInCharExcludes(text)) return false;
    return true;
}

bool ExtendedTextValidator::Validate(wxWindow* /*parent*/) {
    if (!HasKnownStyle()) return false;
    wxWindow* window = GetWindow();
    if (!window) return false;
    if (!window->IsEnabled()) return true;

    wxString text;
    // The language's own casts: wxDynamicCast static-casts before it checks,
    // which the sanitizers report as a bad downcast for any other window.
    if (const auto* field = dynamic_cast<const wxTextCtrl*>(window)) {
        text = field->GetValue();
    } else if (const auto* combo = dynamic_cast<const wxComboBox*>(window)) {
        text = combo->GetValue();
    } else {
        return false;
    }
    return KeepsToLists(*this, text);
}

void ExtendedTextValidator::OnChar(wxKeyEvent& event) {
    // The key goes on to the control unless this validator refuses it.
    event.Skip();
    if (!GetWindow() || !HasKnownStyle()) return;

    // Control characters, Delete and the special keys (arrows, function
    // keys: no character at all) always pass.
    const wxChar typed = event.GetUnicodeKey();
    if (typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE) return;
    if (KeepsToLists(*this, wxString(typed))) return;

    event.Skip(false);
    if (!wxValidator::IsSilent()) wxBell();
}

// ---------------------------------------------------------------------------
// The two kinds.
// ---------------------------------------------------------------------------

IncludeCharsValidator::IncludeCharsValidator(const wxString& chars1, const wxString& chars2, const wxString& chars3,
                                             const wxString& chars4, const wxString& chars5)
    : ExtendedTextValidator(kIncludeList, chars1 + chars2 + chars3 + chars4 + chars5, wxString()) {}

wxString IncludeCharsValidator::FilterText(const wxString& text) const {
    if (Style() != 0 && !(Style() & kIncludeList)) return text;
    const wxString normal = NormalizeToAscii(text);
    if (!(Style() & kIncludeList)) return normal;
    return KeepOnly(normal, [this](wxUniChar c) { return Includes().find(c) != wxString::npos; });
}

ExcludeCharsValidator::ExcludeCharsValidator(const wxString& excludes)
    : ExtendedTextValidator(kExcludeList, wxString(), excludes) {}

wxString ExcludeCharsValidator::FilterText(const wxString& text) const {
    if (!(Style() & kExcludeList)) return text;
    return KeepOnly(text, [this](wxUniChar c) { return Excludes().find(c) == wxString::npos; });
}

// ---------------------------------------------------------------------------
// The shared validators and the filters.
// ---------------------------------------------------------------------------

const ExtendedTextValidator& GetTextValidator(int kind) {
    switch (kind) {
    case kTextValidatorNoDoubleQuote: {
        static const ExcludeCharsValidator v("\"");
        return v;
    }
    case kTextValidatorAlphanumeric: {
        static const IncludeCharsValidator v(kLetters, kDigits);
        return v;
    }
    case kTextValidatorAlphanumericSpace: {
        static const IncludeCharsValidator v(kLetters, kDigits, " ");
        return v;
    }
    case kTextValidatorPageRanges: {
        static const IncludeCharsValidator v(kDigits, "-;,", " ");
        return v;
    }
    case kTextValidatorPrintable: {
        static const IncludeCharsValidator v(kLetters, kDigits, kPunctuation, " ", "\"\\");
        return v;
    }
    case kTextValidatorPrintableNoQuote: {
        static const IncludeCharsValidator v(kLetters, kDigits, kPunctuation, " ", "\\");
        return v;
    }
    case kTextValidatorEmail: {
        static const IncludeCharsValidator v(kLetters, kDigits, kPunctuation, "\\");
        return v;
    }
    case kTextValidatorDigits: {
        static const IncludeCharsValidator v(kDigits);
        return v;
    }
    case kTextValidatorNumber: {
        static const IncludeCharsValidator v(kDigits, "-", ".", ",");
        return v;
    }
    case kTextValidatorNoSpaceNoBackslash: {
        static const IncludeCharsValidator v(kLetters, kDigits, kPunctuation, "\"");
        return v;
    }
    default: {
        static const ExcludeCharsValidator v{wxString()};
        return v;
    }
    }
}

wxString ApplyValidatorFilter(const wxString& text, const wxValidator* validator) {
    const auto* extended = dynamic_cast<const ExtendedTextValidator*>(validator);
    return extended ? extended->FilterText(text) : text;
}

wxString ApplyValidatorFilterUtf8(const char* text, const wxValidator* validator) {
    return ApplyValidatorFilter(wxString::FromUTF8(text ? text : ""), validator);
}

// The field's own cut decides where the UTF-8 form ends, so a text fitted
// here is stored unchanged.
FittedText FitTextToField(const wxString& text, const wxValidator* validator, std::size_t maxChars,
                          std::size_t fieldBytes) {
    FittedText fitted{ApplyValidatorFilter(text, validator), false};
    if (fitted.text.length() > maxChars) fitted.text.Truncate(maxChars);
    const std::size_t room = fieldBytes ? fieldBytes - 1 : 0;
    const wxScopedCharBuffer utf8 = fitted.text.utf8_str();
    const std::size_t fits = PDUTF8WholeCharactersLength(utf8.data(), room);
    if (fits < utf8.length()) fitted.text = wxString::FromUTF8(utf8.data(), fits);
    fitted.changed = fitted.text != text;
    return fitted;
}

std::string FitJobPasswordToField(const std::string& text, std::size_t fieldBytes) {
    const std::size_t room = fieldBytes ? fieldBytes - 1 : 0;
    const wxValidator* letters = &GetTextValidator(kTextValidatorAlphanumeric);
    const FittedText fitted = FitTextToField(wxString::FromUTF8(text), letters, room, fieldBytes);
    return std::string(fitted.text.utf8_str());
}

char AsciiForCodePoint(uint32_t codePoint) {
    const char fullWidth = Lookup(kFullWidthTable, codePoint);
    return fullWidth ? fullWidth : Lookup(kDigitSignTable, codePoint);
}

wxString NormalizeToAscii(const wxString& text) {
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text) {
        const char ascii = AsciiForCodePoint(static_cast<uint32_t>(c.GetValue()));
        out += ascii ? wxUniChar(ascii) : c;
    }
    return out;
}
