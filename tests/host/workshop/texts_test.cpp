/*
 * Ties the language keys used in the sources to the Czech texts, in both directions of trust: a
 * key found by pattern in the source folders must have a text, and the list of texts must hold no
 * key twice and no empty text. The search reads the source tree from disk, so the sources have to
 * be present when the test runs.
 */
#include <QDirIterator>
#include <QRegularExpression>

#include "host/workshop/objects/czech_texts.h"
#include "tests/support/support.h"

namespace dms {
namespace {

/// Keys are known by their look, or by the call that they stand in.
QStringList keysIn(QString source) {
    // Drops whole comment lines only; a key in a comment that follows code on its line still
    // counts.
    static const QRegularExpression kCommentLine(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    static const QRegularExpression kKey(
        R"re(["'](KVU\d+|106\d{2,}|000\d\d)["']|\b(?:text|PP|PS)\(["']?(\d{3,})["']?\))re",
        QRegularExpression::CaseInsensitiveOption);
    QStringList keys;
    // Each match fills one of the two groups, and the last captured index tells which: "KVU12"
    // lands in the first, text(12345) in the second.
    for (const QRegularExpressionMatch& match : kKey.globalMatch(source.remove(kCommentLine)))
        keys << match.captured(match.lastCapturedIndex());
    return keys;
}

TEST(LanguageKeys, EachOneInTheSourcesHasAText) {
    const CzechTexts texts;
    qsizetype used = 0;
    for (const char* folder : {"platform", "programs", "kvu_libs", "checks", "servisw", "Didir214", "host",
                               "reports", "form_def"}) {
        for (QDirIterator files(sourcePath(folder), {"*.cpp", "*.h", "*.txt"}, QDir::Files,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            for (const QString& key : keysIn(QString::fromUtf8(file.readAll()))) {
                ++used;
                // A key that comes back unchanged counts as one without a text.
                EXPECT_NE(texts.PS(key), key) << file.fileName().toStdString();
            }
        }
    }
    EXPECT_GT(used, 50);
}

TEST(LanguageKeys, NoneHasTwoTextsOrAnEmptyOne) {
    QSet<QString> seen;
    for (const auto& [key, text] : CzechTexts::entries()) {
        EXPECT_FALSE(seen.contains(key)) << key.toStdString() << " stands twice in texts_cs.txt";
        EXPECT_NE(text, "") << key.toStdString();
        seen << key;
    }
}

}  // namespace
}  // namespace dms
