/*
 * Collects the members of a record: FieldsOf passes an empty list to the record, which fills it
 * through the call operator and Required, in the order of its calls.
 */
#include "engine/json/Fields.h"

#include "engine/base/Errors.h"

namespace ember {
namespace {

constexpr size_t USUAL_FIELD_COUNT = 16;

}  // namespace

Fields& Fields::operator()(std::string_view name, ValueRef value) {
    fields.push_back({name, value});
    return *this;
}

void Fields::Required(std::string_view name, ValueRef value) {
    fields.push_back({name, value, true});
}

std::vector<Field> FieldsOf(ValueRef record) {
    if (record.Kind() != ValueKind::Record) {
        throw ArgumentError("Only a record has fields");
    }

    Fields list;
    // Only saves regrowth; a record may list more.
    list.fields.reserve(USUAL_FIELD_COUNT);
    record.ListFields(list);
    return std::move(list.fields);
}

}  // namespace ember
