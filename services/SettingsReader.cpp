/*
 * Turns JSON settings text into typed values, one named record at a time. The constructor scans
 * the text for syntax and for the places of records and keys, then parses it again into a document
 * tree. ReadRecord hands the caller's describe function a RecordFields, whose typed calls look a
 * key up, check it and overwrite the caller's variable only when the value fits. Both note what
 * was asked for in the shared Impl, and ReportUnknown compares that with the document, so it has
 * to run after the last ReadRecord.
 */
#include "services/SettingsReader.h"

#include "services/SettingsScan.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

namespace {

using Json = nlohmann::json;
using PlaceKey = SettingsScan::Key;

// Words for a value's kind, as they stand after "found" in a message. The default covers null, the
// one JSON kind not listed above it.
std::string Found(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return "text";
    case Json::value_t::boolean:
        return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "null";
    }
}

bool IsWebAddress(const std::string& text) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(c)); };
    std::string head(text.substr(0, std::min<size_t>(text.size(), 8)));
    std::transform(head.begin(), head.end(), head.begin(), lower);
    const bool scheme = head.starts_with("http://") || head.starts_with("https://");
    const bool clean = std::none_of(text.begin(), text.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) ||
               std::iscntrl(static_cast<unsigned char>(c));
    });
    return scheme && clean && text.size() > head.size();
}

} // namespace

// Public in the header so that RecordFields can hold a reference to it. The document must stay
// unchanged once Parse is done, because RecordFields also refers to a record inside it.
struct SettingsReader::Impl {
    std::string fileName;
    Json document;
    std::map<PlaceKey, SettingsPlace> places;
    std::set<PlaceKey> asked;
    std::vector<SettingsProblem> problems;
    bool usable = false;

    std::string Where(const PlaceKey& key) const {
        const auto it = places.find(key);
        const SettingsPlace place = it == places.end() ? SettingsPlace{} : it->second;
        return fmt::format("{}:{}:{}", fileName, place.line, place.column);
    }
    void Add(SettingsProblem::Level level, std::string message) {
        problems.push_back({level, std::move(message)});
    }
    void Parse(std::string_view text);
};

void SettingsReader::Impl::Parse(std::string_view text) {
    // The scan comes first because it reports a syntax error with its place, while Json::parse
    // would throw on the same text.
    SettingsScan scan = SettingsScan::Of(text);
    if (!scan.ok) {
        Add(SettingsProblem::Level::Error,
            fmt::format("{}:{}:{}: {}; the defaults are used", fileName, scan.errorPlace.line,
                        scan.errorPlace.column, scan.error));
        return;
    }
    document = Json::parse(text.begin(), text.end());
    places = std::move(scan.places);
    // Valid JSON such as [1, 2] or 5 still has no records to look up, so it ends here with usable
    // false.
    usable = document.is_object();
    if (!usable) {
        Add(SettingsProblem::Level::Error,
            fmt::format("{}:1:1: expected one object of named records, found {}; the defaults "
                        "are used",
                        fileName, Found(document)));
    }
}

namespace {

// One record's fields, read from its object in the file.
class RecordFields final : public SettingsFields {
public:
    RecordFields(SettingsReader::Impl& reader, std::string record, const Json& object)
        : reader_(reader)
        , record_(std::move(record))
        , object_(object) {}

    void Text(std::string_view key, std::string& value) override {
        Read(key, "text", [&](const Json& j) { return TakeText(j, value); });
    }
    void Secret(std::string_view key, std::string& value) override { Text(key, value); }
    void Address(std::string_view key, std::string& value) override {
        Read(key, "an http:// or https:// address, or empty text", [&](const Json& j) {
            if (!j.is_string() ||
                !(j.get_ref<const std::string&>().empty() || IsWebAddress(j.get<std::string>()))) {
                return false;
            }
            value = j.get<std::string>();
            return true;
        });
    }
    void Flag(std::string_view key, bool& value) override {
        Read(key, "true or false", [&](const Json& j) {
            if (!j.is_boolean()) {
                return false;
            }
            value = j.get<bool>();
            return true;
        });
    }
    void Integer(std::string_view key, int32_t& value) override {
        Read(
            key, "a whole number from -2147483648 to 2147483647",
            [&](const Json& j) { return TakeInteger(j, value); }, FoundForInteger);
    }
    void TextList(std::string_view key, std::vector<std::string>& value) override {
        Read(
            key, "a list of texts",
            [&](const Json& j) {
                // The whole list is checked before anything is assigned: ["a", 1] leaves the
                // caller's list as it was.
                if (!j.is_array() ||
                    !std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_string(); })) {
                    return false;
                }
                value = j.get<std::vector<std::string>>();
                return true;
            },
            FoundForList);
    }

protected:
    void ChoiceValue(std::string_view key, int32_t& value,
                     std::span<const SettingsChoice> names) override {
        Read(key, OneOf(names), [&](const Json& j) {
            if (!j.is_string()) {
                return false;
            }
            // Names match exactly, case included, and the first match wins. The file holds the
            // name while the caller gets its number.
            const auto it = std::find_if(names.begin(), names.end(), [&](const SettingsChoice& c) {
                return c.name == j.get_ref<const std::string&>();
            });
            if (it == names.end()) {
                return false;
            }
            value = it->value;
            return true;
        });
    }

private:
    // `found` names what stood there instead, when the plain kind of value would mislead.
    template <class Take>
    void Read(std::string_view key, std::string_view expected, Take take,
              std::string (*found)(const Json&) = nullptr) {
        const PlaceKey place{record_, std::string(key)};
        // Noted before the lookup, so a key that is absent or holds a wrong value still counts as
        // known to ReportUnknown.
        reader_.asked.insert(place);
        const auto it = object_.find(place.second);
        // An absent key is no problem and quietly keeps the default. take both checks and stores,
        // so when it returns false it must have left the caller's value untouched.
        if (it == object_.end() || take(*it)) {
            return;
        }
        // A refused string is called "other text", since a plain "text" would not tell that its
        // content was the trouble.
        reader_.Add(
            SettingsProblem::Level::Error,
            fmt::format("{}: {}.{}: expected {}, found {}; the default is used",
                        reader_.Where(place), record_, key, expected,
                        found ? found(*it) : (it->is_string() ? "other text" : Found(*it))));
    }
    // The parser keeps a number written with a point or an exponent as floating point, so 5.0 is
    // refused here as well as 5.5.
    static std::string FoundForInteger(const Json& j) {
        if (j.is_number_float()) {
            return "a number with a fraction";
        }
        return j.is_number() ? "a number out of that range" : Found(j);
    }
    static std::string FoundForList(const Json& j) {
        return j.is_array() ? "a list holding something other than text" : Found(j);
    }
    static bool TakeText(const Json& j, std::string& value) {
        if (!j.is_string()) {
            return false;
        }
        value = j.get<std::string>();
        return true;
    }
    static bool TakeInteger(const Json& j, int32_t& value) {
        if (!j.is_number_integer()) {
            return false;
        }
        constexpr auto kMin = std::numeric_limits<int32_t>::min();
        constexpr auto kMax = std::numeric_limits<int32_t>::max();
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // each is compared in its own type. Reading 18446744073709551615 as int64_t first would
        // give -1 and pass the range test; 3000000000 is above 2147483647 and is refused.
        if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(kMax)
                                   : (j.get<int64_t>() < kMin || j.get<int64_t>() > kMax)) {
            return false;
        }
        value = static_cast<int32_t>(j.get<int64_t>());
        return true;
    }
    static std::string OneOf(std::span<const SettingsChoice> names) {
        std::string text = "one of";
        for (size_t i = 0; i < names.size(); ++i) {
            text += fmt::format("{} \"{}\"", i == 0 ? "" : ",", names[i].name);
        }
        return text;
    }

    SettingsReader::Impl& reader_;
    std::string record_;
    const Json& object_;
};

} // namespace

SettingsReader::SettingsReader(std::string_view text, std::string_view fileName)
    : impl_(std::make_unique<Impl>()) {
    impl_->fileName = std::string(fileName);
    impl_->Parse(text);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
SettingsReader::~SettingsReader() = default;

bool SettingsReader::Usable() const {
    return impl_->usable;
}

const std::vector<SettingsProblem>& SettingsReader::Problems() const {
    return impl_->problems;
}

void SettingsReader::ReadRecord(std::string_view name,
                                const std::function<void(SettingsFields&)>& describe) {
    const PlaceKey place{std::string(name), ""};
    impl_->asked.insert(place);
    // An absent record is no problem: describe is not called at all, so the caller's values keep
    // their defaults.
    if (!impl_->usable || !impl_->document.contains(place.first)) {
        return;
    }
    const Json& object = impl_->document.at(place.first);
    if (!object.is_object()) {
        impl_->Add(SettingsProblem::Level::Error,
                   fmt::format("{}: {}: expected an object of settings, found {}; the record's "
                               "defaults are used",
                               impl_->Where(place), name, Found(object)));
        return;
    }
    RecordFields fields(*impl_, place.first, object);
    describe(fields);
}

// Walks the document in the order of its names, which nlohmann keeps sorted, not in file order. A
// second call would add the same warnings again.
void SettingsReader::ReportUnknown() {
    if (!impl_->usable) {
        return;
    }
    for (const auto& [record, object] : impl_->document.items()) {
        if (!impl_->asked.contains({record, ""})) {
            impl_->Add(SettingsProblem::Level::Warning,
                       fmt::format("{}: unknown record \"{}\", ignored", impl_->Where({record, ""}),
                                   record));
            continue;
        }
        // ReadRecord has already reported this record as an error, and it has no keys to go
        // through.
        if (!object.is_object()) {
            continue;
        }
        for (const auto& [key, value] : object.items()) {
            if (!impl_->asked.contains({record, key})) {
                impl_->Add(SettingsProblem::Level::Warning,
                           fmt::format("{}: {}.{}: unknown key, ignored",
                                       impl_->Where({record, key}), record, key));
            }
        }
    }
}
