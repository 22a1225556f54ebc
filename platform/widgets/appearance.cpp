/*
 * Gives the application its look and language, and turns stored font names and colour numbers into
 * Qt's own. setUpAppearance installs the style, the palette, the font, the icon theme and the
 * translators, and needs an existing application object. The parts lean on each other: SuiteStyle
 * tints a read-only box while its base is still the white of lightPalette, and setColour takes the
 * usual colours back from the application's palette. A change to the palette therefore reaches
 * both.
 */
#include "platform/widgets/appearance.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTranslator>

namespace dms {
namespace {

constexpr auto kPlainFamily = "Liberation Sans";
constexpr int kPlainPoints = 10;
constexpr QRgb kReadOnlyBase = 0xf3f4f6;
// Leaves styleHint as a plain number, so it carries its own opaque alpha. kReadOnlyBase passes
// through QColor, which ignores the alpha of a QRgb.
constexpr QRgb kGridLines = 0xffdde0e5;

/// Fusion with a little more air, drop-down lists that drop down, and read-only boxes that look it.
class SuiteStyle : public QProxyStyle {
public:
    SuiteStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // Without the first hint, Fusion lays the list over the box like a menu. Without the last,
        // a single click could already activate an item instead of just selecting it.
        if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons ||
            hint == SH_EtchDisabledText || hint == SH_ItemView_ActivateItemOnSingleClick)
            return false;
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(kGridLines);
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A button with a text grows by 10 pixels in width, one with a picture alone by 2; both
        // grow by 4 in height.
        if (type == CT_PushButton && button)
            return size + QSize(button->text.isEmpty() ? 2 : 10, 4);
        return size;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // A base other than white was set for this box, for example by setBackColor, or is the
        // disabled one; it is kept.
        if (element != PE_PanelLineEdit || !frame || !(frame->state & State_ReadOnly) ||
            frame->palette.base().color() != Qt::white)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // The option belongs to the caller and is const, so the tint goes into a copy.
        QStyleOptionFrame tinted = *frame;
        tinted.palette.setColor(QPalette::Base, kReadOnlyBase);
        QProxyStyle::drawPrimitive(element, &tinted, painter, widget);
    }
};

QPalette lightPalette() {
    QPalette palette(QColor(0xf4f5f7), QColor(0xeff0f2));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, 0xf7f8fa);
    palette.setColor(QPalette::Mid, 0xc3c7cd);
    palette.setColor(QPalette::Highlight, 0x2f74c0);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, 0x1b5fad);
    palette.setColor(QPalette::PlaceholderText, 0x80868e);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Sets all colour groups at once, so the grey for disabled widgets has to follow; the
        // other way round it would be overwritten.
        palette.setColor(role, 0x1d2125);
        palette.setColor(QPalette::Disabled, role, 0x80868e);
    }
    // Disabled entry fields get the same ground as read-only ones. This too must come after the
    // white base.
    palette.setColor(QPalette::Disabled, QPalette::Base, kReadOnlyBase);
    return palette;
}

void useIconTheme() {
    // Appended, so that the paths Qt already knows keep their precedence.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                               QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                                         QStandardPaths::LocateDirectory));
    QIcon::setThemeName("breeze");
}

/// Qt's own dialogs (page set-up, file and print dialogs) build their standard buttons from these texts. Qt's
/// Czech translation says "Zrušit" where the suite's users know "Storno".
class StandardButtonWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    // The base class reports itself empty as long as no file is loaded, but this translator
    // answers from its own table.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        constexpr std::pair<const char*, const char*> kWords[] = {
            {"&Yes", "&Ano"}, {"&No", "&Ne"}, {"Cancel", "Storno"}};
        // A null text means "not known here", and Qt goes on to the next translator. So "Cancel"
        // becomes "Storno", while a word outside the table is left to qtbase_cs.
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        for (const auto& [english, czech] : kWords)
            if (qstrcmp(source, english) == 0)
                return czech;
        return {};
    }
};

void speakCzech() {
    QLocale::setDefault(QLocale(QLocale::Czech));
    auto* translator = new QTranslator(qApp);
    // Without the file, Qt's texts stay English except for the words in StandardButtonWords.
    if (translator->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    // Installed last, so asked first.
    QApplication::installTranslator(new StandardButtonWords(qApp));
}

QString substituteFor(const QString& family) {
    // A part of the name is enough: "Courier New" and "Consolas" give the Mono family, "Times New
    // Roman" the Serif one, and "Arial" falls through to the Sans.
    const auto is = [&](const char* word) { return family.contains(word, Qt::CaseInsensitive); };
    if (is("courier") || is("mono") || is("consol"))
        return "Liberation Mono";
    return is("times") ? "Liberation Serif" : kPlainFamily;
}

bool isEntryWidget(const QWidget& widget) {
    // These paint their ground with Base and their writing with Text. Scroll areas include text
    // editors, lists and tables.
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget);
}

bool isButtonFace(const QWidget& widget) {
    return qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QComboBox*>(&widget);
}

/// A disabled widget keeps the colour of a background, but its text turns grey as any other's.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour, bool alsoDisabled) {
    // Starts from the widget's own palette, so a background set before survives a change of the
    // text colour and the reverse.
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        if (group != QPalette::Disabled || alsoDisabled)
            palette.setColor(group, role,
                             colour.isValid() ? colour : QApplication::palette().color(group, role));
    widget.setPalette(palette);
}

}  // namespace

void setUpAppearance() {
    // The application takes ownership of the style.
    QApplication::setStyle(new SuiteStyle);
    QApplication::setPalette(lightPalette());
    QApplication::setFont(QFont(kPlainFamily, kPlainPoints));
    useIconTheme();
    speakCzech();
}

QFont suiteFont(const QString& family, int points, bool bold, bool italic) {
    // A size of 0 or less means the usual 10 points.
    return QFont(QFontDatabase::hasFamily(family) ? family : substituteFor(family),
                 points > 0 ? points : kPlainPoints, bold ? QFont::Bold : QFont::Normal, italic);
}

QColor storedColour(qint64 number) {
    // Red is in the lowest byte: 255 is red, 65535 is yellow, 16711680 is blue. Higher bits are
    // dropped and the result is a valid colour for any number, so this never yields the invalid
    // colour that resets a widget; -1 gives white.
    return QColor(number & 0xff, number >> 8 & 0xff, number >> 16 & 0xff);
}

void setBackColor(QWidget& widget, const QColor& colour) {
    const auto role = isEntryWidget(widget)  ? QPalette::Base
                      : isButtonFace(widget) ? QPalette::Button
                                             : QPalette::Window;
    setColour(widget, role, colour, true);
    // A plain widget does not paint its own ground unless told to, so the colour would not show.
    // An invalid colour switches the filling off again.
    if (role == QPalette::Window)
        widget.setAutoFillBackground(colour.isValid());
}

void setForeColor(QWidget& widget, const QColor& colour) {
    const auto role = isEntryWidget(widget)  ? QPalette::Text
                      : isButtonFace(widget) ? QPalette::ButtonText
                                             : QPalette::WindowText;
    setColour(widget, role, colour, false);
}

int codeWidth(const QFontMetrics& metrics, int characters) {
    // Wider than any digit and than nearly every capital.
    return characters * metrics.horizontalAdvance(u'M');
}

}  // namespace dms
