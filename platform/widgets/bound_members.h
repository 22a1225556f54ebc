#pragma once

#include "platform/widgets/binding.h"

// A form's own member as the source of one of its controls.
namespace dms {

inline Binding boundTo(int& number) {
    return {[&number] { return Value(number); },
            [&number](const Value& value) { number = value.number().toInt(); }};
}

inline Binding boundTo(QString& text) {
    return {[&text] { return Value(text); }, [&text](const Value& value) { text = value.text(); }};
}

}  // namespace dms
