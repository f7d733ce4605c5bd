#include "cli/json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

#include <algorithm>
#include <array>
#include <span>
#include <charconv>
#include <cmath>

namespace orbex::cli::json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, unsigned unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xf];
}

// The escapes QJsonDocument writes: the two that must be, the five short ones, \u00XX for the other
// control characters; everything else as it is.
bool AppendEscapedAscii(std::string& out, unsigned char c) {
    switch (c) {
        case '"': out += "\\\""; return true;
        case '\\': out += "\\\\"; return true;
        case '\b': out += "\\b"; return true;
        case '\f': out += "\\f"; return true;
        case '\n': out += "\\n"; return true;
        case '\r': out += "\\r"; return true;
        case '\t': out += "\\t"; return true;
        default: break;
    }
    if (c < 0x20) {
        AppendUnicodeEscape(out, c);
        return true;
    }
    return false;
}

// UTF-16 as UTF-8, a lone surrogate in the three bytes its code unit would take, so that it can be
// written back as Qt writes it: \udXXX.
std::string Utf8Of(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = u[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (c >= 0xd800 && c < 0xdc00 && i + 1 < n && u[i + 1] >= 0xdc00 && u[i + 1] < 0xe000) {
            const char32_t full = 0x10000 + ((c - 0xd800) << 10) + (u[i + 1] - 0xdc00);
            ++i;
            out += static_cast<char>(0xf0 | (full >> 18));
            out += static_cast<char>(0x80 | ((full >> 12) & 0x3f));
            out += static_cast<char>(0x80 | ((full >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (full & 0x3f));
        } else {
            out += static_cast<char>(0xe0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return out;
}

// Whether text is well-formed UTF-8 (no surrogates, no overlong forms).
bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    const auto follows = [&](int k) {
        for (int j = 1; j <= k; ++j)
            if (p + j >= end || (p[j] & 0xc0) != 0x80) return false;
        return true;
    };
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
        } else if (c >= 0xc2 && c < 0xe0 && follows(1)) {
            p += 2;
        } else if (c >= 0xe0 && c < 0xf0 && follows(2)) {
            const unsigned second = p[1];
            if ((c == 0xe0 && second < 0xa0) || (c == 0xed && second >= 0xa0)) return false;
            p += 3;
        } else if (c >= 0xf0 && c < 0xf5 && follows(3)) {
            const unsigned second = p[1];
            if ((c == 0xf0 && second < 0x90) || (c == 0xf4 && second >= 0x90)) return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

// The text between the quotes as QJsonDocument writes it.
void AppendEscaped(std::string& out, std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    const auto* run = p;  // bytes written as they are, appended together
    const auto flush = [&] { out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)); };
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c != '"' && c != '\\' && !(c == 0xed && p + 2 < end && p[1] >= 0xa0)) {
            ++p;
            continue;
        }
        flush();
        if (c < 0x80) {
            AppendEscapedAscii(out, c);
            ++p;
        } else {
            AppendUnicodeEscape(out, ((c & 0x0fu) << 12) | ((p[1] & 0x3fu) << 6) | (p[2] & 0x3fu));
            p += 3;
        }
        run = p;
    }
    flush();
}

void AppendQuoted(std::string& out, std::string_view utf8) {
    out += '"';
    // The keys and nearly every text need no escape: one piece.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && u != '"' && u != '\\';
        }))
        out += utf8;
    else
        AppendEscaped(out, utf8);
    out += '"';
}

const Value& Null() {
    static const Value null;
    return null;
}

void NewLine(std::string& out, int indent) {
    out += '\n';
    out.append(static_cast<std::size_t>(indent) * 4, ' ');
}

template <class Items, class Write>
void AppendContainer(std::string& out, int indent, char open, char close, const Items& items, Write write) {
    out += open;
    if (indent < 0) {
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ',';
            first = false;
            write(item, -1);
        }
    } else {
        // Qt writes an empty container over two lines too.
        bool first = true;
        for (const auto& item : items) {
            if (!first) out += ',';
            first = false;
            NewLine(out, indent + 1);
            write(item, indent + 1);
        }
        NewLine(out, indent);
    }
    out += close;
}

}  // namespace

void Object::reserve(std::size_t n) { members_.reserve(n); }

Object::Object(std::initializer_list<std::pair<std::string_view, Value>> members) {
    members_.reserve(members.size());
    for (const auto& [key, value] : members) insert(key, value);
}

// Members are kept as they come and put in order of key when written: a record is built once, and most
// of its objects are small.
Value& Object::operator[](std::string_view key) {
    for (auto& member : members_)
        if (member.first == key) return member.second;
    return members_.emplace_back(std::string(key), Value()).second;
}

void Object::insert(std::string_view key, Value value) { (*this)[key] = std::move(value); }

bool Object::contains(std::string_view key) const {
    return std::any_of(members_.begin(), members_.end(), [key](const auto& member) { return member.first == key; });
}

const Value& Object::operator[](std::string_view key) const {
    for (const auto& member : members_)
        if (member.first == key) return member.second;
    return Null();
}

Array::Array(std::initializer_list<Value> items) : items_(items) {}

void Array::append(Value value) { items_.push_back(std::move(value)); }

void Array::reserve(std::size_t n) { items_.reserve(n); }

const Value& Array::operator[](std::size_t i) const { return i < items_.size() ? items_[i] : Null(); }

// Text of the program's own is good UTF-8; anything else is taken as Qt takes it.
Value::Value(std::string_view text)
    : v_(Text{IsUtf8(text) ? std::string(text)
                           : Utf8Of(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))}) {}

Value::Value(const QString& text) : v_(Text{Utf8Of(text)}) {}

double Value::toDouble() const {
    if (const double* d = std::get_if<double>(&v_)) return *d;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return 0;
}

const std::string* Value::text() const {
    const Text* t = std::get_if<Text>(&v_);
    return t ? &t->utf8 : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Object* o = object();
    return o ? (*o)[key] : Null();
}

const Value& Value::operator[](std::size_t i) const {
    const Array* a = array();
    return a ? (*a)[i] : Null();
}

void AppendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buffer[32];
    // A whole number a double holds exactly is written as an integer (and -0 as 0).
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (std::fabs(d) <= kExact && std::trunc(d) == d) {
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(d)).ptr);
        return;
    }
    // The rest: the shortest digits that read back to d, in fixed or exponent form, whichever is shorter
    // (fixed on a tie). Below 1e16 that is to_chars' own choice; above, where the fixed form can still win,
    // Qt pads the shortest digits with zeros where to_chars writes the double's further digits.
    if (std::fabs(d) < 1e16) {
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
        return;
    }
    // to_chars gives [-]D[.DDD]e±XX[X].
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific).ptr;
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    const char* e = end - 1;
    while (*e != 'e') --e;
    int magnitude = 0;
    for (const char* c = e + 2; c < end; ++c) magnitude = magnitude * 10 + (*c - '0');
    const int exponent = e[1] == '-' ? -magnitude : magnitude;
    // the digits: the first, then those after the point
    const char first = p[0];
    const char* const rest = p[1] == '.' ? p + 2 : p + 1;
    const int count = 1 + static_cast<int>(e - rest), decpt = exponent + 1;
    const int fixedLength = decpt <= 0 ? 2 - decpt + count : decpt < count ? count + 1 : decpt;
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude >= 100 ? 3 : 2);
    char text[32];  // chosen only when no longer than the exponent form: 24 characters at most
    char* o = text;
    if (negative) *o++ = '-';
    const auto digit = [&](int i) { return i == 0 ? first : rest[i - 1]; };
    if (fixedLength <= exponentLength) {
        if (decpt <= 0) {
            *o++ = '0';
            *o++ = '.';
            for (int i = 0; i < -decpt; ++i) *o++ = '0';
            for (int i = 0; i < count; ++i) *o++ = digit(i);
        } else {
            for (int i = 0; i < std::max(count, decpt); ++i) {
                if (i == decpt) *o++ = '.';
                *o++ = i < count ? digit(i) : '0';
            }
        }
        out.append(text, static_cast<std::size_t>(o - text));
    } else {
        // Qt's form is to_chars' own: at least two digits of exponent.
        out.append(buffer, static_cast<std::size_t>(end - buffer));
    }
}

void Value::AppendTo(std::string& out, int indent) const {
    struct Writer {
        std::string& out;
        int indent;
        void operator()(std::monostate) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(std::int64_t i) const {
            char buffer[24];
            out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, i).ptr);
        }
        void operator()(double d) const { AppendNumber(out, d); }
        void operator()(const Text& t) const { AppendQuoted(out, t.utf8); }
        void operator()(const Array& a) const {
            AppendContainer(out, indent, '[', ']', a.items(),
                            [this](const Value& v, int level) { v.AppendTo(out, level); });
        }
        void operator()(const Object& o) const { o.AppendTo(out, indent); }
        void operator()(const Rows& rows) const {
            // The layout of an array of objects, each key with what goes before it written once for all rows.
            const std::span<const std::string_view> keys = rows.keys();
            const std::vector<double>& values = rows.values();
            const std::size_t width = keys.size(), count = width ? values.size() / width : 0;
            const bool compact = indent < 0;
            std::vector<std::string> before(width);
            for (std::size_t k = 0; k < width; ++k) {
                if (k > 0) before[k] += ',';
                if (!compact) NewLine(before[k], indent + 2);
                AppendQuoted(before[k], keys[k]);
                before[k] += compact ? ":" : ": ";
            }
            out += '[';
            for (std::size_t row = 0; row < count; ++row) {
                if (row > 0) out += ',';
                if (!compact) NewLine(out, indent + 1);
                out += '{';
                for (std::size_t k = 0; k < width; ++k) {
                    out += before[k];
                    AppendNumber(out, values[row * width + k]);
                }
                if (!compact) NewLine(out, indent + 1);
                out += '}';
            }
            if (!compact) NewLine(out, indent);
            out += ']';
        }
    };
    std::visit(Writer{out, indent}, v_);
}

void Object::AppendTo(std::string& out, int indent) const {
    using Member = std::pair<std::string, Value>;
    // In the order of the keys as QJsonObject keeps them; what Qt read is in that order already.
    constexpr std::size_t kSmall = 16;
    std::array<const Member*, kSmall> small;
    std::vector<const Member*> large;
    const std::size_t n = members_.size();
    if (n > kSmall) large.resize(n);
    const std::span<const Member*> members(n > kSmall ? large.data() : small.data(), n);
    for (std::size_t i = 0; i < n; ++i) members[i] = &members_[i];
    const auto byKey = [](const Member* x, const Member* y) { return x->first < y->first; };
    if (!inQtOrder_ && !std::is_sorted(members.begin(), members.end(), byKey))
        std::sort(members.begin(), members.end(), byKey);
    AppendContainer(out, indent, '{', '}', members, [&out](const Member* member, int level) {
        AppendQuoted(out, member->first);
        out += level < 0 ? ":" : ": ";
        member->second.AppendTo(out, level);
    });
}

Value FromQt(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Bool: return v.toBool();
        case QJsonValue::Double:
            // Qt keeps a whole number it read as an integer, beyond what a double holds exactly too.
            if (v.toVariant().typeId() == QMetaType::LongLong) return static_cast<std::int64_t>(v.toInteger());
            return v.toDouble();
        case QJsonValue::String: return v.toString();
        case QJsonValue::Array: {
            Array a;
            for (const QJsonValue& item : v.toArray()) a.append(FromQt(item));
            return a;
        }
        case QJsonValue::Object: {
            const QJsonObject object = v.toObject();
            // Any text for keys, in Qt's order already.
            Object o;
            o.inQtOrder_ = true;
            o.members_.reserve(static_cast<std::size_t>(object.size()));
            for (auto it = object.begin(); it != object.end(); ++it)
                o.members_.emplace_back(Utf8Of(it.key()), FromQt(it.value()));
            return o;
        }
        case QJsonValue::Null:
        case QJsonValue::Undefined: break;
    }
    return {};
}

namespace {

// The length of the last record this thread wrote: room for as much, so that the next one grows once at most.
thread_local std::size_t lastLength = 0;

std::string Reserved(std::size_t least) {
    std::string out;
    out.reserve(std::max(least, lastLength + 64));  // and a line end
    return out;
}

void Remember(const std::string& out) { lastLength = out.size(); }

}  // namespace

std::string Compact(const Object& o) {
    std::string out = Reserved(4096);
    o.AppendTo(out, -1);
    Remember(out);
    return out;
}

std::string Indented(const Object& o) {
    std::string out = Reserved(8192);
    o.AppendTo(out, 0);
    out += '\n';
    Remember(out);
    return out;
}

}  // namespace orbex::cli::json
