#pragma once

#include "platform/reports/page.h"

// What a report or label table says, in memory (docs/reports.md). Lengths are in points.
namespace dms {

/// The tables measure in 1/10000 inch.
constexpr double kPointsPerTableUnit = 72.0 / 10'000;

// The enumerators' values are the codes of the table.

struct ReportObject {
    enum class Kind { Label = 5, Line = 6, Box = 7, Field = 8, Picture = 17 };
    /// What becomes of the object when a field of its band grows.
    enum class Anchor { Top, Float, Bottom };
    enum class Total { None, Count, Sum, Average, Lowest, Highest };

    /// When a total starts again; the n-th group, counted from 0, is kPerFirstGroup + n.
    static constexpr int kPerReport = 1;
    static constexpr int kPerPage = 2;
    static constexpr int kPerFirstGroup = 6;

    Kind kind = Kind::Label;
    QRectF box;  ///< within its band
    /// A label's text; a field's expression; the expression that gives a picture's path or its bytes.
    QString content;
    QString mask;
    QString printWhen;  ///< empty: always
    TextStyle style;    ///< its colour is also that of a line and of a box's outline
    TextAlignment alignment = TextAlignment::Left;
    /// A field grows to hold its text; a box or an upright line grows with its band.
    bool stretch = false;
    Anchor anchor = Anchor::Top;
    Total total = Total::None;
    int totalPer = kPerReport;
    double penWidth = 0.5;
    std::optional<QRgb> fill;
    double cornerRadius = 0;

    bool isShape() const { return kind == Kind::Line || kind == Kind::Box; }
};

struct Band {
    enum class Kind {
        Title = 0,
        PageHeader = 1,
        ColumnHeader = 2,
        GroupHeader = 3,
        Detail = 4,
        GroupFooter = 5,
        ColumnFooter = 6,
        PageFooter = 7,
        Summary = 8,
    };

    Kind kind = Kind::Detail;
    double height = 0;
    QString groupExpression;
    /// A title has its page to itself; a group or the summary begins a page.
    bool newPage = false;
    /// A group header is printed again on each further page of its group.
    bool repeat = false;
    std::vector<ReportObject> objects;
};

struct ReportDefinition {
    QString name;
    QString printerSettings;  ///< see PrinterSettings
    double leftMargin = 0;
    /// Labels are a report of several columns.
    struct Columns {
        int count = 1;
        double width = 0;
        double gap = 0;
        bool across = false;  ///< rows fill the page from left to right, not from top to bottom
    } columns;
    /// From the top down: group headers from the outermost in, their footers from the innermost out.
    std::vector<Band> bands;

    /// Moves labels, lines, fields and boxes, but not pictures, by so many table units. Each stays an object
    /// of its band, however far it goes.
    void moveObjects(double right, double down) {
        for (Band& band : bands)
            for (ReportObject& object : band.objects)
                if (object.kind != ReportObject::Kind::Picture)
                    object.box.translate(right * kPointsPerTableUnit, down * kPointsPerTableUnit);
    }
};

}  // namespace dms
