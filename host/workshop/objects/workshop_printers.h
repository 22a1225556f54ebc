#pragma once

#include "host/workshop/folders.h"
#include "host/workshop/host_settings.h"
#include "platform/reports/printers.h"
#include "platform/suite/context.h"

namespace dms {

/// The machine's printers. Where it has none, or the settings leave them out, there is one printer that
/// writes each job as a numbered PDF file into WorkshopFolders::printJobs().
class WorkshopPrinters : public SystemPrinters {
public:
    static constexpr char kFilePrinter[] = "Tisk do souboru";

    WorkshopPrinters(const Context& context, const WorkshopFolders& folders, const HostSettings& settings)
        : context_(context), folders_(folders), settings_(settings) {}

    std::vector<InstalledPrinter> installed() const override;
    bool isReady(const QString& name) const override;
    void print(const QString& name, const Document& document, PageRange range) override;

private:
    QString nextJobFile(const QString& report) const;

    const Context& context_;
    const WorkshopFolders& folders_;
    const HostSettings& settings_;
};

}  // namespace dms
