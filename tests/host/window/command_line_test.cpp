/*
 * Checks the host's command line at two levels: the parser is called directly for values and
 * errors, and the real executable is started as a child process for exit codes and output. The
 * child runs without display variables, so a command that succeeds here has shown that it needs no
 * screen. Tests that touch data work below a temporary folder of their own.
 */
#include <QProcess>

#include "host/window/options.h"
#include "tests/support/workshop/test_workshop.h"

namespace dms {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
    std::string errors;
};

/// Runs the real executable on a machine without a display.
Outcome runHostProgram(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without QT_QPA_PLATFORM too, a setting of the machine that runs the tests cannot stand in
    // for the missing display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/Didir214", arguments);
    // Two minutes at most, so a host that hangs fails the test and does not block the run.
    EXPECT_TRUE(process.waitForFinished(120'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(CommandLine, TakesValuesInBothSpellings) {
    // Only the first equals sign separates name and value, so "--data=a=b" gives "a=b", and "-1"
    // after "--user" is a value although it begins with a dash.
    const HostOptions options = parseHostOptions({"--data=a=b", "--user", "-1", "--order", "Z1"});
    EXPECT_EQ(options.data, "a=b");
    EXPECT_EQ(options.user, -1);
    EXPECT_EQ(options.order, "Z1");
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand) {
    for (const QString line : {"--data", "--data=", "--data --init", "--user pepa", "--open frmNic",
                               "--init=1", "--nic", "Z260101"})
        EXPECT_EQ(errorNumberOf([&] { parseHostOptions(line.split(u' ')); }), kInvalidArgument)
            << line.toStdString();
    EXPECT_EQ(runHostProgram({"--nic"}).exitCode, 2);
}

TEST(CommandLine, HelpAndListNeedNeitherDisplayNorData) {
    const TempFolder folder;
    EXPECT_THAT(runHostProgram({"--data", folder / "data", "--help"}).output, HasSubstr("--open list"));

    const Outcome listed = runHostProgram({"--data", folder / "data", "--open", "list"});
    QStringList names = QString::fromStdString(listed.output).toLower().split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(names.contains("vadudodu"));
    // Names are compared in lower case, so two entries that differ only in case count as
    // duplicates.
    EXPECT_EQ(names.removeDuplicates(), 0) << "two menu entries share a name";
    EXPECT_FALSE(QFile::exists(folder / "data"));
}

TEST(CommandLine, InitMakesAWorkshopWithoutADisplay) {
    const TempFolder folder;
    // The path has accented letters, a space and two levels that do not exist yet.
    const QString data = folder / "nová dílna/2026";
    EXPECT_EQ(runHostProgram({"--init", "--data", data}).exitCode, 0);
    EXPECT_EQ(TestWorkshop(data, sample::kAdvisor).selectOrder(sample::kOrdinaryOrder).km, 58400);

    const Outcome withoutDisplay = runHostProgram({"--data", data});
    EXPECT_EQ(withoutDisplay.exitCode, 1);
    EXPECT_THAT(withoutDisplay.errors, HasSubstr("DISPLAY"));
}

TEST(CommandLine, NamesADataFolderThatCannotBeWritten) {
    const TempFolder folder;
    // A plain file stands where the path needs a folder, so "soubor/data" cannot be created
    // whatever rights the user has.
    FileSystem().writeAll(folder / "soubor", "");
    const Outcome outcome = runHostProgram({"--init", "--data", folder / "soubor/data"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(("Datovou složku '" + folder / "soubor/data").toStdString()));
}

}  // namespace
}  // namespace dms
