#pragma once

#include "platform/suite/context.h"
#include "platform/suite/job_order.h"

namespace dms {

/// The job order that the host has open: its object, and its header as the current row of `aozak`.
class OpenOrder {
public:
    /// Without an object, or with one that has no number, there is no job order to change: it reads as one
    /// that holds nothing.
    OpenOrder(Context& context, JobOrder* cusZakazka) : context_(context), cusZakazka_(cusZakazka) {}

    Context& context() const { return context_; }
    /// One of the host's open tables.
    Cursor& table(const QString& alias) const { return context_.session.cursor(alias); }

    /// The host's object, or a blank one of our own.
    JobOrder& object() { return cusZakazka_ ? *cusZakazka_ : blank_; }
    const JobOrder& object() const { return cusZakazka_ ? *cusZakazka_ : blank_; }
    /// Opened from a job order.
    bool lZeZakazky() const { return object().czak.has_value(); }
    /// Opened from a job order whose header is at hand. Only then can anything be written.
    bool exists() const;
    /// The job order's number.
    QString czak() const;

    /// Material is claimed instead of reserved.
    bool isCalculation() const;
    /// The code and km of the inspection in the header, as last read; empty and 0 for none.
    QString filedCode() const;
    int filedKm() const;
    bool isFiled() const { return !filedCode().isEmpty(); }
    /// Reads the header again, for another user may have filed or removed an inspection.
    void reloadHeader() const;

    /// The description of the filed inspection, which tells variants of one code and km apart.
    QString description() const;
    /// Leaves that row of `zak_values` current, and its commit to the caller.
    void setDescription(const QString& p_popis) const;

    /// Gives a new row the host's current job, when the host keeps jobs and one is chosen.
    void addJob(Record& row) const;
    /// Tells the host what became of the inspection.
    void setResult(HostApplication::InspectionResult::Action iAkce) const;

private:
    Record descriptionKey() const;

    Context& context_;
    JobOrder* cusZakazka_;
    JobOrder blank_;
};

/// The text as that field of the table would store it, so that a row can be found by what was written.
QString asStored(const Cursor& table, FieldRef field, const QString& text);

}  // namespace dms
