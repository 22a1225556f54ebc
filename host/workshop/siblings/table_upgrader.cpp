/*
 * Brings a data table up to the structure of a template, or creates it when there is none. The
 * public check takes a lock file, reads the template's definition and hands it to bringUpToDate(),
 * which merges it with the definition of the existing table and restructures only if the result
 * differs from what is there. The merging functions only compute definitions and touch no file. An
 * Error on the way ends up as a false answer and a text in cErrorMessage.
 */
#include "host/workshop/siblings/table_upgrader.h"

#include "host/workshop/lock_file.h"
#include "platform/os/paths.h"
#include "platform/values/text.h"

namespace dms {
namespace {

const QString kAlias = "host_kontrola";

/// The template's field, with room for every value of the old one.
Field widened(Field wanted, const Field& old) {
    // A field whose type changes takes the template's width and decimals as they are; widths of
    // different types are not compared.
    if (wanted.type != old.type)
        return wanted;
    wanted.nullable |= old.nullable;
    if (wanted.type == FieldType::Character) {
        wanted.width = std::max(wanted.width, old.width);
    } else if (wanted.type == FieldType::Numeric || wanted.type == FieldType::Float) {
        // Width counts the decimal point too, so two decimals take three places. Whole digits and
        // decimals are widened apart: wanted 8,2 has 5 whole digits and old 10,0 has 10, which
        // gives 10 + 3 = 13,2. The larger width alone, 10,2, would leave room for only 7 whole
        // digits.
        const auto fraction = [](int decimals) { return decimals > 0 ? decimals + 1 : 0; };
        const int whole =
            std::max(wanted.width - fraction(wanted.decimals), old.width - fraction(old.decimals));
        wanted.decimals = std::max(wanted.decimals, old.decimals);
        wanted.width = whole + fraction(wanted.decimals);
    }
    return wanted;
}

Structure merged(const Structure& wanted, const Structure& old) {
    std::vector<Field> fields;
    for (const Field& field : wanted)
        fields.push_back(old.has(field.name) ? widened(field, old[field.name]) : field);
    // The template's order comes first; the remaining old fields follow in the order they had.
    std::ranges::copy_if(old, std::back_inserter(fields),
                         [&](const Field& field) { return !wanted.has(field.name); });
    return Structure(std::move(fields));
}

/// The template's tags, and the old ones of other names.
std::vector<Tag> merged(std::vector<Tag> wanted, const std::vector<Tag>& old) {
    for (const Tag& tag : old) {
        // Tags are matched by name only, so where both have a tag the template's definition of it
        // wins.
        if (std::ranges::none_of(wanted, [&](const Tag& other) { return sameName(other.name, tag.name); }))
            wanted.push_back(tag);
    }
    return wanted;
}

}  // namespace

bool TableUpgrader::_check_free_table_structure(const QString& target, const QString& templatePath) {
    cErrorMessage.clear();
    try {
        // After an update, everybody's first start comes here, and they may come at once.
        const auto lock = waitForLockFile(context_.files(), context_.dataPath("struktury.lck"));
        // The table is examined only once the lock is held, so someone who waited while another
        // user upgraded it finds nothing left to change.
        bringUpToDate(context_.dataPath(target), definitionOf(templatePath));
        return true;
    } catch (const Error& error) {
        cErrorMessage =
            QString("Tabulku %1 se nepodařilo uvést do potřebné struktury.\n%2").arg(target, error.text());
        return false;
    }
}

TableDefinition TableUpgrader::definitionOf(const QString& path) const {
    // A session of its own, since the caller may have the table open.
    DataSession session(context_.session.engine());
    return session.open(path, {.alias = kAlias, .readOnly = true}).definition();
}

void TableUpgrader::bringUpToDate(const QString& path, const TableDefinition& wanted) {
    DataSession session(context_.session.engine());
    if (!context_.files().isFile(path)) {
        // The new table may be the first one in its folder.
        context_.files().makeFolder(folderOf(path));
        session.createTable(path, wanted, {.alias = kAlias});
        return;
    }

    // definitionOf() reads through a session that ends with the call, so it is gone before the
    // exclusive opening below.
    const TableDefinition old = definitionOf(path);
    const TableDefinition upgraded{merged(wanted.structure, old.structure), merged(wanted.tags, old.tags),
                                   wanted.codePage};
    // The tags may stand in another order without causing a restructure, which would need the
    // table exclusively.
    if (!upgraded.structure.sameLayout(old.structure) ||
        !std::ranges::is_permutation(upgraded.tags, old.tags))
        session.open(path, {.alias = kAlias, .exclusive = true}).restructure(upgraded);
}

}  // namespace dms
