// Reporting: every internal error goes to a message box with the
// application title, once a run for each text (a repeat goes to stderr);
// debug strings go to stderr.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "platform/host.h"

// printf-style, into 256 bytes (a longer text is cut on a character
// boundary). The format and the Big5 arguments are Big5 bytes.
void ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for the few texts that have no Big5 form (kana, Cyrillic): UTF-8.
void ReportErrorUtf8(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Every report text may show its box again (the base reset does this with
// the rest; a harness that runs many inputs in one run calls it alone).
void ForgetShownReports();
void ReportDebugString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The application's message box (Big5 text).
plat::BoxAnswer AfxMessageBox(const char* big5, plat::BoxKind kind = plat::BoxKind::Ok);

// Formats into buf (size bytes, terminated) and cuts the result so that no
// Big5 pair is split. Returns the length written.
size_t FormatBounded(char* buf, size_t size, const char* format, va_list args);
