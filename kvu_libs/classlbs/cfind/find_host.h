#pragma once

#include <vector>

#include "kvu_libs/classlbs/cforms/filter/condition.h"

// What a form gives to its find bar, beside `toGrid` and `toFind` of GridHost.
namespace dms {

/// A column in which the bar seeks.
struct FindKey {
    QString lcControlSource;    ///< the column's binding, "ALIAS.FIELD"
    QString lcOrder;            ///< the tag: of a text in capitals, of a number, or of a date as yyyymmdd
    bool llInsZero = false;     ///< zeros go behind the prefix until the key has its length
    int lnLenPredc = 0;         ///< length of that prefix
    int lnLen = 0;              ///< length of the key; 0: the field's width
    bool llSetDefault = false;  ///< its box is the one that find_seek() gives
    bool llBarcode = false;     ///< its box converts scanned codes
};

struct FindKeys {
    /// Zero insertion for the first box whose binding begins with `source`.
    struct ZeroRule {
        QString source;
        int prefixLength = 0;
        int keyLength = 0;
    };

    QString lcFindAlias;  ///< the cursor that is searched and filtered
    std::vector<FindKey> laFindKey;
    std::vector<ZeroRule> laInsZero;  ///< for find_cnt::inszero()
};

/// A form that carries a find bar derives from this.
class FindHost {
public:
    virtual ~FindHost() = default;

    FindKeys toFindKey;
};

/// A form that puts its bar into query mode derives from this one instead.
class FindQueryHost : public FindHost {
public:
    /// Reads the rows of `alias` that meet all the conditions, whose fields are named without the alias.
    /// Throws when it cannot.
    virtual void set_filter_sql(const std::vector<Condition>& conditions, const QString& alias) = 0;
};

}  // namespace dms
