#pragma once

#include "platform/reports/painting.h"

namespace dms {

struct InstalledPrinter {
    QString name;
    QString port;  ///< where it stands, or where its jobs go
};

/// The printers of a workstation, known by their names as listed.
class Printers {
public:
    virtual ~Printers() = default;

    virtual std::vector<InstalledPrinter> installed() const = 0;
    /// Empty when there is none.
    virtual QString defaultPrinter() const = 0;
    /// False for a printer that is stopped, or is no longer there.
    virtual bool isReady(const QString& name) const = 0;
    /// Makes one job; throws as printDocument() does.
    virtual void print(const QString& name, const Document& document, PageRange range) = 0;
};

/// The printers that the operating system knows.
class SystemPrinters : public Printers {
public:
    std::vector<InstalledPrinter> installed() const override;
    QString defaultPrinter() const override;
    bool isReady(const QString& name) const override;
    void print(const QString& name, const Document& document, PageRange range) override;
};

}  // namespace dms
