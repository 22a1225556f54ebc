/*
 * Turns picture names into icons through one constant table. picture() reduces a name or path to
 * its lower-case stem, finds the row, and then either asks the icon theme or paints the single
 * character itself. pictureTable() gives out the same rows as a map. Painting takes the font and
 * colour of the running QApplication, so one must exist by then.
 */
#include <QApplication>
#include <QFileInfo>
#include <QPainter>

#include "platform/values/error.h"
#include "platform/widgets/appearance.h"

namespace dms {
namespace {

// Names must be written in lower case, because picture() compares them with a lowered stem and a
// row with a capital letter would never match.
struct PictureEntry {
    const char* name;
    const char* icon;  ///< a name in the icon theme, or one character to be drawn
};

// clang-format off
constexpr PictureEntry kPictures[] = {
    {"add", "list-add"},
    {"adds", "list-add"},
    {"applys", "dialog-ok-apply"},
    {"calc", "accessories-calculator"},
    {"calc16_p2", "accessories-calculator"},
    {"calendar", "view-calendar"},
    {"cancel", "dialog-cancel"},
    {"car", "car"},
    {"clear", "edit-clear"},
    {"cleargridfilter16", "edit-clear-all"},
    {"close", "window-close"},
    {"copy", "edit-copy"},
    {"cordasc", "arrow-up"},
    {"corddesc", "arrow-down"},
    {"deleno", "÷"},
    {"delete", "edit-delete"},
    {"deletes", "edit-delete"},
    {"down", "go-down"},
    {"edit", "document-edit"},
    {"edititem", "document-edit"},
    {"error", "dialog-error"},
    {"exit", "application-exit"},
    {"exits", "dialog-cancel"},
    {"export", "document-export"},
    {"filter", "view-filter"},
    {"filter_ds", "kt-remove-filters"},
    {"filters", "view-filter"},
    {"find", "edit-find"},
    {"finds", "edit-find"},
    {"first", "go-first"},
    {"folder", "folder"},
    {"graf16", "office-chart-bar"},
    {"gridfilter16", "view-filter"},
    {"help", "help-contents"},
    {"history", "view-history"},
    {"import", "document-import"},
    {"information", "dialog-information"},
    {"krat", "×"},
    {"last", "go-last"},
    {"mail", "mail-message"},
    {"mails", "mail-message"},
    {"minus", "−"},
    {"naplne", "fill-color"},
    {"navrat", "go-previous"},
    {"new", "document-new"},
    {"next", "go-next"},
    {"odskrtnout", "☐"},
    {"ok", "dialog-ok-apply"},
    {"open", "document-open"},
    {"plus", "+"},
    {"pozice1", "view-task"},
    {"pozice1del", "edit-delete"},
    {"pozice1rec", "view-refresh"},
    {"preview", "document-print-preview"},
    {"previous", "go-previous"},
    {"prevod", "document-export"},
    {"print", "document-print"},
    {"prints", "document-print"},
    {"prohlidka", "task-new"},
    {"prohlidkadel", "edit-delete"},
    {"prohlidky", "car"},
    {"question", "dialog-question"},
    {"recdele", "edit-delete"},
    {"recedit", "document-edit"},
    {"recfind", "edit-find"},
    {"recnew", "document-new"},
    {"recrev_red", "edit-clear"},
    {"recrever", "edit-undo"},
    {"refresh", "view-refresh"},
    {"remove", "list-remove"},
    {"repair", "tools-wizard"},
    {"revert", "edit-undo"},
    {"rovno_red", "="},
    {"run", "media-playback-start"},
    {"save", "document-save"},
    {"saves", "document-save"},
    {"selectall", "edit-select-all"},
    {"selectnone", "edit-select-none"},
    {"send", "mail-send"},
    {"settings", "configure"},
    {"sklad1", "package"},
    {"sklad1del", "edit-delete"},
    {"sklad1rec", "view-refresh"},
    {"sms", "smartphone"},
    {"swallow", "mail-send"},
    {"tools", "configure"},
    {"up", "go-up"},
    {"view1", "document-preview"},
    {"warning", "dialog-warning"},
    {"zarazeno", "dialog-positive"},
    {"zaskrtnout", "☑"},
    {"zoomin", "zoom-in"},
    {"zoomout", "zoom-out"},
    {"zoompage", "zoom-fit-best"},
    {"zoomwidth", "zoom-fit-width"},
};
// clang-format on

QIcon characterIcon(const QString& character) {
    constexpr int kSize = 64;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QFont font = QApplication::font();
    // Gives 64 * 5 / 4 = 80 pixels, more than the pixmap's side, since a glyph fills only part of
    // its font's height.
    font.setPixelSize(kSize * 5 / 4);
    QPainter painter(&pixmap);
    painter.setFont(font);
    // The colour is fixed at this moment: an icon painted before a palette change keeps the old
    // one.
    painter.setPen(QApplication::palette().buttonText().color());
    painter.drawText(pixmap.rect(), Qt::AlignCenter, character);
    // Painting has to end before the return statement copies the pixmap into a QIcon.
    painter.end();
    return pixmap;
}

}  // namespace

QIcon picture(const QString& name) {
    // Backslashes become slashes because QFileInfo does not split at them on every platform.
    // "Bitmaps\Save.bmp" gives "save", hence "document-save"; only the last extension goes, so
    // "a.b.bmp" gives "a.b".
    const QString stem = QFileInfo(QString(name).replace(u'\\', u'/')).completeBaseName().toLower();
    const auto entry = std::ranges::find_if(kPictures, [&](const auto& each) { return stem == each.name; });
    if (entry == std::end(kPictures))
        throw Error(kNameNotFound, QString("Obrázek %1 není k dispozici.").arg(name), name);
    const QString icon = entry->icon;
    // The size counts UTF-16 units: "÷" has one and is painted, while a character that needs two
    // would be looked up as a theme name. A name that the theme lacks gives a null icon, not an
    // error.
    return icon.size() == 1 ? characterIcon(icon) : QIcon::fromTheme(icon);
}

// If a name stood in two rows, the map would keep the last one, whereas picture() takes the first.
QMap<QString, QString> pictureTable() {
    QMap<QString, QString> table;
    for (const PictureEntry& entry : kPictures)
        table[entry.name] = entry.icon;
    return table;
}

}  // namespace dms
