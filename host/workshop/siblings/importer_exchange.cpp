/*
 * Answers a request for part types from a stored table instead of an exchange with the importer.
 * The caller gets the rows as a cursor in its own session, and a notice stands in for the window.
 */
#include "host/workshop/siblings/workshop_siblings.h"
#include "platform/suite/context.h"
#include "platform/tables/guards.h"

namespace dms {
namespace {

/// Reaches no importer: it answers from a table of the sample data.
class StoredExchange : public frmKomunik007 {
public:
    explicit StoredExchange(Context& context) : context_(context) {}
    // Replaces the notice of show(), also when Do() has thrown.
    ~StoredExchange() override { context_.desktop.notice({}); }

    void show() override { context_.desktop.notice("Načítají se typy dílů…"); }

    void Do(const QString& request) override {
        if (request != kPartTypes)
            throw Error(kInvalidArgument, QString("Požadavek „%1“ program podpory nezná.").arg(request));
        OpenTables tables(context_.session);
        const Cursor& stored = tables.use(context_.dataPath("007\\free\\pntype.dbf"), {.readOnly = true});
        // The rows are copied, so the result does not depend on the stored table staying open.
        context_.session.createCursor(kPartTypesAlias, stored.structure()).appendFrom(stored);
    }

private:
    Context& context_;
};

}  // namespace

std::unique_ptr<frmKomunik007> WorkshopSiblings::createImporterExchange(Context& context) {
    return std::make_unique<StoredExchange>(context);
}

}  // namespace dms
