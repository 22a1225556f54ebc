/*
 * Loads the built-in text file into a hash when the object is made; look-ups then need no file.
 * Keys are stored in upper case because PS() looks them up that way, and of two lines with one key
 * the later holds.
 */
#include "host/workshop/objects/czech_texts.h"

#include "host/workshop/built_in_files.h"

namespace dms {
namespace {

QString unescaped(const QString& text) {
    // Splitting at doubled backslashes first protects them: "a\\nb" in the file becomes a
    // backslash followed by "nb", while "a\nb" becomes two lines.
    QStringList pieces = text.split("\\\\");
    return pieces.replaceInStrings("\\n", "\n").join(u'\\');
}

}  // namespace

CzechTexts::CzechTexts() {
    for (const Entry& entry : entries())
        texts_.insert(entry.key, entry.text);
}

std::vector<CzechTexts::Entry> CzechTexts::entries() {
    std::vector<Entry> found;
    for (const QString& line : QString::fromUtf8(builtInFile("host/workshop/texts_cs.txt")).split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            throw Error(kSyntaxError, QString("Řádek '%1' souboru textů nemá tvar KLÍČ=text.").arg(line));
        found.push_back({line.first(equals).trimmed().toUpper(), unescaped(line.sliced(equals + 1))});
    }
    return found;
}

}  // namespace dms
