/*
 * The preview window owns its copy of the document together with the printer object and the widget
 * that draw it, and their lifetimes are tied: the widget has to go first.
 */
#pragma once

#include <QPrinter>

#include "platform/reports/page.h"
#include "platform/widgets/form.h"

class QBoxLayout;
class QPrintPreviewWidget;

namespace dms {

/// Shows a report's pages as they would be printed, maximised, with paging and zoom.
class PreviewWindow : public Form {
public:
    PreviewWindow(Context& context, Document document, const QString& caption);
    ~PreviewWindow() override;

    const Document& document() const { return document_; }

protected:
    void createMembers() override;
    bool Init() override;
    bool KeyPress(const QKeyEvent& key) override;

private:
    void createPaging(QBoxLayout& bar);
    void createZoom(QBoxLayout& bar);
    Button& addButton(QBoxLayout& bar, const QString& name, const QString& picture, const QString& tip,
                      std::function<void()> action);
    // Taken from the document, so it is known before the widget has drawn anything.
    int pageCount() const { return static_cast<int>(document_.pages.size()); }
    void turnTo(int page);
    void zoomBy(double factor);

    Document document_;
    QPrinter paper_{QPrinter::HighResolution};
    // Created in createMembers() and deleted explicitly in the destructor, because it uses paper_.
    QPrintPreviewWidget* pages_ = nullptr;
};

}  // namespace dms
