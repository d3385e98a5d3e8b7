// The identifiers of the printer controller's tables that the queries read.
// Column identifiers end in "." and take the row number (from 1).
#pragma once

#define TAVEL_DEVICE_OID "1.3.6.1.4.1.57021.1.1.1."

// Scalars.
constexpr const char* kOidConfigurationWord = TAVEL_DEVICE_OID "5.6.1.0";
constexpr const char* kOidFolderWord = TAVEL_DEVICE_OID "5.6.4.1.3.1";

// The tray table, rows 1 to 8.
constexpr const char* kOidTraySizeCode = TAVEL_DEVICE_OID "5.6.2.1.8.";
constexpr const char* kOidTrayMediaType = TAVEL_DEVICE_OID "5.6.2.1.11.";
constexpr const char* kOidTrayMediaWeight = TAVEL_DEVICE_OID "5.6.2.1.14.";
constexpr const char* kOidTrayMediaColor = TAVEL_DEVICE_OID "5.6.2.1.15.";
constexpr const char* kOidTrayPrepunched = TAVEL_DEVICE_OID "5.6.2.1.17.";
constexpr const char* kOidTrayMediaName = TAVEL_DEVICE_OID "5.6.2.1.18.";
constexpr const char* kOidTraySizeText = TAVEL_DEVICE_OID "5.6.2.1.19.";

// Tone-curve names, rows 1 to 50.
constexpr const char* kOidToneCurveName = TAVEL_DEVICE_OID "1.6.16.1.1.2.1.";

// The paper-name table, rows 1 to 256.
constexpr const char* kOidPaperId = TAVEL_DEVICE_OID "1.6.7.2.1.1.1.";
constexpr const char* kOidPaperName = TAVEL_DEVICE_OID "1.6.7.2.1.2.1.";
constexpr const char* kOidPaperMediaType = TAVEL_DEVICE_OID "1.6.7.2.1.3.1.";
constexpr const char* kOidPaperWeight = TAVEL_DEVICE_OID "1.6.7.2.1.4.1.";
constexpr const char* kOidPaperColor = TAVEL_DEVICE_OID "1.6.7.2.1.5.1.";
constexpr const char* kOidPaperPrepunched = TAVEL_DEVICE_OID "1.6.7.2.1.6.1.";

// The custom-paper table, rows 1 to 20.
constexpr const char* kOidCustomPaperName = TAVEL_DEVICE_OID "1.6.7.3.1.2.1.";
constexpr const char* kOidCustomPaperHeight = TAVEL_DEVICE_OID "1.6.7.3.1.3.1.";
constexpr const char* kOidCustomPaperWidth = TAVEL_DEVICE_OID "1.6.7.3.1.4.1.";

// The screen table, rows 1 and 2.
constexpr const char* kOidScreenEntryKind = TAVEL_DEVICE_OID "1.6.5.5.1.2.1.";
constexpr const char* kOidScreenKind = TAVEL_DEVICE_OID "1.6.5.5.1.3.1.";
constexpr const char* kOidScreenFrequency = TAVEL_DEVICE_OID "1.6.5.5.1.4.1.";
constexpr const char* kOidScreenDot = TAVEL_DEVICE_OID "1.6.5.5.1.5.1.";
constexpr const char* kOidScreenAngle = TAVEL_DEVICE_OID "1.6.5.5.1.6.1.";
constexpr const char* kOidScreenSubKind = TAVEL_DEVICE_OID "1.6.5.5.1.7.1.";
constexpr const char* kOidScreenToneCurve = TAVEL_DEVICE_OID "1.6.5.5.1.8.1.";

#undef TAVEL_DEVICE_OID

// Rows of each table.
constexpr unsigned kDeviceTrayRows = 8;
constexpr unsigned kToneCurveRows = 50;
constexpr unsigned kPaperNameRows = 256;
constexpr unsigned kCustomPaperRows = 20;
constexpr unsigned kScreenRows = 2;

// Longest values of the integer and text cells.
constexpr unsigned kIntegerCellLength = 4;
constexpr unsigned kShortTextCellLength = 128;
constexpr unsigned kLongTextCellLength = 512;
