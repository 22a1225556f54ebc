/*
 * Stores the properties of a dialog as rows of an XML file and replays them on loading. Rows are
 * applied while the file is being read, so those in front of a damaged place stay applied although
 * load() returns false.
 */
#include "kvu_libs/classlbs/cforms/dialogs/dialog_file.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kPathElement = "vlastnost";
constexpr auto kValueElement = "hodnota";

LayoutRow readRow(QXmlStreamReader& xml) {
    LayoutRow row;
    while (xml.readNextStartElement()) {
        const QString field = lower(xml.name().toString());
        // An element nested in a field is an error for readElementText(), which ends the loop. The
        // path is trimmed, while the value keeps its blanks.
        const QString text = xml.readElementText();
        if (field == kPathElement)
            row.path = trim(text);
        else if (field == kValueElement)
            row.value = text;
    }
    return row;
}

bool replay(const QByteArray& content, const LayoutProperties& properties) {
    QXmlStreamReader xml(content);
    xml.setEntityExpansionLimit(0);
    if (!xml.readNextStartElement())
        return false;
    while (xml.readNextStartElement()) {
        const LayoutRow row = readRow(xml);
        // The error test keeps a row that was cut short by damage from being applied.
        if (!xml.hasError() && properties.accepts(row))
            properties.apply(row);
    }
    return !xml.hasError();
}

}  // namespace

DialogFile::DialogFile(const Context& context, const QString& name)
    : files_(context.files()), path_(joinPath(context.userFolder(), name + ".xml")) {}

bool DialogFile::load(const LayoutProperties& properties) const {
    bool whole = true;
    try {
        whole = !files_.isFile(path_) || replay(files_.readAll(path_), properties);
    } catch (const Error&) {
        whole = false;
    }
    // Runs in each case: after a full load, a missing file or a failed row.
    properties.finish();
    return whole;
}

void DialogFile::save(const LayoutProperties& properties) const {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("rows");
    for (const LayoutRow& row : properties.rows()) {
        xml.writeStartElement("cproperties");
        xml.writeTextElement(kPathElement, row.path);
        xml.writeTextElement(kValueElement, row.value);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    files_.writeAll(path_, content);
}

}  // namespace dms
