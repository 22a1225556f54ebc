/*
 * Builds an .xlsx workbook in a temporary file through libxlsxwriter and lets
 * FileSystem::replaceWith() put it in the target's place. The caller's fill function sends cells
 * through the SheetWriter base, which hands them to the write overrides here. Column widths, page
 * setup and closing wait for finish(), which must come last. Failures become exceptions in
 * check(), after which the destructor disposes of the unfinished workbook.
 */
#include "platform/office/xlsx_writer.h"

#include <xlsxwriter.h>
#include <QFile>
#include <clocale>

#include "platform/values/error.h"

namespace dms {
namespace {

/// libxlsxwriter prints numbers with printf, which in a Czech locale would put commas into the XML.
class PlainNumbers {
public:
    PlainNumbers() = default;
    PlainNumbers(const PlainNumbers&) = delete;
    ~PlainNumbers() {
        // A locale that the thread still uses must not be freed, so the old one goes back first.
        uselocale(previous_);
        freelocale(plain_);
    }

private:
    // newlocale() takes over the duplicate and changes only its number category. This field must
    // stay ahead of previous_, whose initializer already switches the calling thread to it.
    locale_t plain_ = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
    locale_t previous_ = uselocale(plain_);
};

void describe(lxw_format* format, const CellStyle& style) {
    constexpr uint8_t kHorizontal[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    // Both tables are indexed by enum value and must follow the order of the enums. LXW_ALIGN_NONE
    // sets nothing, which leaves the spreadsheet's default; vertically that is the bottom.
    constexpr uint8_t kVertical[] = {LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_NONE};

    format_set_font_name(format, style.fontName.toUtf8().constData());
    format_set_font_size(format, style.fontSize);
    format_set_align(format, kHorizontal[static_cast<int>(style.horizontal)]);
    format_set_align(format, kVertical[static_cast<int>(style.vertical)]);
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, style.numberFormat.toUtf8().constData());
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (style.wrap)
        format_set_text_wrap(format);
    // The library takes colour 0 for "not set", so black needs its own constant.
    if (style.fill)
        format_set_bg_color(format, *style.fill == 0 ? lxw_color_t{LXW_COLOR_BLACK} : *style.fill);
    if (style.border)
        format_set_border(format, LXW_BORDER_THIN);
}

class XlsxWriter final : public SheetWriter {
public:
    XlsxWriter(const QString& nativePath, QString target, const SheetOptions& options)
        : SheetWriter(options, {.rows = 1'048'576, .columns = 16'384}), target_(std::move(target)) {
        // Finished rows go to a temporary file instead of staying in memory, so rows must arrive
        // in ascending order.
        lxw_workbook_options settings{.constant_memory = LXW_TRUE};
        workbook_ = workbook_new_opt(QFile::encodeName(nativePath).constData(), &settings);
        if (workbook_)
            sheet_ = workbook_add_worksheet(workbook_, sheetName().toUtf8().constData());
        // An object whose constructor throws gets no destructor call, so the workbook is freed
        // here.
        if (!sheet_) {
            lxw_workbook_free(workbook_);
            check(LXW_ERROR_CREATING_TMPFILE);
        }
    }

    // Only closing makes the library give up its temporary file of rows; what it writes is thrown away.
    ~XlsxWriter() override {
        if (workbook_)
            workbook_close(workbook_);
    }

    void finish() {
        lxw_col_t index = 0;
        for (const Column& column : columns()) {
            // With widths 0 and 12 and style 0 for both, only index 1 is set.
            if (column.width > 0 || column.style != 0)
                check(worksheet_set_column(sheet_, index, index,
                                           column.width > 0 ? column.width : LXW_DEF_COL_WIDTH,
                                           format(column.style)));
            ++index;
        }
        if (options().onePageWide) {
            worksheet_set_paper(sheet_, kPaperA4);
            worksheet_fit_to_pages(sheet_, 1, 0);
        }
        // The library does not look at the result of its writes to the temporary file.
        if (std::fflush(sheet_->optimize_tmpfile) != 0 || std::ferror(sheet_->optimize_tmpfile))
            check(LXW_ERROR_CREATING_TMPFILE);
        // The pointer is cleared first: the library frees the workbook even when closing fails,
        // and the destructor must not close it again.
        check(workbook_close(std::exchange(workbook_, nullptr)));
    }

private:
    void writeText(int row, int column, const QString& text, int style) override {
        check(worksheet_write_string(sheet_, row, column, text.toUtf8().constData(), format(style)));
    }
    void writeNumber(int row, int column, double number, int style) override {
        check(worksheet_write_number(sheet_, row, column, number, format(style)));
    }
    void writeLogical(int row, int column, bool logical, int style) override {
        check(worksheet_write_boolean(sheet_, row, column, logical, format(style)));
    }
    void writeBlank(int row, int column, int style) override {
        check(worksheet_write_blank(sheet_, row, column, format(style)));
    }

    lxw_format* format(int style) {
        // Formats are made on first use, at the same index as their style. With one format present
        // and style 3 asked for, styles 1, 2 and 3 are added. The workbook owns them.
        while (style >= std::ssize(formats_)) {
            lxw_format* added = workbook_add_format(workbook_);
            describe(added, styles()[formats_.size()]);
            formats_.push_back(added);
        }
        return formats_[style];
    }

    void check(lxw_error result) const {
        if (result == LXW_NO_ERROR)
            return;
        // The library's own words are English; they are for whoever looks into the fault.
        qWarning("%s: %s", qPrintable(target_), lxw_strerror(result));
        throw Error(kWriteFailed, QString("Sešit %1 nelze zapsat.").arg(target_), target_);
    }

    QString target_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_format*> formats_;
};

}  // namespace

void writeXlsx(FileSystem& files, const QString& path, const SheetOptions& options,
               const std::function<void(SheetWriter&)>& fill) {
    files.replaceWith(path, [&](const QString& temporary) {
        // Declared before the writer and so destroyed after it: even a close in the writer's
        // destructor prints plain numbers.
        const PlainNumbers plainNumbers;
        XlsxWriter writer(temporary, path, options);
        fill(writer);
        writer.finish();
    });
}

}  // namespace dms
