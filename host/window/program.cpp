/*
 * Runs the host from command line to exit code. runHost settles what needs no application object,
 * then creates one with or without windows and calls run(), which prepares and recovers the data
 * before it imports models or hands over to showWorkshop. There either one menu entry or the main
 * window runs between the start and the shutdown of the frame. Errors inside run() become a
 * printed line and exit code 1.
 */
#include "host/window/program.h"

#include <QSettings>
#include <QTimer>
#include <iostream>

#include "Didir214/catalogue/catalogue.h"
#include "Didir214/catalogue/modely.h"
#include "host/window/host_window.h"
#include "host/window/menu/menu.h"
#include "host/window/options.h"
#include "host/workshop/data_recovery.h"
#include "host/workshop/sample_data/install.h"
#include "kvu_libs/classlbs/ccalc/cfrmcalc.h"
#include "kvu_libs/classlbs/ccnts/cfg_serw.h"
#include "platform/widgets/appearance.h"
#include "platform/widgets/desktop/qt_desktop.h"
#include "platform/widgets/desktop/system_clock.h"

namespace dms {
namespace {

constexpr int kFailure = 1;
constexpr int kWrongUsage = 2;
constexpr std::chrono::seconds kRecoveryRetry{2};

void printLine(std::ostream& stream, const QString& text) {
    stream << text.toStdString() << std::endl;
}

/// Without one, Qt would end the program with a message about its plugins.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// By default beside the build folder, in whose `bin` the executable lies.
WorkshopFolders dataFolder(const HostOptions& options) {
    // applicationDirPath() needs an application object, so this must not be called before runHost
    // has made one. From /work/build/bin the default is /work/workshop-data.
    return WorkshopFolders(
        options.data.value_or(QCoreApplication::applicationDirPath() + "/../../workshop-data"));
}

int showWorkshop(const HostOptions& options, const WorkshopFolders& folders, Clock& clock,
                 DataRecovery& recovery, bool recoveryPending) {
    QApplication::setWindowIcon(picture("tools"));  // of the main window, and of every form
    QtDesktop desktop;
    FileSystem files(folders.program());
    Workshop host(folders, files, desktop, clock, options.user);
    // What a living process held at the start is recovered as soon as he lets go of it.
    QTimer retry;
    // Repeats every two seconds until again() gives false. The timer fires only while an event
    // loop runs, be it that of the main window or of an open form.
    QObject::connect(&retry, &QTimer::timeout, [&] {
        if (!recovery.again())
            retry.stop();
    });
    if (recoveryPending)
        retry.start(kRecoveryRetry);
    // Qt's file dialogs keep their history in its settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, host.context().userFolder());
    // Selected before any form opens, so that a form started by --open already finds this order.
    if (options.order)
        host.selectOrder(*options.order);

    host.context().variables.addCalculator = addCalculatorTo;
    cfg_serw frame(host.context());
    // start() and shutDown() enclose both ways of running; an exception in between skips
    // shutDown().
    frame.start();
    bool succeeded = true;
    if (options.open) {
        // There is no null check, because parseHostOptions accepts only names that are found. The
        // null parent marks a form opened without a main window.
        succeeded = openMenuEntry(*findMenuEntry(*options.open), host, nullptr);
    } else {
        HostWindow window(host);
        window.show();
        QApplication::exec();
    }
    frame.shutDown();
    return succeeded ? 0 : kFailure;
}

void importModels(const WorkshopFolders& folders, const QString& workbook) {
    FileSystem files(folders.program());
    // The path is made absolute against the current directory before it is passed on.
    const int types = modely(files, InspectionCatalogue::kFolder, QFileInfo(workbook).absoluteFilePath());
    printLine(std::cout, QString("Načteno typů prohlídek: %1").arg(types));
}

int run(const HostOptions& options, bool withWindows) {
    try {
        const WorkshopFolders folders = dataFolder(options);
        SystemClock clock;
        // The sample data comes first, then the recovery, and only then anything that works with
        // the tables; --init therefore also performs both steps.
        installSampleData(folders, clock.now());
        FileSystem files(folders.program());
        DataRecovery recovery(folders, files, clock);
        const bool recoveryPending = recovery.run();
        if (options.modely)
            importModels(folders, *options.modely);
        // An import ends the run even without --init.
        if (options.init || options.modely)
            return 0;
        // Reached only when a window was wanted, so --init and --modely work without a display.
        // The catch below turns it into exit code 1.
        if (!withWindows)
            throw Error(kOperationFailed, "Okno nelze otevřít: není nastavena proměnná DISPLAY.");
        return showWorkshop(options, folders, clock, recovery, recoveryPending);
    } catch (...) {
        const Error error = Error::current();
        printLine(std::cerr, error.text());
        // The box closes by itself, so that a script which started the program is not held up for good.
        if (withWindows)
            QtDesktop().show({.text = error.text(),
                              .title = "Program nelze spustit",
                              .icon = Icon::Stop,
                              .timeout = std::chrono::seconds(10)});
        return kFailure;
    }
}

}  // namespace

int runHost(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    try {
        options = parseHostOptions(arguments);
    } catch (const Error& error) {
        printLine(std::cerr, error.text() + "\nNápovědu vypíše volba --help.");
        return kWrongUsage;
    }
    // Answered before any application object exists, so neither a display nor data is needed. With
    // both options given, help wins.
    if (options.help || options.list) {
        printLine(std::cout, options.help ? hostUsage() : menuEntryNames().join(u'\n'));
        return 0;
    }

    // Qt sees only the program's name, so it cannot take the host's options for its own. It keeps
    // a reference to this count, which must outlive the application object.
    int qtArgumentCount = 1;
    // QCoreApplication loads no display plugin, so these runs also work where no window could
    // open.
    if (options.init || options.modely || !hasDisplay()) {
        const QCoreApplication application(qtArgumentCount, argv);
        return run(options, false);
    }
    const QApplication application(qtArgumentCount, argv);
    QApplication::setApplicationName("Servis");
    setUpAppearance();
    return run(options, true);
}

}  // namespace dms
