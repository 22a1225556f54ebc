/*
 * Collects the menu subjects that other files define and opens their entries under one set of
 * rules. Each MenuSubject registers itself during static initialisation; the lookups then walk the
 * sorted list. openMenuEntry checks the right, brings the host's tables into the state the entry
 * needs, runs the form and opens the tables again. Exceptions from these steps are reported and
 * turned into false.
 */
#include "host/window/menu/menu.h"

#include "platform/values/text.h"

namespace dms {
namespace {

/// Complete before main() begins, and never changed afterwards.
std::vector<const MenuSubject*>& definedSubjects() {
    // A local static is built on first use, so a subject in another file can register however the
    // files' static objects are ordered.
    static std::vector<const MenuSubject*> subjects;
    return subjects;
}

bool succeeds(Workshop& host, const QString& source, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        host.context().report(Error::current(), source);
        return false;
    }
}

}  // namespace

MenuSubject::MenuSubject(int position, QString title, std::vector<MenuEntry> entries)
    : position(position), title(std::move(title)), entries(std::move(entries)) {
    // The list holds bare addresses, so a subject must live as long as the program and cannot be
    // copied.
    definedSubjects().push_back(this);
}

std::vector<const MenuSubject*> MenuSubject::all() {
    std::vector<const MenuSubject*> subjects = definedSubjects();
    // Subjects with equal positions stay in the order they were registered, which C++ leaves open
    // between files; distinct positions make it definite.
    std::ranges::stable_sort(subjects, {}, &MenuSubject::position);
    return subjects;
}

QStringList menuEntryNames() {
    QStringList names;
    for (const MenuSubject* subject : MenuSubject::all()) {
        for (const MenuEntry& entry : subject->entries)
            names << entry.name;
    }
    return names;
}

const MenuEntry* findMenuEntry(const QString& name) {
    for (const MenuSubject* subject : MenuSubject::all()) {
        for (const MenuEntry& entry : subject->entries) {
            if (sameName(entry.name, name))
                return &entry;
        }
    }
    return nullptr;
}

bool mayChangeWarehouse(Workshop& host) {
    const Context& context = host.context();
    return context.configuration().mayChangeWarehouse(context.warehouse().sklad_id);
}

bool mayExport(Workshop& host) {
    constexpr int kExportRight = 220;
    const auto& granted = host.context().configuration().upp_posQV;
    // An empty `upp_posQV` means that there is no such test, and calling it would throw.
    return !granted || granted(kExportRight);
}

bool mayOpenMenuEntry(const MenuEntry& entry, Workshop& host) {
    return !entry.mayOpen || entry.mayOpen(host);
}

bool openMenuEntry(const MenuEntry& entry, Workshop& host, QWidget* parent) {
    if (!mayOpenMenuEntry(entry, host)) {
        // A closing ellipsis is cut from the caption: "Export účtů skladu…" is named as "Export
        // účtů skladu".
        host.context().desktop.show({QString("Na „%1“ nemáte oprávnění.")
                                         .arg(entry.caption.chopped(entry.caption.endsWith(u'…') ? 1 : 0)),
                                     "Přístup odepřen", Icon::Information});
        return false;
    }
    const bool shown = succeeds(host, entry.name, [&] {
        if (entry.needsTablesClosed)
            host.closeTables();
        else
            host.openTables();
        entry.open(host, parent);
    });
    // Runs even after a failure, so that the host gets its tables back; `shown` stands last
    // because `&&` would otherwise skip the reopening.
    return succeeds(host, entry.name, [&] { host.openTables(); }) && shown;
}

}  // namespace dms
