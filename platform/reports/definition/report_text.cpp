/*
 * Builds a ReportDefinition from a report written as text, and fills a folder with tables made
 * from the texts among the program's resources. parseReportText() joins continued lines into
 * statements, Statement splits each into words and content, and Parser adds them to the report one
 * by one. Their order matters: an object goes into the band last begun, a style serves the objects
 * after it, and group footers count back the headers above them. Words are taken from the front of
 * a Statement, and one that nobody takes is an error.
 */
#include "platform/reports/definition/report_text.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <cmath>

#include "platform/os/paths.h"
#include "platform/reports/definition/report_table.h"
#include "platform/reports/report_error.h"

namespace dms {
namespace {

using Kind = ReportObject::Kind;

const QMap<QString, Band::Kind> kBands{
    {"title", Band::Kind::Title},
    {"page-header", Band::Kind::PageHeader},
    {"column-header", Band::Kind::ColumnHeader},
    {"group-header", Band::Kind::GroupHeader},
    {"detail", Band::Kind::Detail},
    {"group-footer", Band::Kind::GroupFooter},
    {"column-footer", Band::Kind::ColumnFooter},
    {"page-footer", Band::Kind::PageFooter},
    {"summary", Band::Kind::Summary},
};
const QMap<QString, Kind> kObjects{
    {"label", Kind::Label}, {"field", Kind::Field},     {"line", Kind::Line},
    {"box", Kind::Box},     {"picture", Kind::Picture},
};
const QMap<QString, TextAlignment> kAlignments{
    {"left", TextAlignment::Left}, {"right", TextAlignment::Right}, {"centre", TextAlignment::Centre}};
const QMap<QString, ReportObject::Anchor> kAnchors{{"float", ReportObject::Anchor::Float},
                                                   {"bottom", ReportObject::Anchor::Bottom}};
const QMap<QString, ReportObject::Total> kTotals{
    {"count", ReportObject::Total::Count},     {"sum", ReportObject::Total::Sum},
    {"average", ReportObject::Total::Average}, {"lowest", ReportObject::Total::Lowest},
    {"highest", ReportObject::Total::Highest},
};
const QMap<QString, QPageSize::PageSizeId> kPapers{
    {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}, {"Letter", QPageSize::Letter}};

/// One line: its words, and what follows the first colon that stands alone.
class Statement {
public:
    explicit Statement(const QString& line) {
        // Text in quotes is matched whole, so a colon inside it divides nothing: in field 0 0 30 5
        // mask "a : b" : price the content is price. A quote left open before the colon gives no
        // match. Behind the colon everything is kept as it stands, quotes and further colons
        // included.
        static const QRegularExpression kParts(R"(^((?:"[^"]*"|[^"])*?)(?:\s:\s+(.*))?$)");
        const QRegularExpressionMatch parts = kParts.match(line);
        if (!parts.hasMatch())
            throw Error(kSyntaxError, "neukončené uvozovky");
        // splitCommand() strips quotes but keeps the spaces inside them, so when "a > 1" is two
        // words. It yields no empty words; accept() calls word() to take the word, and its test
        // for emptiness then holds.
        words_ = QProcess::splitCommand(parts.captured(1));
        content_ = parts.captured(2);
    }

    const QString& content() const { return content_; }
    bool atEnd() const { return words_.isEmpty(); }

    QString word() {
        if (atEnd())
            throw Error(kSyntaxError, "řádek je neúplný");
        return words_.takeFirst();
    }
    /// Takes the next word when it is this one.
    bool accept(const QString& wanted) { return !atEnd() && words_.front() == wanted && !word().isEmpty(); }
    /// The words are read next.
    void insert(const QStringList& words) { words_ = words + words_; }
    QStringList rest() { return std::exchange(words_, {}); }

    double number() {
        const QString text = word();
        bool valid = false;
        const double value = text.toDouble(&valid);
        if (!valid || !std::isfinite(value))
            throw Error(kSyntaxError, QString("„%1“ není číslo").arg(text));
        return value;
    }
    double length() { return number() * kPointsPerMillimetre; }

    QRgb colour() {
        const QString text = word();
        if (!QColor::isValidColorName(text))
            throw Error(kSyntaxError, QString("„%1“ není barva").arg(text));
        return QColor::fromString(text).rgb();
    }

private:
    QStringList words_;
    QString content_;
};

Error unknownWord(const QString& word) {
    return Error(kSyntaxError, QString("neznámé slovo „%1“").arg(word));
}

class Parser {
public:
    explicit Parser(const QString& name) { report_.name = name; }

    const ReportDefinition& report() const { return report_; }

    void read(Statement line) {
        const QString keyword = line.word();
        if (kObjects.contains(keyword))
            readObject(kObjects[keyword], line);
        else if (kBands.contains(keyword))
            readBand(kBands[keyword], line);
        else if (keyword == "paper")
            readPaper(line);
        else if (keyword == "margin")
            report_.leftMargin = line.length();
        else if (keyword == "columns")
            report_.columns = {qRound(line.number()), line.length(), line.length(), line.accept("across")};
        else if (keyword == "style")
            readStyle(line);
        else
            throw unknownWord(keyword);
        // Misplaced options end here too: readBand() asks for new-page and then repeat, once each,
        // so the opposite order leaves a word behind.
        if (!line.atEnd())
            throw unknownWord(line.word());
    }

private:
    void readPaper(Statement& line) {
        const QString name = line.word();
        QString& settings = report_.printerSettings;
        if (kPapers.contains(name)) {
            settings = withSettingAdded({}, "PAPERSIZE", QPageSize::windowsId(kPapers[name]));
        } else {
            // The word is no paper's name, so it goes back to be read as millimetres: 100 62 gives
            // PAPERWIDTH=1000 and PAPERLENGTH=620. Both branches start from empty text, so a later
            // paper statement replaces an earlier one.
            line.insert({name});
            settings = withSettingAdded({}, "PAPERWIDTH", qRound(line.number() * 10));
            settings = withSettingAdded(settings, "PAPERLENGTH", qRound(line.number() * 10));
        }
        settings = withOrientation(settings, line.accept("landscape"));
    }

    /// A style's name must be a word that no style has used yet, so that none can lead back to itself.
    void readStyle(Statement& line) {
        const QString name = line.word();
        const QStringList options = line.rest();
        // The options are added before the test, so a style cannot name itself either. After style
        // a b bold the name b is taken, and style b a throws. This is what makes the expansion of
        // styles in readObject() come to an end.
        styleWords_ += options;
        if (styleWords_.contains(name))
            throw Error(kSyntaxError, QString("jméno stylu „%1“ je již použito").arg(name));
        styles_[name] = options;
    }

    void readBand(Band::Kind kind, Statement& line) {
        Band band{.kind = kind, .height = line.length(), .groupExpression = line.content()};
        band.newPage = line.accept("new-page");
        band.repeat = line.accept("repeat");
        if (kind == Band::Kind::GroupHeader && band.groupExpression.isEmpty())
            throw Error(kSyntaxError, "skupině chybí výraz");
        if (kind == Band::Kind::GroupHeader)
            ++openGroups_;
        // The decrement runs for footers only. It leaves openGroups_ at the number, from 0, of the
        // group being closed: with two groups open the first footer leaves 1, and readObject()
        // gives its totals kPerFirstGroup + 1, which is 7.
        if (kind == Band::Kind::GroupFooter && --openGroups_ < 0)
            throw Error(kSyntaxError, "patička skupiny nemá hlavičku");
        report_.bands.push_back(band);
    }

    void readObject(Kind kind, Statement& line) {
        if (report_.bands.empty())
            throw Error(kSyntaxError, "objekt stojí před prvním pásem");
        Band& band = report_.bands.back();
        // The braces matter: they have the four lengths read from left to right, as x, y, width
        // and height, where the arguments of a call in parentheses have no fixed order. The
        // columns statement in read() relies on the same rule.
        ReportObject object{.kind = kind,
                            .box = QRectF{line.length(), line.length(), line.length(), line.length()},
                            .content = line.content()};
        // Positions and heights are millimetres turned into points, so 0.01 point is allowed for
        // rounding. Only the upper and lower edges are tested.
        if (object.box.top() < 0 || object.box.bottom() > band.height + 0.01)
            throw Error(kSyntaxError, "objekt přesahuje svůj pás");
        if (object.content.isEmpty() != object.isShape())
            throw Error(kSyntaxError,
                        object.isShape() ? "čára ani rámeček nemá obsah" : "objektu chybí obsah");
        // A total in a group's footer is that group's, and one in the page's footer that page's.
        if (band.kind == Band::Kind::GroupFooter)
            object.totalPer = ReportObject::kPerFirstGroup + openGroups_;
        else if (band.kind == Band::Kind::PageFooter)
            object.totalPer = ReportObject::kPerPage;

        while (!line.atEnd()) {
            const QString option = line.word();
            // A style's words are put in front of the rest of the line, so options written after
            // it win: with a style that says size 14, adding size 12 gives 12. Styles are looked
            // up first, so a style hides a built-in option of the same name.
            if (styles_.contains(option))
                line.insert(styles_[option]);
            else if (!readLook(option, line, object) && !readBehaviour(option, line, object))
                throw unknownWord(option);
        }
        band.objects.push_back(object);
    }

    // Returns false before taking any word, so that readObject() can offer the same option to
    // readBehaviour().
    static bool readLook(const QString& option, Statement& line, ReportObject& object) {
        if (option == "font")
            object.style.face = line.word();
        else if (option == "size")
            object.style.size = std::max(1, qRound(line.number()));
        else if (option == "bold")
            object.style.bold = true;
        else if (option == "italic")
            object.style.italic = true;
        else if (option == "underline")
            object.style.underline = true;
        else if (option == "colour")
            object.style.colour = line.colour();
        else if (option == "fill")
            object.fill = line.colour();
        else if (option == "pen")
            object.penWidth = line.number();
        else if (option == "radius")
            object.cornerRadius = line.length();
        else if (kAlignments.contains(option))
            object.alignment = kAlignments[option];
        else
            return false;
        return true;
    }

    static bool readBehaviour(const QString& option, Statement& line, ReportObject& object) {
        if (option == "mask")
            object.mask = line.word();
        else if (option == "when")
            object.printWhen = line.word();
        else if (option == "stretch")
            object.stretch = true;
        else if (option == "running")
            object.totalPer = ReportObject::kPerReport;
        else if (kAnchors.contains(option))
            object.anchor = kAnchors[option];
        else if (kTotals.contains(option))
            object.total = kTotals[option];
        else
            return false;
        return true;
    }

    ReportDefinition report_;
    QMap<QString, QStringList> styles_;
    QStringList styleWords_;
    int openGroups_ = 0;
};

}  // namespace

ReportDefinition parseReportText(const QString& name, const QString& text) {
    return namingReport(name, [&] {
        Parser parser(name);
        QString statement;
        int number = 0;
        // The added line end gives one more, empty line. Without it a text ending in a backslash
        // would leave the loop with its last statement unread.
        for (const QString& line : (text + u'\n').split(u'\n')) {
            ++number;
            statement += line.trimmed();
            if (statement.endsWith(u'\\')) {
                // Only the backslash goes; a space before it stays and keeps the words of the two
                // lines apart.
                statement.chop(1);
                continue;
            }
            try {
                if (!statement.isEmpty() && !statement.startsWith(u'#'))
                    parser.read(Statement(statement));
            } catch (const Error& error) {
                // The messages thrown while parsing are fragments without a full stop and are
                // completed here. For a continued statement the number is that of its last line.
                throw Error(error.number(), QString("řádek %1: %2.").arg(number).arg(error.text()));
            }
            statement.clear();
        }
        return parser.report();
    });
}

void installReports(DataSession& session, const QString& folder) {
    session.files().makeFolder(folder);
    for (const QFileInfo& resource : QDir(":/reports").entryInfoList()) {
        // completeBaseName() drops only the last suffix, so a resource a.frx.txt goes to a.frx,
        // while baseName() below names the report a.
        const QString path = joinPath(folder, resource.completeBaseName());
        // A table already in the folder is left as it is, even when the resource differs from it.
        if (session.files().isFile(path))
            continue;
        const QByteArray text = QResource(resource.filePath()).uncompressedData();
        writeReport(session, path, parseReportText(resource.baseName(), QString::fromUtf8(text)));
    }
}

}  // namespace dms
