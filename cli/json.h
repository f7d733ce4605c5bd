#pragma once
// The output records' JSON, built and written without Qt's document classes: a record is built once and
// written once, and QJsonObject's shared, sorted storage and QJsonDocument's writer cost more than the
// solution they carry. The text is QJsonDocument's to the byte (keys in order, numbers, escapes, indents),
// so that nothing a script reads changes.
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orbex::cli::json {

class Value;

// Written in the order QJsonObject keeps members (by key); a key given twice keeps the later value.
class Object {
public:
    Object() = default;
    Object(std::initializer_list<std::pair<std::string_view, Value>> members);
    Value& operator[](std::string_view key);
    const Value& operator[](std::string_view key) const;  // null when absent
    void insert(std::string_view key, Value value);
    void reserve(std::size_t n);
    bool contains(std::string_view key) const;
    bool empty() const;
    // As given; keys in UTF-8 (lone surrogates of text Qt read in the 3-byte form their code units take).
    const std::vector<std::pair<std::string, Value>>& members() const;
    void AppendTo(std::string& out, int indent) const;  // as Value::AppendTo

private:
    friend Value FromQt(const QJsonValue& v);
    friend class Value;
    std::vector<std::pair<std::string, Value>> members_;  // as given; written in order of key
    bool inQtOrder_ = false;                              // read by Qt, in its order of keys already
};

// Objects of numbers under one list of keys, given in the order they are written: the samples, the largest
// part of a record, without an object and a string per key for each of them. Written as an array of objects.
class Rows {
public:
    explicit Rows(std::span<const std::string_view> keys) : keys_(keys) {}
    void reserve(std::size_t rows) { values_.reserve(rows * keys_.size()); }
    // One row's numbers, in the order of the keys; one that is not finite is written null.
    void append(std::initializer_list<double> row) { values_.insert(values_.end(), row.begin(), row.end()); }
    std::span<const std::string_view> keys() const { return keys_; }
    const std::vector<double>& values() const { return values_; }

private:
    std::span<const std::string_view> keys_;  // sorted, outliving the rows
    std::vector<double> values_;
};

class Array {
public:
    Array() = default;
    Array(std::initializer_list<Value> items);
    void append(Value value);
    void reserve(std::size_t n);
    const Value& operator[](std::size_t i) const;  // null beyond the end
    bool empty() const;
    std::size_t size() const;
    const std::vector<Value>& items() const;

private:
    std::vector<Value> items_;
};

// Null, true or false, an integer, a double (null unless finite, as QJsonValue writes it), text (UTF-8,
// escaped as it is written), an array or an object.
class Value {
public:
    Value() = default;  // null
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(long long i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::uint64_t i) : v_(static_cast<std::int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(std::string_view text);  // UTF-8
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const QString& text);
    Value(QLatin1StringView text) : Value(std::string_view(text.data(), static_cast<std::size_t>(text.size()))) {}
    Value(Object o) : v_(std::move(o)) {}
    Value(Array a) : v_(std::move(a)) {}
    Value(Rows r) : v_(std::move(r)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_) || std::holds_alternative<std::int64_t>(v_); }
    bool toBool() const { return isBool() && std::get<bool>(v_); }
    double toDouble() const;          // 0 unless a number
    const std::string* text() const;  // nullptr unless text
    const Object* object() const { return std::get_if<Object>(&v_); }
    Object* object() { return std::get_if<Object>(&v_); }
    const Array* array() const { return std::get_if<Array>(&v_); }
    // A member or an item; null when there is none (the items of Rows among them).
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t i) const;
    const Value& operator[](int i) const { return (*this)[static_cast<std::size_t>(i)]; }
    // As the text this value is in the record.
    void AppendTo(std::string& out, int indent) const;  // indent < 0: compact

private:
    struct Text {
        std::string utf8;
    };
    std::variant<std::monostate, bool, std::int64_t, double, Text, Array, Object, Rows> v_;
};

// After Value is whole: the containers' members need it.
inline bool Object::empty() const { return members_.empty(); }
inline const std::vector<std::pair<std::string, Value>>& Object::members() const { return members_; }
inline bool Array::empty() const { return items_.empty(); }
inline std::size_t Array::size() const { return items_.size(); }
inline const std::vector<Value>& Array::items() const { return items_; }

// A value Qt read (a batch line's "id"), as it would be written back.
Value FromQt(const QJsonValue& v);

// QJsonDocument's Compact text (no newline) and its Indented text (four spaces a level, a newline at the end).
std::string Compact(const Object& o);
std::string Indented(const Object& o);

// The number as QJsonDocument writes a double.
void AppendNumber(std::string& out, double d);

}  // namespace orbex::cli::json
