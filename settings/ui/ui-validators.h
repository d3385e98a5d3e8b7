// Character validators of the settings application's text fields: which
// characters a user may type into a name, an ID, a password, a page range or
// a number, and how a stored text is cut down to those characters before it
// is shown.
#pragma once

#include <wx/string.h>
#include <wx/validate.h>

#include <cstddef>
#include <cstdint>
#include <string>

class wxKeyEvent;

// The validators GetTextValidator hands out, by what their fields hold.
enum TextValidatorKind : int {
    kTextValidatorNoDoubleQuote = 0,      // user name, output file name
    kTextValidatorAlphanumeric = 1,       // secure-print ID and the job passwords
    kTextValidatorAlphanumericSpace = 2,  // department name
    kTextValidatorPageRanges = 3,         // page-range texts
    kTextValidatorPrintable = 4,          // every printable ASCII character
    kTextValidatorPrintableNoQuote = 5,   // printable ASCII but the double quote
    kTextValidatorEmail = 6,              // e-mail address
    kTextValidatorDigits = 7,             // user box number
    kTextValidatorNumber = 8,             // the text part of the spin controls
    kTextValidatorNoSpaceNoBackslash = 9  // printable ASCII but space and backslash
};

// A validator that checks a text field against a list of allowed characters
// (style kIncludeList), a list of refused ones (kExcludeList), or neither
// (style 0). It refuses a typed key that breaks its list and can cut a
// stored text down to what it allows (FilterText).
class ExtendedTextValidator : public wxValidator {
public:
    static constexpr uint32_t kIncludeList = 0x40;
    static constexpr uint32_t kExcludeList = 0x80;

    ExtendedTextValidator() = default;
    ExtendedTextValidator(uint32_t style, const wxString& includes, const wxString& excludes);
    ExtendedTextValidator(const ExtendedTextValidator& other);

    // A copy of the same kind; the plain base kind gives none, as
    // wxValidator does.
    wxObject* Clone() const override;

    // Whether the text of the validator's wxTextCtrl or wxComboBox keeps to
    // the lists. A disabled window passes; any other window, and a style with
    // bits outside both lists, fails.
    bool Validate(wxWindow* parent) override;

    // The fields are the model's own: the validator moves no data.
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // text as a field of this kind shows it; the base returns it unchanged.
    virtual wxString FilterText(const wxString& text) const;

    // A new validator of the base kind with the same style and lists.
    virtual ExtendedTextValidator* Copy() const;

    // Whether every character of text is an include character.
    virtual bool IsInCharIncludes(const wxString& text) const;

    // Whether no character of text is an exclude character.
    virtual bool IsNotInCharExcludes(const wxString& text) const;

    uint32_t Style() const { return style_; }
    const wxString& Includes() const { return includes_; }
    const wxString& Excludes() const { return excludes_; }

protected:
    // Whether the style names a list or is 0 (the kinds this class knows).
    bool HasKnownStyle() const;

private:
    void OnChar(wxKeyEvent& event);

    uint32_t style_ = 0;
    wxString includes_;
    wxString excludes_;

    wxDECLARE_DYNAMIC_CLASS(ExtendedTextValidator);
    wxDECLARE_EVENT_TABLE();
};

// Allows only its include characters: the concatenation of up to five texts.
// Its filter first turns full-width forms, other scripts' digits and the
// like into ASCII (NormalizeToAscii), then drops what it does not allow.
class IncludeCharsValidator : public ExtendedTextValidator {
public:
    explicit IncludeCharsValidator(const wxString& chars1, const wxString& chars2 = wxString(),
                                   const wxString& chars3 = wxString(), const wxString& chars4 = wxString(),
                                   const wxString& chars5 = wxString());

    wxObject* Clone() const override { return new IncludeCharsValidator(*this); }
    wxString FilterText(const wxString& text) const override;
};

// Refuses its exclude characters; its filter removes them.
class ExcludeCharsValidator : public ExtendedTextValidator {
public:
    explicit ExcludeCharsValidator(const wxString& excludes);

    wxObject* Clone() const override { return new ExcludeCharsValidator(*this); }
    wxString FilterText(const wxString& text) const override;
};

// The shared validator of kind (see TextValidatorKind); any other kind gives
// one that excludes nothing. Made on first use, kept until the program
// ends; wxWindow::SetValidator stores a clone.
const ExtendedTextValidator& GetTextValidator(int kind);

// text through validator's FilterText when validator is an
// ExtendedTextValidator; otherwise (or without validator) text unchanged.
wxString ApplyValidatorFilter(const wxString& text, const wxValidator* validator);

// The same for a UTF-8 text (null counts as empty).
wxString ApplyValidatorFilterUtf8(const char* text, const wxValidator* validator);

// A text made fit for a record field: filtered by validator, then cut to at
// most maxChars characters and to as many whole characters as fit in
// fieldBytes - 1 bytes of UTF-8 (the field keeps its terminator). Typed,
// pasted and looked-up texts all pass here, so none reaches a field cut
// inside a character or holding a character the field refuses.
struct FittedText {
    wxString text;
    bool changed = false;  // filtering or cutting changed the text
};
FittedText FitTextToField(const wxString& text, const wxValidator* validator, std::size_t maxChars,
                          std::size_t fieldBytes);

// A job password (secure print, account tracking, user authentication)
// made fit for its field of fieldBytes as the workflow page's password
// fields take one: letters and digits only, whole characters.
std::string FitJobPasswordToField(const std::string& text, std::size_t fieldBytes);

// text with every full-width form, ideographic space, other script's digit,
// enclosed or Roman numeral, CJK numeral one to nine and look-alike sign of
// the two mapping tables replaced by its ASCII character; every other
// character stays.
wxString NormalizeToAscii(const wxString& text);

// The ASCII character that NormalizeToAscii puts for code point, or 0 when
// the code point is in neither table.
char AsciiForCodePoint(uint32_t codePoint);
