/*
 * Runs nlohmann's event parser once over the text to check its syntax and to map records and their
 * keys to a line and column. Key events carry no position, so the parser is fed through iterators
 * that report each character passed to a Cursor, and PlaceFinder asks that same Cursor for the
 * last opening quote when a key arrives. The first syntax error ends the run and becomes the
 * scan's error.
 */
#include "services/SettingsScan.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::json;

// Follows the characters that the parser has read, so that when it reports a key the place of
// the key's opening quote is known.
class Cursor {
public:
    // Advance has to come first, so that a quote is recorded at its own column and not at the one
    // before it.
    void Consume(char c) {
        Advance(c);
        TrackQuote(c);
    }
    SettingsPlace Here() const { return {line_, column_}; }
    SettingsPlace LastQuote() const { return lastQuote_; }

private:
    static constexpr unsigned char kContinuationMask = 0xC0;
    static constexpr unsigned char kContinuationBits = 0x80;

    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. A letter stored as 0xC3
    // 0xA9 moves the column with its first byte and not with its second.
    void Advance(char c) {
        if (c == '\n') {
            ++line_;
            column_ = 0;
        } else if ((static_cast<unsigned char>(c) & kContinuationMask) != kContinuationBits) {
            ++column_; // characters, not the bytes of one
        }
    }
    // The character after a backslash is skipped whatever it is, so in "a\"b" the middle quote
    // does not end the string, while in "a\\" the last one does.
    void TrackQuote(char c) {
        if (escaped_) {
            escaped_ = false;
        } else if (inString_ && c == '\\') {
            escaped_ = true;
        } else if (c == '"') {
            if (!inString_) {
                lastQuote_ = Here();
            }
            inString_ = !inString_;
        }
    }

    int line_ = 1;
    int column_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
    SettingsPlace lastQuote_;
};

// Copies share one Cursor through the pointer, and each increment counts a character. The text may
// therefore be walked only once; a second pass with a copy would count it twice.
class TrackingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator() = default;
    TrackingIterator(const char* at, Cursor* cursor)
        : at_(at)
        , cursor_(cursor) {}
    reference operator*() const { return *at_; }
    TrackingIterator& operator++() {
        cursor_->Consume(*at_);
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    Cursor* cursor_ = nullptr;
};

// The text after nlohmann's "parse error at line L, column C: ".
std::string Reason(const std::string& what) {
    // Drops the library's own position, since the scan reports the Cursor's; a message without one
    // is returned whole.
    const size_t column = what.find("column ");
    const size_t colon = column == std::string::npos ? column : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Checks the syntax and notes where each record and each key of a record begins.
class PlaceFinder final : public nlohmann::json_sax<Json> {
public:
    explicit PlaceFinder(Cursor& cursor)
        : cursor_(cursor) {}

    std::map<SettingsScan::Key, SettingsPlace> places;
    std::optional<std::pair<SettingsPlace, std::string>> error;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // {"a": {"b": {"c": 1}}} notes a at 1:2 and b at 1:8; c lies three objects deep and is
        // passed over. A name given twice keeps its last place.
        if (InRecords()) {
            record_ = name;
            places[{name, ""}] = cursor_.LastQuote();
        } else if (InRecord()) {
            places[{record_, name}] = cursor_.LastQuote();
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        error = {cursor_.Here(), Reason(ex.what())};
        return false;
    }

private:
    // One entry for each bracket still open, true for an object, so lists count towards the depth
    // too.
    bool Open(bool object) {
        objects_.push_back(object);
        return true;
    }
    bool Close() {
        objects_.pop_back();
        return true;
    }
    bool InRecords() const { return objects_.size() == 1 && objects_[0]; }
    bool InRecord() const { return objects_.size() == 2 && objects_[0] && objects_[1]; }

    Cursor& cursor_;
    std::vector<bool> objects_;
    std::string record_;
};

} // namespace

SettingsScan SettingsScan::Of(std::string_view text) {
    Cursor cursor;
    PlaceFinder finder(cursor);
    const TrackingIterator first(text.data(), &cursor);
    const TrackingIterator last(text.data() + text.size(), &cursor);
    Json::sax_parse(first, last, &finder);
    SettingsScan scan;
    scan.ok = !finder.error;
    if (finder.error) {
        scan.errorPlace = finder.error->first;
        scan.error = finder.error->second;
    }
    scan.places = std::move(finder.places);
    return scan;
}
