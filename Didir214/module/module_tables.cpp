/*
 * Turns text files built into the executable into table templates and the list of shipped fluids.
 * Both go through builtInLines() for the lines and cell() for the parts between the bars.
 */
#include "Didir214/module/module_tables.h"

#include <QFile>

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace dms {
namespace {

/// The lines of a built-in file, without comments and empty lines.
QStringList builtInLines(const QString& name) {
    QFile file(":/Didir214/" + name + ".txt");
    if (!file.open(QIODevice::ReadOnly))
        throw Error(kFileNotFound, QString("Program neobsahuje soubor %1.").arg(name), name);
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Only a # in the very first column makes a comment.
    lines.removeIf([](const QString& line) { return line.startsWith(u'#'); });
    return lines;
}

// Positions count from 0. "A | B" gives "B" for 1 and an empty text for 2.
QString cell(const QString& line, int position) {
    return line.section(u'|', position, position).trimmed();
}

}  // namespace

QString moduleTablePath(const QString& table) {
    return "214\\Free\\" + table + ".dbf";
}

TableTemplate builtInTemplate(const QString& table) {
    const QString name = "inc" + table + (sameName(table, QString(kFluidsTable)) ? "_free" : "");
    QStringList lines = builtInLines("DataInc/" + name);
    // The first line is the structure and must exist. takeFirst() removes it, so the loop below
    // sees only tags, each as name|key.
    TableDefinition definition{.structure = Structure::parse(lines.takeFirst())};
    for (const QString& line : lines)
        definition.tags.push_back({.name = cell(line, 0), .key = cell(line, 1)});
    return {name + ".dbf", definition};
}

std::vector<Record> shippedFluids() {
    std::vector<Record> fluids;
    for (const QString& line : builtInLines("Data/incProhlObjCis214"))
        fluids.push_back({{"objcis", cell(line, 0)}, {"sjkpov", cell(line, 1)}, {"snazev", cell(line, 2)}});
    return fluids;
}

}  // namespace dms
