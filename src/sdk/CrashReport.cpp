/*
 * Hands an exception's text to the crash SDK, tagged with the message.
 */
#include "sdk/CrashReport.h"

#include "sdk/Sdks.h"

void CrashReport::ReportException(const std::exception& error, std::string_view message) {
    Sdks::Get().crash->Report(message, error.what());
}
