#pragma once

namespace dms {

/// What is wrong with a stock item. The host knows these by their numbers.
enum class StockFault {
    None = 0,
    NoSuchItem = 1,
    NoMovements = 2,
    CardDiffers = 3,
    NoBatches = 4,
    BatchesDiffer = 5,
};

}  // namespace dms
