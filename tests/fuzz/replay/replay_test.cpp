#include "tests/fuzz/readers.h"
#include "tests/support/support.h"

namespace dms {
namespace {

/// A seed that is refused would keep the fuzzer at the reader's door.
TEST(Fuzzing, EveryReaderAcceptsItsSeeds) {
    for (const QString& name : fuzz::Reader::names()) {
        fuzz::Reader reader(name);
        ASSERT_FALSE(reader.seeds().isEmpty());
        for (const QByteArray& seed : reader.seeds())
            EXPECT_EQ(reader.feed(seed), "") << name.toStdString();
    }
}

/// Each file is named READER-what-it-did.
TEST(Fuzzing, InputsThatOnceCrashedOrHungAReaderAreRefused) {
    FileSystem files(sourcePath("tests/fuzz/cases"));
    const QStringList cases = files.files(".");
    ASSERT_FALSE(cases.isEmpty());
    for (const QString& name : cases)
        EXPECT_NE(fuzz::Reader(name.section(u'-', 0, 0)).feed(files.readAll(name)), "") << name.toStdString();
}

}  // namespace
}  // namespace dms
