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
    /// Whether the signed-in user may open it; empty: any user.
    std::function<bool(Workshop& host)> mayOpen;
};

// What the user needs, by the rights that a real host's menu consults before it opens such a form.

/// The right to change the data of the current warehouse: what a form that keeps or repairs warehouse data
/// needs, where the form's own rules name no right of their own.
bool mayChangeWarehouse(Workshop& host);
/// The export right itself. A host without the export-rights test grants it.
bool mayExport(Workshop& host);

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

/// Whether the user may open the entry.
bool mayOpenMenuEntry(const MenuEntry& entry, Workshop& host);
/// Opens the entry's form. False when that failed, goEr having been told, or when the user may not open it,
/// and has been told so.
bool openMenuEntry(const MenuEntry& entry, Workshop& host, QWidget* parent);

}  // namespace dms
