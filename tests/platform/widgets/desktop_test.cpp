/*
 * Runs the desktop class that opens real Qt windows. A box blocks its caller until it is answered,
 * so a WhenShown object is made first and carries the steps to take once the window is there. The
 * tests cover answers, the busy cursor, Czech button texts, file choosers, the clipboard, notices
 * and icons.
 */
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/widgets/appearance.h"
#include "platform/widgets/busy_cursor.h"
#include "platform/widgets/desktop/qt_desktop.h"
#include "tests/support/windows/windows.h"

namespace dms {
namespace {

using namespace std::chrono_literals;

TEST(RealDesktop, BoxesAnswerByButtonKeyOrTimeOut) {
    QtDesktop desktop;
    // The default button is counted from zero, so 1 is No, which is what Return must answer.
    // Escape and closing the box both mean Cancel.
    const Message question{.text = "<b>Uložit?</b>", .buttons = Buttons::YesNoCancel, .defaultButton = 1};
    const std::pair<std::function<void(QMessageBox&)>, Answer> cases[] = {
        {[](QMessageBox& box) { choose(box, "Ano"); }, Answer::Yes},
        {[](QMessageBox& box) { choose(box, "Storno"); }, Answer::Cancel},
        {[](QMessageBox&) { pressKey(Qt::Key_Return); }, Answer::No},
        {[](QMessageBox&) { pressKey(Qt::Key_Escape); }, Answer::Cancel},
        {[](QMessageBox& box) { box.close(); }, Answer::Cancel},
    };
    for (const auto& [steps, answer] : cases) {
        const WhenShown box("message", steps);
        EXPECT_EQ(desktop.show(question), answer);
    }
    EXPECT_EQ(desktop.show({.text = "Hotovo", .timeout = 20ms}), Answer::TimedOut);
}

TEST(RealDesktop, TheBusyCursorGivesWayWhileABoxWaitsForTheUser) {
    const auto shape = [] {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? std::optional(cursor->shape()) : std::nullopt;
    };
    QtDesktop desktop;
    {
        const BusyCursor busy;
        { const BusyCursor nested; }
        // The end of the nested object must not take away the cursor of the outer one.
        EXPECT_EQ(shape(), Qt::WaitCursor);
        std::optional<Qt::CursorShape> overBox;
        const WhenShown box("message", [&](QMessageBox&) {
            // Read while the box is open, since the wait cursor is back by the time show()
            // returns.
            overBox = shape();
            pressKey(Qt::Key_Return);
        });
        desktop.show({.text = "Záznam je zamčen."});
        EXPECT_EQ(overBox, Qt::ArrowCursor);
        EXPECT_EQ(shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(shape(), std::nullopt);
    const AskingUser idle;
    EXPECT_EQ(shape(), std::nullopt) << "nothing to give way to";
}

TEST(RealDesktop, QtsOwnDialogsReadAnoNeStorno) {
    const QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                                   QDialogButtonBox::Ok);
    QStringList texts;
    for (const QAbstractButton* button : buttons.buttons())
        texts << button->text().remove(u'&');
    // The order of the buttons depends on the platform, so the texts are sorted before they are
    // compared.
    texts.sort();
    EXPECT_EQ(texts.join(u' '), "Ano Ne OK Storno");
}

TEST(RealDesktop, FileDialogsGiveWhatWasChosenOrNothing) {
    const TempFolder folder;
    // The chooser is for opening, so the file has to exist before its name is typed.
    FileSystem().writeAll(folder / "ceník.dbf", "");
    QtDesktop desktop;
    {
        const WhenShown chooser({}, [](QFileDialog&) {
            typeText("ceník.dbf");
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(desktop.chooseFileToOpen({.start = folder.path(), .filter = "Tabulky (*.dbf)"}),
                  folder / "ceník.dbf");
    }
    {
        const WhenShown chooser({}, [](QFileDialog&) { pressKey(Qt::Key_Escape); });
        EXPECT_EQ(desktop.chooseFolder({.start = folder.path()}), std::nullopt);
    }
    EXPECT_FALSE(desktop.openFile(folder / "chybí.pdf"));
    desktop.setClipboard("KV1102001");
    EXPECT_EQ(QApplication::clipboard()->text(), "KV1102001");
}

TEST(RealDesktop, ANoticeGoesWithTheNextKey) {
    const auto noticeShows = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
            // Visibility is checked as well, because a hidden window can still be in the list.
            return window->objectName() == "notice" && window->isVisible();
        });
    };
    QWidget window;
    showWindow(window);
    QtDesktop desktop;
    desktop.notice("Pracuji");
    EXPECT_TRUE(noticeShows());
    pressKey(Qt::Key_A);
    EXPECT_FALSE(noticeShows());
}

TEST(Pictures, EveryNameHasARealIcon) {
    for (const auto& [name, themeIcon] : pictureTable().toStdMap()) {
        // The name is given with a folder, in capitals and with an extension, and the lookup must
        // see past all three.
        const QIcon icon = picture("..\\graphics\\" + name.toUpper() + ".BMP");
        EXPECT_FALSE(icon.pixmap(16).isNull()) << name.toStdString();
        // The theme answers a name that it lacks with a more general icon.
        EXPECT_EQ(icon.name(), themeIcon.size() == 1 ? QString() : themeIcon);
    }
    EXPECT_EQ(errorNumberOf([] { picture("unknown.bmp"); }), kNameNotFound);
}

}  // namespace
}  // namespace dms
