#pragma once

#include "platform/widgets/controls/button.h"
#include "platform/widgets/controls/containers.h"
#include "platform/widgets/grid/grid.h"

// How the inspection forms look: the colours by which states are told, and the pieces that the forms share.
namespace dms {

inline constexpr QColor iBackColorVykazano{200, 255, 200};  ///< booked, reserved or claimed
inline constexpr QColor iBackColorVykazat{0, 255, 0};       ///< to be booked, reserved or claimed
inline constexpr QColor iBackColorZrusit{255, 0, 0};        ///< to be cancelled
inline constexpr QColor iBackColorChyba{255, 255, 128};     ///< the reservation data are in error
inline constexpr QColor iBackColorNeni{255, 128, 128};      ///< not enough is available
inline constexpr QColor iForeColorVykazano{100, 100, 100};  ///< the text of a row with no pending change

/// A row of the labour or material list, and its "Stav" cell.
CellLook labourRowLook(const Row& row);
CellLook labourStateLook(const Row& row);
CellLook materialRowLook(const Row& row);
CellLook materialStateLook(const Row& row);

/// Makes the text bold and larger, in the colour of headings.
void emphasise(QWidget& widget, double scale);

Button* addPictureButton(QWidget* parent, const QString& name, const QString& caption, const QString& picture,
                         std::function<void()> onClick);

/// A read-only column that is about as wide as that many digits; 0 takes the room that the others leave.
GridColumn& addShownColumn(Grid& grid, const QString& caption, const QString& field, int digits);

/// The currency symbol as it stands behind an amount.
QString currencySuffix(const Context& context);

}  // namespace dms
