/*
 * Checks JSON in both directions: values to text, text to values, and text to a free tree of
 * values. Two small records, one built on the other, serve as the example. Their Describe methods
 * list the fields, and that one list drives writing, reading and access by field. Reading comes in
 * several degrees, from forgiving through strict about unknown keys to exact, and errors are
 * expected as exceptions that tell the place.
 */
#include <gmock/gmock.h>

#include "engine/base/OrderedSet.h"
#include "engine/json/ExactJson.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_ENUM(Element,
    Fire = 1,
    Ice,
);

struct Item {
    // A default other than 0 lets tests tell a field that was left alone from one that was
    // cleared.
    int id = 7;
    Decimal count;

    // Each call hands over a name and a reference to the field, so the same list can be used to
    // read the value and to set it.
    void Describe(Fields& f) { f("id", id)("count", count); }
};

struct Bag : Item {
    std::string name = "bag";
    std::optional<std::string> note;
    Item best;
    std::vector<Item> items;
    std::shared_ptr<Bag> inner;

    void Describe(Fields& f) {
        // The inherited fields are listed first, which puts id and count before name in the
        // written text.
        Item::Describe(f);
        f("name", name)("note", note)("best", best)("items", items)("inner", inner);
    }
};

template <class T>
void ExpectRoundTrip(const T& value, std::string_view text) {
    // The text is compared as well as the value, so a change of format fails even if it still
    // reads back.
    EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(Json::Parse<T>(text), value) << text;
}

TEST(JsonTest, NumbersSurviveExactly) {
    // Whole decimals and doubles keep a ".0" and integers do not. Infinity has no number in JSON
    // and is written as quoted text.
    ExpectRoundTrip(Decimal::MaxValue(), "79228162514264337593543950335.0");
    ExpectRoundTrip(0.1_m, "0.1");
    ExpectRoundTrip(0.1, "0.1");
    ExpectRoundTrip(0.1f, "0.1");
    ExpectRoundTrip(0.1 + 0.2, "0.30000000000000004");
    ExpectRoundTrip(2.0, "2.0");
    ExpectRoundTrip(1e300, "1E+300");
    ExpectRoundTrip(-std::numeric_limits<double>::infinity(), R"("-Infinity")");
    ExpectRoundTrip(std::numeric_limits<int64_t>::min(), "-9223372036854775808");
    ExpectRoundTrip(std::numeric_limits<uint64_t>::max(), "18446744073709551615");
    ExpectRoundTrip(int8_t{-128}, "-128");
    ExpectRoundTrip(TextId{9611}, "9611");
}

TEST(JsonTest, TextsDatesAndContainersSurvive) {
    ExpectRoundTrip(std::string("\"\\\n\x01/한😀"), R"("\"\\\n\u0001/한😀")");
    ExpectRoundTrip(DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc), R"("2026-03-01T09:00:00.0000000Z")");
    ExpectRoundTrip(std::vector{true, false}, "[true,false]");
    ExpectRoundTrip(std::vector<std::optional<int>>{1, std::nullopt, 3}, "[1,null,3]");
    ExpectRoundTrip(OrderedSet<int>{3, 1}, "[3,1]");
    // Keys in JSON are texts, so numbers are quoted there. An enum is written by name as a key but
    // by number as a value, and 5, which has no name, becomes "5".
    ExpectRoundTrip(OrderedMap<int64_t, std::vector<int>>{{9, {}}, {-1, {2}}}, R"({"9":[],"-1":[2]})");
    ExpectRoundTrip(OrderedMap<Element, Element>{{Element::Ice, Element::Fire}, {Element{5}, Element::Ice}},
                    R"({"Ice":1,"5":2})");
}

TEST(JsonTest, WritesEveryFieldInOrder) {
    EXPECT_EQ(Json::Write(Bag()), R"({"id":7,"count":0.0,"name":"bag","note":null,)"
                                  R"("best":{"id":7,"count":0.0},"items":[],"inner":null})");
}

TEST(JsonTest, InvalidUtf8IsWrittenSoThatItReadsBack) {
    // The byte FF can never occur in UTF-8, so it comes back as the replacement character.
    EXPECT_EQ(Json::Parse<std::string>(Json::Write(std::string("a\xFF"))), "a\uFFFD");
}

TEST(JsonTest, TakesEitherFormOfAScalar) {
    // A number with no fraction is taken as an integer however it is written, even in quotes. The
    // other way round, a bare 1.50 read as text keeps its last zero.
    EXPECT_EQ(Json::Parse<std::vector<int>>(R"([2.0, 2e3, "5"])"), (std::vector{2, 2000, 5}));
    EXPECT_EQ(Json::Parse<Element>(R"("Ice")"), Element::Ice);
    EXPECT_EQ(Json::Parse<std::string>(" 1.50 "), "1.50");
    EXPECT_EQ(Json::Parse<std::string>(R"("\ud83d\ude00")"), "😀");
}

TEST(JsonTest, FillsInPlaceAndLeavesWhatTheTextDoesNotGive) {
    Bag bag;
    bag.note = "old";
    bag.best.count = 3;
    bag.items.resize(5);

    // The unknown key "new" is skipped with all it holds, and "ID" does not match id, as case
    // counts. Null clears the optional note but leaves the name, which cannot be empty in that
    // sense. The five items give way to one, while best is filled in place and keeps its count of
    // 3. The missing inner record is created.
    Json::ReadInto(R"({"items":[{}],"new":[{"a":1}],"ID":1,"name":null,"note":null,"best":{"id":2},
                       "inner":{"note":""}})",
                   bag);

    EXPECT_EQ(bag.id, 7);
    EXPECT_EQ(bag.name, "bag");
    EXPECT_EQ(bag.note, std::nullopt);
    EXPECT_EQ(Json::Write(bag.best), R"({"id":2,"count":3.0})");
    EXPECT_EQ(bag.items.size(), 1);
    EXPECT_EQ(bag.inner->note, "");
}

TEST(JsonTest, BlankTextGivesNoRecord) {
    // Blank text means no record where the type can express that; a plain Item cannot, so it
    // throws.
    EXPECT_FALSE(Json::Parse<std::optional<Item>>(""));
    EXPECT_FALSE(Json::Parse<std::shared_ptr<const Item>>(" \n"));
    EXPECT_THROW(Json::Parse<Item>(""), JsonError);
}

TEST(JsonTest, StrictModeNamesEveryUnknownKey) {
    // All unknown keys are gathered into one message with their paths. What lies below an unknown
    // key is not listed: there is $.nmae but no $.nmae.a.
    EXPECT_THAT([] { Json::Parse<Bag>(R"({"nmae":{"a":1},"items":[{},{"x":1}]})", Json::Mode::Strict); },
                ThrowsMessage<JsonError>(testing::EndsWith(": $.nmae, $.items[1].x")));
}

TEST(JsonTest, ExactReadingTakesOnlyWhatIsWrittenAsItIsWritten) {
    Bag written;
    written.note = "n";
    written.items = {Item{.id = 3, .count = 1.5_m}};
    Bag read;
    Json::ReadExactly(Json::Write(written), read);
    EXPECT_EQ(Json::Write(read), Json::Write(written));
    // Spaces and absent fields are still allowed in exact reading.
    Json::ReadExactly(R"({"id": -2 ,"note":"7"})", read);
    EXPECT_EQ(read.id, -2);

    // Each text would need a conversion or a choice: a quoted number, a key given twice, an
    // integer written as 2.0 or 1e0, a bare value for a text, or an unknown key, at the top or
    // further down.
    for (const char* refused :
         {R"({"id":"7"})", R"({"id":1,"id":2})", R"({"best":{"id":1,"id":1}})", R"({"items":[{"id":"2"}]})",
          R"({"id":1e0})", R"({"id":2.0})", R"({"note":7})", R"({"note":true})", R"({"id":1,"unknown":1})",
          R"({"items":[{"id":1,"unknown":1}]})"}) {
        Bag bag;
        EXPECT_THROW(Json::ReadExactly(refused, bag), JsonError) << refused;
    }
    bool flag = false;
    EXPECT_THROW(Json::ReadExactly(R"("true")", flag), JsonError);
}

TEST(JsonTest, ErrorsSayWhatAndWhere) {
    // Lines and columns count from 1: in the first row the 1.5 is the eighth character of the
    // second line. A text that is never closed is reported at its opening quote, column 9.
    // 2147483648 is one more than 32 bits with a sign can hold.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"items\":[{},\n {\"id\":1.5}]}", R"($.items[1].id (line 2, column 8): "1.5" is not an integer)"},
        {R"({"id":2147483648})", "is not an integer of 32 bits"},
        {R"({"count":1e29})", "$.count (line 1, column 10)"},
        {R"({"items":{}})", "expected an array"},
        {R"({"best":3})", "expected an object"},
        {R"({"name":[]})", "expected a single value"},
        {R"({"id":1 "name":""})", "column 9): a comma"},
        {R"({"name":"open})", "column 9"},
        {"{\"name\":\"a\xFF\"}", "column 11"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::Parse<Bag>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(JsonTest, RefusesMalformedTextEvenUnderUnknownKeys) {
    for (const std::string text :
         {"{",   "}",     "[",        "]",         "[1,]",        "[,1]",   "[1}",     "{}{}", "1,2", "1],[2",
          "1]",  "{a:1}", R"({"a"})", R"({"a":})", R"({"a":1,})", "01",     "1.",      "-",    "+1",  "1e",
          "nul", "truex", "NaN",      R"("\x")",   R"("\ud800")", "\"\n\"", R"("a":1)"}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text;
        // A value under an unknown key is skipped, but it must be checked on the way, or broken
        // text would pass unseen.
        EXPECT_THROW(Json::Parse<Item>(R"({"other":)" + text + "}"), JsonError) << text;
    }
}

TEST(JsonTest, EveryCutOfATextIsAnError) {
    const std::string text =
        R"({"id":12,"items":[{"count":0.5},{}],"x":[[true],null],"inner":{"name":"한\n"}})";
    // The cuts are made by byte, from none to all but the last, so some fall inside a number, an
    // escape or the three bytes of 한.
    for (size_t length = 0; length < text.size(); ++length) {
        EXPECT_THROW(Json::Parse<Bag>(text.substr(0, length)), JsonError) << length;
    }
}

TEST(JsonTest, NestingIsBounded) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(JsonValue::Parse(nested(Json::MAX_DEPTH)).ToJson(), nested(Json::MAX_DEPTH));
    // Depth has to be refused by a limit, since reading that many levels by recursion could use up
    // the stack.
    EXPECT_THAT([&] { JsonValue::Parse(nested(100'000)); },
                ThrowsMessage<JsonError>(HasSubstr("too deeply")));

    const auto loop = std::make_shared<Bag>();
    // A record that holds itself would be written without end, so writing has to stop with an
    // error too.
    loop->inner = loop;
    EXPECT_THROW(Json::Write(loop), JsonError);
    // Breaks the circle; otherwise the record would keep itself alive and never be freed.
    loop->inner.reset();
}

TEST(JsonValueTest, KeepsTheOrderOfKeysAndTheTextOfNumbers) {
    const std::string text = R"({"z":79228162514264337593543950335,"a":[1.50,null,true,"x"],"":{}})";
    const JsonValue value = JsonValue::Parse(text);

    // The tree gives back 1.50 with its zero and a number of 29 digits unrounded, which would be
    // lost if numbers were held as doubles.
    EXPECT_EQ(value.ToJson(), text);
    EXPECT_EQ(value.At("z").As<Decimal>(), Decimal::MaxValue());
    EXPECT_EQ(value.Find("b"), nullptr);
    EXPECT_THROW(value.At("a").AsObject(), JsonError);
}

TEST(JsonValueTest, BuildsABodyFromAnyValues) {
    const JsonObject body{
        {"id", 5},         {"name", "a"},           {"list", std::vector<Item>(1)},
        {"none", nullptr}, {"kind", Element::Fire}, {"inner", JsonObject{{"on", true}}},
    };
    EXPECT_EQ(
        Json::Write(body),
        R"({"id":5,"name":"a","list":[{"id":7,"count":0.0}],"none":null,"kind":1,"inner":{"on":true}})");
}

TEST(FieldsTest, ListsInheritedFieldsFirstAndReachesTheirValues) {
    Bag bag;
    const std::vector<Field> fields = FieldsOf(bag);
    // A field refers to the record itself, so setting it from text changes bag.id.
    fields[0].value.SetFromText("12");

    EXPECT_EQ(fields[2].name, "name");
    EXPECT_EQ(fields[2].value.As<std::string>(), &bag.name);
    // Asking for a type other than the field's own gives null and converts nothing.
    EXPECT_EQ(fields[2].value.As<int>(), nullptr);
    EXPECT_EQ(bag.id, 12);
}

}  // namespace
}  // namespace ember
