/*
 * Turns laid-out pages into one RTF file that keeps their look. The body comes first, page by
 * page: a tiny anchor paragraph with the shapes and pictures, then a paragraph for each row of
 * texts. Fonts and colours are gathered on the way, so the head, whose tables list them, is
 * composed last and put in front. A writer object serves for one document, as its body only grows.
 */
#include <QTextStream>

#include "platform/reports/export/text_rows.h"
#include "platform/reports/export/writers.h"
#include "platform/reports/typeface.h"
#include "platform/values/code_page.h"

namespace dms {
namespace {

int twips(double points) {
    return qRound(points * 20);
}

/// A letter beyond ASCII stands as its Unicode number, then as its byte for readers that know only those.
QByteArray escaped(const QString& text) {
    QByteArray result;
    for (const QChar character : text) {
        if (character == u'\\' || character == u'{' || character == u'}')
            result += '\\';
        // RTF takes the number as 16 bits with a sign: U+010D is written as 269, U+F020 as -4064.
        // The byte behind it is the one substitute that uc1 in the head announces.
        if (character.unicode() < 0x80)
            result += character.toLatin1();
        else
            result += "\\u" + QByteArray::number(static_cast<qint16>(character.unicode())) + "\\'" +
                      encode(QStringView(&character, 1)).toHex();
    }
    return result;
}

template <typename T>
qsizetype positionIn(QList<T>& list, const T& item) {
    // Items are only appended, so a number already written into the body stays valid.
    if (!list.contains(item))
        list << item;
    return list.indexOf(item);
}

class RichTextWriter {
public:
    QByteArray write(const Document& document) {
        for (const PrintedPage& page : document.pages)
            writePage(page, &page != &document.pages.front());
        // The stream buffers; unflushed, the end of the body would be missing.
        out_.flush();
        return head(document.pages.front().size) + body_ + "}\n";
    }

private:
    QByteArray head(QSizeF paper) const {
        QByteArray text;
        QTextStream out(&text);
        out << "{\\rtf1\\ansi\\ansicpg1250\\uc1\\deff0\\deflang1029\n{\\fonttbl";
        for (qsizetype i = 0; i < faces_.size(); ++i)
            out << "{\\f" << i << (isFixedPitch(faces_[i]) ? "\\fmodern" : "\\fswiss") << "\\fcharset238 "
                << escaped(faces_[i]) << ";}";
        out << "}\n{\\colortbl;";
        for (const QRgb colour : colours_)
            out << "\\red" << qRed(colour) << "\\green" << qGreen(colour) << "\\blue" << qBlue(colour) << ';';
        // Without margins, tab stops count from the edge of the paper, just as the positions in
        // the layout do.
        out << "}\n\\paperw" << twips(paper.width()) << "\\paperh" << twips(paper.height())
            << "\\margl0\\margr0\\margt0\\margb0" << (paper.width() > paper.height() ? "\\landscape" : "")
            << '\n';
        out.flush();
        return text;
    }

    void writePage(const PrintedPage& page, bool breakBefore) {
        // The minus makes the line height exact, so that the paragraph stays one point high.
        out_ << "\\pard\\plain" << (breakBefore ? "\\pagebb" : "") << "\\sl-" << twips(kAnchorHeight)
             << "\\slmult0\\fs2\n";
        for (const PageShape& shape : page.shapes)
            writeShape(shape);
        for (const PagePicture& picture : page.pictures)
            writePicture(picture);
        out_ << "\\par\n";
        for (const TextRow& row : textRowsOf(page))
            writeRow(row);
    }

    void writeRow(const TextRow& row) {
        constexpr const char* kTabKinds[] = {"", "\\tqr", "\\tqc"};
        out_ << "\\pard\\plain\\sb" << twips(row.spaceAbove) << "\\sl-" << twips(row.height) << "\\slmult0";
        for (const PageText* text : row.texts)
            out_ << kTabKinds[static_cast<int>(text->alignment)] << "\\tx"
                 << std::max(1, twips(tabPosition(*text)));
        // Each text follows its own tab, in the order of the stops just set. Sizes count in half
        // points, so 10 becomes fs20; colours start at 1, as their table opens with an empty
        // entry. The blank ends the last control word, or the text would run into it.
        for (const PageText* text : row.texts) {
            const TextStyle& style = text->style;
            out_ << "\\tab{\\f" << positionIn(faces_, style.face) << "\\fs" << style.size * 2 << "\\cf"
                 << positionIn(colours_, style.colour) + 1 << (style.bold ? "\\b" : "")
                 << (style.italic ? "\\i" : "") << (style.underline ? "\\ul " : " ") << escaped(text->text)
                 << '}';
        }
        out_ << "\\par\n";
    }

    /// Opens a drawing that is placed on the page, behind the text.
    void beginDrawing(const QRectF& box, int type) {
        // Two groups stay open, for the caller to close. Later drawings get a higher shpz, so
        // pictures cover the shapes of their page.
        out_ << "{\\shp{\\*\\shpinst\\shpleft" << twips(box.left()) << "\\shptop" << twips(box.top())
             << "\\shpright" << twips(box.right()) << "\\shpbottom" << twips(box.bottom())
             << "\\shpbxpage\\shpbypage\\shpwr3\\shpfblwtxt1\\shpz" << drawings_++;
        property("shapeType", type);
        property("posrelh", 1);
        property("posrelv", 1);
        property("fBehindDocument", 1);
    }

    void property(const char* name, int value) {
        out_ << "{\\sp{\\sn " << name << "}{\\sv " << value << "}}";
    }

    void writeShape(const PageShape& shape) {
        constexpr int kRectangle = 1, kLine = 20;
        constexpr int kUnitsPerPoint = 12'700;
        // Drawing properties keep red in the lowest byte, unlike QRgb: pure red is 255, pure blue
        // 16711680.
        const auto reversed = [](QRgb colour) {
            return qBlue(colour) << 16 | qGreen(colour) << 8 | qRed(colour);
        };
        beginDrawing(shape.box, shape.isLine() ? kLine : kRectangle);
        property("fFilled", shape.fill.has_value());
        if (shape.fill)
            property("fillColor", reversed(*shape.fill));
        property("lineColor", reversed(shape.penColour));
        property("lineWidth", qRound(shape.penWidth * kUnitsPerPoint));
        property("fLine", shape.penWidth > 0);
        out_ << "}}\n";
    }

    void writePicture(const PagePicture& picture) {
        constexpr int kPictureFrame = 75;
        beginDrawing(picture.box, kPictureFrame);
        // The picture's own size is in pixels, its goal in twips. The five braces at the end close
        // three groups opened here and the two of beginDrawing.
        out_ << "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw" << picture.image.width() << "\\pich"
             << picture.image.height() << "\\picwgoal" << twips(picture.box.width()) << "\\pichgoal"
             << twips(picture.box.height()) << '\n'
             << toPng(picture.image).toHex() << "}}}}}\n";
    }

    QByteArray body_;
    QTextStream out_{&body_};
    // The default face is number 0, to which deff0 in the head refers.
    QStringList faces_{TextStyle{}.face};
    QList<QRgb> colours_;
    int drawings_ = 0;
};

}  // namespace

QByteArray toRichText(const Document& document) {
    return RichTextWriter().write(document);
}

}  // namespace dms
