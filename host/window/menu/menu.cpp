#include "host/window/menu/menu.h"

#include "platform/values/text.h"

namespace dms {
namespace {

/// Complete before main() begins, and never changed afterwards.
std::vector<const MenuSubject*>& definedSubjects() {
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
    definedSubjects().push_back(this);
}

std::vector<const MenuSubject*> MenuSubject::all() {
    std::vector<const MenuSubject*> subjects = definedSubjects();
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

bool openMenuEntry(const MenuEntry& entry, Workshop& host, QWidget* parent) {
    const bool shown = succeeds(host, entry.name, [&] {
        if (entry.needsTablesClosed)
            host.closeTables();
        else
            host.openTables();
        entry.open(host, parent);
    });
    return succeeds(host, entry.name, [&] { host.openTables(); }) && shown;
}

}  // namespace dms
