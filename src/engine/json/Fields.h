#pragma once

#include <string_view>
#include <vector>

#include "engine/json/ValueRef.h"

namespace ember {

/// One member of a record, under the name that it has in JSON.
struct Field {
    std::string_view name;
    ValueRef value;
    bool isRequired = false;
};

/// Takes down the fields that a record lists in its `Describe`:
///
///     void WingDto::Describe(Fields& f) {
///         f("wingId", wingId);
///         f("level", level);
///     }
///
/// The list is used after `Describe` has returned, so it must name members, never locals.
class Fields {
public:
    Fields& operator()(std::string_view name, ValueRef value);
    /// A text in which this field is missing or null does not fit the record.
    void Required(std::string_view name, ValueRef value);

private:
    friend std::vector<Field> FieldsOf(ValueRef record);

    std::vector<Field> fields;
};

/// The fields of a record in the order that it lists them, for code that walks records of any type.
std::vector<Field> FieldsOf(ValueRef record);

}  // namespace ember
