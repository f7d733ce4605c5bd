// The records' writer against the one it stands in for: every text must be QJsonDocument's to the byte.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json.h"

namespace orbex::cli::json {
namespace {

std::string QtCompact(const QJsonArray& a) { return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString(); }

std::string Ours(const Array& a) {
    std::string out;
    Value(a).AppendTo(out, -1);
    return out;
}

// Doubles of every kind a record holds and the ones at the edges of each way of writing them: whole
// numbers up to 2^53 and past it, the switch between fixed and exponent form, subnormals, random bits.
TEST(Json, NumbersAreWrittenAsQtWritesThem) {
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<int> exponent(-30, 30), digits(1, 17);
    std::vector<double> values{0.0,
                               -0.0,
                               1,
                               -1,
                               0.1,
                               1e-4,
                               1.2e-4,
                               1e-5,
                               100000,
                               123456,
                               1e15,
                               1e16,
                               9.1e15,
                               9007199254740992.0,
                               9007199254740994.0,
                               -9007199254740992.0,
                               4503599627370496.5,
                               1e21,
                               1e22,
                               1e100,
                               -2.5e-300,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 200000; ++i) {
        // a decimal of a few digits at some power of ten, as typed inputs and their results are
        const int n = digits(random);
        const double mantissa = static_cast<double>(random() % 100000000000000000ULL) / std::pow(10.0, 17 - n);
        values.push_back(std::trunc(mantissa) * std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1));
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(static_cast<double>(static_cast<std::int64_t>(random() >> (i % 60))));
    }
    constexpr std::size_t kChunk = 5000;
    for (std::size_t first = 0; first < values.size(); first += kChunk) {
        QJsonArray qt;
        Array ours;
        for (std::size_t i = first; i < std::min(values.size(), first + kChunk); ++i) {
            qt.append(values[i]);
            ours.append(values[i]);
        }
        ASSERT_EQ(Ours(ours), QtCompact(qt)) << "from value " << first;
    }
}

// Integers as Qt keeps them (QJsonValue from an int or a qint64), beyond 2^53 too.
TEST(Json, IntegersAreWrittenWhole) {
    QJsonArray qt;
    Array ours;
    for (const qint64 i : {qint64{0}, qint64{-1}, qint64{42}, (qint64{1} << 53) + 1, std::numeric_limits<qint64>::max(),
                           std::numeric_limits<qint64>::min()}) {
        qt.append(i);
        ours.append(static_cast<std::int64_t>(i));
    }
    EXPECT_EQ(Ours(ours), QtCompact(qt));
}

// Text: the escapes, every control character, quotes and backslashes, two- three- and four-byte
// characters, lone surrogates (a batch line may carry any of them in its "id"), given as UTF-16 or UTF-8.
TEST(Json, TextIsEscapedAsQtEscapesIt) {
    std::mt19937 random(7);
    const char16_t pool[] = {0,      1,      0x1f,   '"',    '\\',   '/',    '\b',   '\f',   '\n',   '\r',
                             '\t',   'a',    0x7f,   0x80,   0xe9,   0x7ff,  0x800,  0x3c0,  0x2028, 0xfffd,
                             0xfffe, 0xffff, 0xd83d, 0xde00, 0xd800, 0xdbff, 0xdc00, 0xdfff, 0xe000, ' '};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1), length(0, 12);
    QJsonArray qt;
    Array ours;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        for (std::size_t n = length(random); n > 0; --n) text += QChar(pool[pick(random)]);
        qt.append(text);
        ours.append(text);
        // the same text as UTF-8, as the engine's own messages come (lone surrogates become U+FFFD both ways)
        const QByteArray utf8 = text.toUtf8();
        qt.append(QString::fromUtf8(utf8));
        ours.append(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }
    // bytes that are no UTF-8 (a file name, say): replaced as Qt replaces them
    for (const char* bytes : {"\xff",
                              "a\xc0\x80"
                              "b",
                              "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80", "\xe0\x80\xaf"}) {
        qt.append(QString::fromUtf8(bytes));
        ours.append(bytes);
    }
    ASSERT_EQ(Ours(ours), QtCompact(qt));
}

// A record's shapes: objects in objects, arrays of objects, empty ones at every depth, keys out of order
// and given twice, in both layouts.
TEST(Json, NestedRecordsInBothLayouts) {
    std::mt19937 random(11);
    const char* const keys[] = {"y", "Mr", "Mt", "a", "accepted", "b", "edge", "mesh", "r", "samples", "z", "Q"};
    std::uniform_int_distribution<int> kind(0, 7), count(0, 4);
    std::uniform_int_distribution<std::size_t> key(0, std::size(keys) - 1);
    // builds the same random tree both ways
    struct Pair {
        QJsonValue qt;
        Value ours;
    };
    std::function<Pair(int)> make = [&](int depth) -> Pair {
        const int k = depth > 3 ? kind(random) % 5 : kind(random);
        switch (k) {
            case 0: return {QJsonValue(), Value()};
            case 1: return {true, true};
            case 2: {
                const double d = std::bit_cast<double>(random() | (std::uint64_t{random()} << 32));
                return {d, d};
            }
            case 3: return {QStringLiteral("π \"x\""), QStringLiteral("π \"x\"")};
            case 4: return {17, 17};
            case 5:
            case 6: {
                QJsonObject qo;
                Object oo;
                for (int n = count(random); n > 0; --n) {
                    const char* name = keys[key(random)];
                    Pair p = make(depth + 1);
                    qo.insert(QLatin1String(name), p.qt);
                    oo[name] = std::move(p.ours);
                }
                return {qo, oo};
            }
            default: {
                QJsonArray qa;
                Array oa;
                for (int n = count(random); n > 0; --n) {
                    Pair p = make(depth + 1);
                    qa.append(p.qt);
                    oa.append(std::move(p.ours));
                }
                return {qa, oa};
            }
        }
    };
    for (int i = 0; i < 300; ++i) {
        QJsonObject qt;
        Object ours;
        for (int n = count(random) + count(random); n > 0; --n) {
            const char* name = keys[key(random)];
            Pair p = make(1);
            qt.insert(QLatin1String(name), p.qt);
            ours.insert(name, std::move(p.ours));
        }
        ASSERT_EQ(Compact(ours), QJsonDocument(qt).toJson(QJsonDocument::Compact).toStdString());
        ASSERT_EQ(Indented(ours), QJsonDocument(qt).toJson(QJsonDocument::Indented).toStdString());
    }
    const Object listed{{"b", 1}, {"a", 2}, {"b", 3}};
    EXPECT_EQ(Compact(listed), R"({"a":2,"b":3})");
}

// Rows stand in for an array of objects of numbers: the same text in both layouts, empty, nested and with the
// numbers that are written null or whole.
TEST(Json, RowsAreWrittenAsAnArrayOfObjects) {
    static constexpr std::string_view kKeys[] = {"Mr", "Q", "r", "y"};
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> tables{
        {}, {1.5, -0.0, 3, 1e-300}, {nan, inf, -inf, 2.5e16, 0.1, 7, -1, 123456789.25}};
    for (const auto& table : tables) {
        QJsonArray qtRows;
        Rows rows(kKeys);
        for (std::size_t i = 0; i < table.size(); i += std::size(kKeys)) {
            QJsonObject row;
            for (std::size_t k = 0; k < std::size(kKeys); ++k)
                row.insert(QLatin1String(kKeys[k].data(), static_cast<qsizetype>(kKeys[k].size())), table[i + k]);
            qtRows.append(row);
            rows.append({table[i], table[i + 1], table[i + 2], table[i + 3]});
        }
        const QJsonObject qt{{"samples", qtRows}, {"block", QJsonObject{{"at", qtRows}, {"z", 1}}}};
        const Object ours{{"samples", rows}, {"block", Object{{"at", rows}, {"z", 1}}}};
        EXPECT_EQ(Compact(ours), QJsonDocument(qt).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(Indented(ours), QJsonDocument(qt).toJson(QJsonDocument::Indented).toStdString());
    }
}

// Every golden record read by Qt and written back by the writer: the whole layout of real output.
TEST(Json, GoldenRecordsReadByQtAreWrittenBackAsTheyStand) {
    const QDir folder(QStringLiteral(ORBEX_GOLDEN_DIR));
    int checked = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.json")})) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        ASSERT_TRUE(doc.isObject()) << name.toStdString();
        const Value read = FromQt(doc.object());
        ASSERT_NE(read.object(), nullptr);
        EXPECT_EQ(Indented(*read.object()), doc.toJson(QJsonDocument::Indented).toStdString()) << name.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// What a batch line may carry as its "id": keys Qt orders by UTF-16, escapes in keys, integers past 2^53.
TEST(Json, ValuesReadByQtAreWrittenBackAsQtWouldWriteThem) {
    const QByteArray line = R"({"id": {"\u00e9": 1, "z": [true, null, 12345678901234567890, 123456789012345678],
        "\ud83d\ude00": "x", "\ufb01": 2, "q\"\n": -0.0, "": {}}})";
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    ASSERT_FALSE(object.isEmpty());
    Object ours;
    ours.insert("id", FromQt(object.value(QStringLiteral("id"))));
    EXPECT_EQ(Compact(ours), QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
    EXPECT_EQ(Indented(ours), QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString());
}

}  // namespace
}  // namespace orbex::cli::json
