/*
 * Converts the scalar behind a ValueRef to and from text, using the kind in its ValueType to
 * choose the conversion. Integers of every width, enumerations included, pass through 64 bits, so
 * one set of helpers loads, checks and stores them all. Kinds that are not scalars throw
 * InvalidOperationError in both directions.
 */
#include "engine/json/ValueRef.h"

#include <bit>
#include <climits>
#include <cstring>

#include "engine/base/Digits.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"

namespace ember {
namespace {

static_assert(std::endian::native == std::endian::little,
              "Integers of every width are copied low byte first");

/// Keeps the bits that the type has, and extends its sign over the rest.
uint64_t Narrowed(uint64_t bits, const ValueType& type) {
    const int spare = (static_cast<int>(sizeof(bits)) - type.size) * CHAR_BIT;
    return type.isSigned ? static_cast<int64_t>(bits << spare) >> spare : bits << spare >> spare;
}

uint64_t LoadInteger(const void* address, const ValueType& type) {
    uint64_t bits = 0;
    // Fills the low bytes only, which works because the low byte comes first in memory. Narrowed
    // then sets the high bytes to match the sign.
    std::memcpy(&bits, address, type.size);
    return Narrowed(bits, type);
}

const EnumTable* NamesOf(const ValueType& type) {
    return type.names ? type.names() : nullptr;
}

std::optional<uint64_t> TryParseInteger(std::string_view text, const ValueType& type) {
    if (!type.isSigned) {
        const auto number = Digits::TryParse(text);
        return number ? number->ToUInt64() : std::nullopt;
    }
    // A negative number is kept as its two's complement bits, so -1 turns into 64 ones, the same
    // form that LoadInteger gives.
    return TryParseInt64(text, NumberStyle::Float);
}

bool ParseFlag(std::string_view text) {
    // The digits 1 and 0 are settled here, and only other texts get to ParseBool.
    return text == "1" || (text != "0" && ParseBool(text));
}

[[noreturn]] void ThrowNotScalar() {
    throw InvalidOperationError("Only a scalar has a text of its own");
}

}  // namespace

std::string ValueRef::ToText() const {
    // Each scalar kind except Integer belongs to exactly one type, so the pointers from As below
    // are not null.
    switch (Kind()) {
        case ValueKind::Bool:
            return *As<bool>() ? "true" : "false";
        case ValueKind::Integer: {
            const EnumTable* names = NamesOf(*type);
            return names ? names->NameOf(static_cast<int64_t>(LoadInteger(address, *type))) : IntegerText();
        }
        case ValueKind::Float:
            return ToString(*As<float>(), "R");
        case ValueKind::Double:
            return ToString(*As<double>(), "R");
        case ValueKind::Decimal:
            return As<Decimal>()->ToString();
        case ValueKind::String:
            return *As<std::string>();
        case ValueKind::DateTime:
            return As<DateTime>()->ToString("o");
        case ValueKind::TimeSpan:
            return As<TimeSpan>()->ToString();
        default:
            ThrowNotScalar();
    }
}

bool ValueRef::IsUndefinedEnum() const {
    const EnumTable* names = NamesOf(*type);
    // False for a plain integer, which has no table to be missing from.
    return names != nullptr && names->Find(static_cast<int64_t>(LoadInteger(address, *type))) == nullptr;
}

// Const because the reference itself stays the same and only the value it points at changes.
void ValueRef::SetFromText(std::string_view text) const {
    switch (Kind()) {
        case ValueKind::Bool:
            *As<bool>() = ParseFlag(text);
            break;
        case ValueKind::Integer:
            SetIntegerFromText(text);
            break;
        case ValueKind::Float:
            *As<float>() = ParseFloat(text);
            break;
        case ValueKind::Double:
            *As<double>() = ParseDouble(text);
            break;
        case ValueKind::Decimal:
            *As<Decimal>() = Decimal::Parse(text);
            break;
        case ValueKind::String:
            *As<std::string>() = text;
            break;
        case ValueKind::DateTime:
            *As<DateTime>() = DateTime::Parse(text);
            break;
        case ValueKind::TimeSpan:
            *As<TimeSpan>() = TimeSpan::Parse(text);
            break;
        default:
            ThrowNotScalar();
    }
}

std::string ValueRef::IntegerText() const {
    const uint64_t bits = LoadInteger(address, *type);
    return type->isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
}

void ValueRef::SetIntegerFromText(std::string_view text) const {
    std::optional<uint64_t> bits = TryParseInteger(text, *type);
    // Names are tried only after the text failed as a number, so an enumeration accepts both.
    if (!bits && NamesOf(*type)) {
        bits = NamesOf(*type)->Parse(text);
    }
    // A number fits only if narrowing leaves it unchanged. For an unsigned byte, 300 narrows to 44
    // and is refused; for a signed one, 200 narrows to -56 and is refused too, while -1 passes.
    if (!bits || Narrowed(*bits, *type) != *bits) {
        throw ParseError(text, Format("an integer of {0} bits", type->size * CHAR_BIT));
    }
    // Reached only after the checks, so a failed parse leaves the old value in place. Just the low
    // bytes are copied, as many as the type has.
    std::memcpy(address, &*bits, type->size);
}

}  // namespace ember
