#pragma once

#include <QString>

namespace dms {

/// The codes of `zakaz_ev.z_pf`.
enum class LegalForm { PrivatePerson = 10, Company = 20, SoleTrader = 30 };

/// From the company number (IČO) and the tax number (DIČ). A company's tax number holds its company number;
/// a sole trader's holds another. Whoever lacks one of the two counts as a private person.
LegalForm legalFormOf(const QString& ico, const QString& dic);

}  // namespace dms
