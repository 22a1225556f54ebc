/*
 * Reads the user's history into memory once, at construction, lets add() put new texts in front,
 * and writes them to a newly created table on save(). Errors are caught on both ways, so a search
 * can go on without the file.
 */
#include "kvu_libs/classlbs/csearcher/search_history.h"

#include "platform/os/paths.h"
#include "platform/tables/guards.h"
#include "platform/values/text.h"

namespace dms {
namespace {

constexpr auto kAlias = "frmsearch_src";

}  // namespace

SearchHistory::SearchHistory(const Context& context) : context_(context) {
    try {
        if (!context_.files().isFile(path()))
            return;
        OpenTables tables(context_.session);
        tables.use(path(), {.alias = kAlias, .readOnly = true}).forEach([this](const Row& row) {
            if (const QString text = row.text("text"); !text.isEmpty() && texts_.size() < kKept)
                texts_ << text;
        });
    } catch (const Error& error) {
        context_.log(error, "frmsearch");
    }
}

QString SearchHistory::path() const {
    return joinPath(context_.userFolder(), "frmsearch.src");
}

bool SearchHistory::add(const QString& text) {
    const QString entry = trimRight(text);
    // Trailing blanks are dropped first, so "abc " counts as "abc". Case matters, so "Abc" is
    // another entry.
    if (entry.isEmpty() || texts_.contains(entry))
        return false;
    texts_.prepend(entry);
    return true;
}

void SearchHistory::save(const QString& current) const {
    try {
        OpenTables tables(context_.session);
        Cursor& file = tables.own(
            context_.session.createTable(path(), {Structure::parse("hlavni L, text C(50)")},
                                         {.alias = kAlias, .exclusive = true, .outsideTransactions = true}));
        // add() sets no limit, so with 17 texts in memory the last two are left out here.
        for (const QString& text : texts_.mid(0, kKept))
            file.insert({{"hlavni", text == trimRight(current)}, {"text", text}});
    } catch (const Error& error) {
        context_.log(error, "frmsearch");
    }
}

}  // namespace dms
