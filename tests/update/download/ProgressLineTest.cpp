// The progress line, without a transfer: one line object fed a sequence of
// reports, as a status line follows one transfer after another.
#include "update/ProgressLine.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace varolis {
namespace {

TEST(ProgressLine, EachReportGivesTheLineOfItsOwnNumbers)
{
    LocaleFormat locale;
    locale.decimalSeparator = ",";
    ProgressLine line(locale);
    struct Report {
        std::int64_t received;
        std::int32_t announced;
        const char* text;
    };
    // The same count under another announced length, and back, must not
    // show a line made for the other one.
    const Report reports[] = {
        {513, 1000, "Download : 51% (0,5 Ko/0,98 Ko)"},
        {513, 1000, "Download : 51% (0,5 Ko/0,98 Ko)"},
        {1000, 1000, "Download : 100% (0,98 Ko/0,98 Ko)"},
        {1000, 2000, "Download : 50% (0,98 Ko/1,95 Ko)"},
        {1000, 0, "Download : 0,98 Ko"},
        {1000, -1, "Download : 0,98 Ko"},
        {1000, 1000, "Download : 100% (0,98 Ko/0,98 Ko)"},
        {0, 8, "Download : 0% (0,00 Ko/0,01 Ko)"},
        {12, 8, "Download : 150% (0,01 Ko/0,01 Ko)"},
        {20971520, 20971520, "Download : 100% (20,00 Mo/20,00 Mo)"},
    };
    for (const Report& report : reports) {
        EXPECT_EQ(line.Text(report.received, report.announced), report.text)
            << report.received << " of " << report.announced;
    }
}

}  // namespace
}  // namespace varolis
