// The command line as a program of the desktop reads and prints it: every
// argument whole in UTF-8 (Windows's wide command line, not its ANSI argv),
// written to a redirected standard output or error as UTF-8 with the system's
// line ends, long texts included.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

namespace varolis {
namespace {

#ifdef _WIN32
constexpr const char* LineEnd = "\r\n";
#else
constexpr const char* LineEnd = "\n";
#endif

struct Printed {
    int status = -1;
    std::string output;
    std::string errors;
};

Printed RunProbe(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QStringLiteral(VAROLIS_COMMAND_LINE_PROBE), arguments);
    if (!probe.waitForFinished(30000)) {
        return {};
    }
    return {probe.exitCode(), probe.readAllStandardOutput().toStdString(), probe.readAllStandardError().toStdString()};
}

TEST(CommandLineConsoleTest, ArgumentsComeWholeAndArePrintedInUtf8)
{
    const struct {
        const char* argument;
    } rows[] = {
        {"4,7 k\u03A9"},
        {"10 \u03A9 \u00B15%"},
        {"R\u00E9sistance \u03A9\u03BC\u03AD\u03B3\u03B1 \u62B5\u6297 \u0416\u0451\u043B\u0442\u044B\u0439"},
        {"a \"quoted\" word\\"},
        {""},
    };
    QStringList arguments;
    std::string expected;
    for (const auto& row : rows) {
        arguments << QString::fromUtf8(row.argument);
        expected += std::string(row.argument) + LineEnd;
    }
    const Printed printed = RunProbe(arguments);
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.output, expected);
    EXPECT_EQ(printed.errors, "");
}

TEST(CommandLineConsoleTest, ComplaintsGoToStandardError)
{
    const Printed printed = RunProbe({QStringLiteral("--errors"), QStringLiteral("unknown option '\u00B1'")});
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.output, "");
    EXPECT_EQ(printed.errors, std::string("unknown option '\u00B1'") + LineEnd);
}

// A text longer than one write of the console takes.
TEST(CommandLineConsoleTest, ALongTextIsWrittenWhole)
{
    const QString line = QString(3000, u'\u03A9');
    const Printed printed = RunProbe({line, line, line});
    const std::string written = line.toStdString() + LineEnd;
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.output, written + written + written);
}

}  // namespace
}  // namespace varolis
