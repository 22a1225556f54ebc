// libFuzzer's entry points. The command line is: fuzz --READER CORPUS [libFuzzer's options]. The corpus is a
// folder, which gets the reader's seeds, or a file, which is fed once. Anything else lists the readers.

#include <QApplication>

#include "platform/os/paths.h"
#include "tests/fuzz/readers.h"

namespace {

struct Run {
    Run(int& count, char** arguments) : application(count, arguments), reader(arguments[1] + 2) {}

    QApplication application;
    dms::fuzz::Reader reader;
};

/// Made by the first call, since libFuzzer hands nothing from one entry point to the other.
Run& run(int* count = nullptr, char** arguments = nullptr) {
    static Run only(*count, arguments);
    return only;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    using namespace dms;
    const QStringList names = fuzz::Reader::names();
    if (*count < 3 || !names.contains(QString((*arguments)[1]).mid(2))) {
        std::printf("%s\n", qPrintable(names.join(' ')));
        std::exit(*count > 1);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArrayList& seeds = run(count, *arguments).reader.seeds();

    FileSystem files;
    if (const QString corpus = (*arguments)[2]; files.isFolder(corpus))
        for (int i = 0; i < seeds.size(); ++i)
            files.writeAll(joinPath(corpus, QString("seed-%1").arg(i)), seeds[i]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    run().reader.feed(QByteArray(bytes, size));
    return 0;
}
