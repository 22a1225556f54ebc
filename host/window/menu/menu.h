#pragma once

#include <functional>
#include <vector>

#include "host/workshop/workshop.h"

class QWidget;

// The host's menu, which is also all that --open can open. Each subject has one file in this folder:
//
//     namespace dms {
//     namespace {
//
//     const MenuSubject kCodeLists{30, "&Číselníky", {
//         {"frmucty", "Skladové účty", [](Workshop& host, QWidget* parent) { ... }},
//     }};
//
//     }  // namespace
//     }  // namespace dms
namespace dms {

struct MenuEntry {
    QString name;     ///< for --open: the form's class name
    QString caption;  ///< in Czech
    /// Shows the form and returns when it is closed. `parent` is null under --open. What it throws goes to
    /// goEr.
    std::function<void(Workshop& host, QWidget* parent)> open;
    /// The host closes its own tables meanwhile, so that the form can open them exclusively.
    bool needsTablesClosed = false;
};

/// Defining one at namespace scope puts its entries into the menu bar, under `title`. Subjects stand in the
/// order of their `position`; those with the same title share one menu.
class MenuSubject {
public:
    MenuSubject(int position, QString title, std::vector<MenuEntry> entries);
    MenuSubject(const MenuSubject&) = delete;
    MenuSubject& operator=(const MenuSubject&) = delete;

    static std::vector<const MenuSubject*> all();

    const int position;
    const QString title;
    const std::vector<MenuEntry> entries;
};

QStringList menuEntryNames();
/// By name, in any letter case; null when there is none.
const MenuEntry* findMenuEntry(const QString& name);

/// Opens the entry's form. False when that failed; goEr has then been told.
bool openMenuEntry(const MenuEntry& entry, Workshop& host, QWidget* parent);

}  // namespace dms
