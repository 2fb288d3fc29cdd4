/*
 * Parses JSON text into a tree of Json nodes by recursive descent over a string_view, with one
 * cursor at_ shared by every helper. Helpers skip whitespace through peek before looking at a
 * character. Unexpected input, an early end or trailing text throws runtime_error. Lookups by a
 * missing key or an out-of-range index also throw.
 */
#pragma once
// A small JSON reader for tests that look at the harness's scene dumps: enough of JSON for those
// (objects, arrays, strings with simple escapes, numbers, true, false, null), failing loudly otherwise.
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testing_json {

struct Json {
    // Only the member that matches kind holds data; the others stay at their defaults.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<Json> items;
    // Keys come out sorted, and a repeated key keeps the last value parsed.
    std::map<std::string, Json> fields;

    const Json& operator[](const std::string& key) const {
        auto it = fields.find(key);
        if (it == fields.end()) throw std::runtime_error("no field " + key);
        return it->second;
    }
    const Json& operator[](size_t i) const { return items.at(i); }
};

class JsonReader {
public:
    static Json parse(std::string_view text) {
        JsonReader reader(text);
        Json value = reader.value();
        reader.space();
        // After the value only whitespace may remain, so "1 2" throws.
        if (reader.at_ != text.size()) throw std::runtime_error("trailing text in JSON");
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void space() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    char peek() {
        space();
        if (at_ >= text_.size()) throw std::runtime_error("JSON ends early");
        return text_[at_];
    }
    void expect(char c) {
        if (peek() != c) throw std::runtime_error(std::string("JSON: expected ") + c);
        ++at_;
    }
    bool literal(std::string_view word) {
        // substr stops at the end of the text, so a short tail just fails to match.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    std::string str() {
        expect('"');
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            char c = text_[at_++];
            if (c == '\\') {
                char e = text_.at(at_++);
                if (e == 'u') {
                    // The four hex digits are read as one number and cast to a single char.
                    out += static_cast<char>(std::stoi(std::string(text_.substr(at_, 4)), nullptr, 16));
                    at_ += 4;
                } else {
                    // n and t become newline and tab. Any other escaped character, such as a quote
                    // or a backslash, stands for itself.
                    out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
            } else {
                out += c;
            }
        }
        expect('"');
        return out;
    }
    Json value() {
        Json v;
        char c = peek();
        if (c == '{') {
            v.kind = Json::Kind::Object;
            ++at_;
            // The comma operator steps past the closing brace and returns the empty object.
            if (peek() == '}') return ++at_, v;
            do {
                std::string key = str();
                expect(':');
                v.fields[key] = value();
            } while (peek() == ',' && ++at_);
            expect('}');
        } else if (c == '[') {
            v.kind = Json::Kind::Array;
            ++at_;
            if (peek() == ']') return ++at_, v;
            do
                v.items.push_back(value());
            while (peek() == ',' && ++at_);
            expect(']');
        } else if (c == '"') {
            v.kind = Json::Kind::String;
            v.string = str();
        } else if (literal("true") || literal("false")) {
            v.kind = Json::Kind::Bool;
            // Both literals end in e, and only "true" has u before it. The check runs after
            // literal has advanced at_ past the word.
            v.boolean = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
        } else if (literal("null")) {
            v.kind = Json::Kind::Null;
        } else {
            const char* start = text_.data() + at_;
            char* end = nullptr;
            v.kind = Json::Kind::Number;
            // strtod reads as much of a number as it can; if it reads nothing, no value starts
            // here.
            v.number = std::strtod(start, &end);
            if (end == start) throw std::runtime_error("JSON: unexpected character");
            at_ += end - start;
        }
        return v;
    }

    std::string_view text_;
    size_t at_ = 0;
};

} // namespace testing_json
