/*
 * Converts statements and values between the program's form and the one that PostgreSQL's client
 * library takes and returns. Question marks become numbered placeholders, a statement's values
 * become the parallel arrays of ServerValues, and the text of a result's cell becomes a value by
 * the type of its column. metaTypeOf() and valueFrom() switch on the same type identifiers and
 * must agree, or null and filled cells of one column would differ in type. The library's functions
 * are reached through client(), which sets them up at its first call.
 */
#include "platform/db/engine/PostgreSQLClient.h"

#include <QDate>
#include <QDateTime>

namespace db::postgresql {
namespace {

/// Object identifiers of the types that the server gives.
enum ServerType : Oid {
    booleanType = 16,
    byteaType = 17,
    bigintType = 20,
    smallintType = 21,
    integerType = 23,
    oidType = 26,
    realType = 700,
    doubleType = 701,
    dateType = 1082,
    timeType = 1083,
    timestampType = 1114,
    timestampWithZoneType = 1184,
    numericType = 1700,
};

/// "2024-12-31", as the server writes a date in the ISO style; read by hand, it costs a tenth of a general conversion.
QDate dateFrom(const char* text, int length) {
    const auto digits = [&](int from, int count) {
        int number = 0;
        for (int at = from; at < from + count; ++at) {
            if (text[at] < '0' || text[at] > '9') return -1;
            number = number * 10 + (text[at] - '0');
        }
        return number;
    };
    // The length is tested first, so the fixed offsets stay inside the text; a date of another
    // length, such as one with a five-digit year, goes to Qt's conversion.
    if (length == 10 && text[4] == '-' && text[7] == '-') {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        if (year >= 0 && month >= 0 && day >= 0) return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
}

} // namespace

const Client& client() {
    static const Client functions;
    return functions;
}

bool serverAnswers(const Settings& settings) {
    const QByteArray host = settings.host.toUtf8(), port = QByteArray::number(settings.port);
    const char* const keywords[] = {"host", "port", "connect_timeout", nullptr};
    const char* const values[] = {host.constData(), port.constData(), connectTimeoutSeconds, nullptr};
    // A server that is reachable but refuses connections, as while it starts, counts as not
    // answering.
    return client().PQpingParams(keywords, values, 0) == PQPING_OK;
}

QString firstLine(const char* message) {
    return QString::fromUtf8(message).section('\n', 0, 0);
}

QByteArray numbered(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    QByteArray result;
    result.reserve(text.size() + 16);
    // Holds the quote that opened the current literal or name: a = ? AND b = '?' becomes a = $1
    // AND b = '?'. A doubled quote closes and reopens it at once. Bytes of longer UTF-8 characters
    // never equal these ASCII signs.
    char quote = 0;
    int placeholders = 0;
    for (const char character : text) {
        if (quote) {
            if (character == quote) quote = 0;
        } else if (character == '\'' || character == '"') {
            quote = character;
        } else if (character == '?') {
            result += '$' + QByteArray::number(++placeholders);
            continue;
        }
        result += character;
    }
    return result;
}

QMetaType metaTypeOf(Oid type) {
    switch (type) {
    case booleanType: return QMetaType::fromType<bool>();
    case byteaType: return QMetaType::fromType<QByteArray>();
    case bigintType: return QMetaType::fromType<qint64>();
    case smallintType:
    case integerType:
    case oidType: return QMetaType::fromType<int>();
    case realType:
    case doubleType:
    case numericType: return QMetaType::fromType<double>();
    case dateType: return QMetaType::fromType<QDate>();
    case timeType: return QMetaType::fromType<QTime>();
    case timestampType:
    case timestampWithZoneType: return QMetaType::fromType<QDateTime>();
    default: return QMetaType::fromType<QString>();
    }
}

Value valueFrom(Oid type, const char* text, int length) {
    switch (type) {
    case booleanType: return Value(text[0] == 't');
    case bigintType: return Value(qint64(std::strtoll(text, nullptr, 10)));
    case smallintType:
    case integerType:
    case oidType: return Value(int(std::strtol(text, nullptr, 10)));
    case realType:
    case doubleType:
    case numericType: return Value(QByteArrayView(text, length).toDouble());
    case dateType: return Value(dateFrom(text, length));
    case timeType: return Value(QTime::fromString(QString::fromLatin1(text, length), Qt::ISODateWithMs));
    case timestampType: {
        // Written without a zone, as the station's time.
        const QString moment = QString::fromLatin1(text, length);
        // In 2024-12-31 08:30:00 the first ten characters are the date, and the time begins at 11,
        // after the space.
        return Value(
            QDateTime(dateFrom(text, std::min(length, 10)), QTime::fromString(moment.mid(11), Qt::ISODateWithMs)));
    }
    case timestampWithZoneType:
        return Value(QDateTime::fromString(QString::fromLatin1(text, length), Qt::ISODateWithMs).toLocalTime());
    case byteaType: {
        size_t size = 0;
        // The client library allocates this buffer, so it is copied into the value and then given
        // back with PQfreemem().
        unsigned char* bytes = client().PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        if (!bytes) throw Failure("Chyba databáze: nedostatek paměti");
        Value value(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
        client().PQfreemem(bytes);
        return value;
    }
    default: return Value(QString::fromUtf8(text, length));
    }
}

ServerValues::ServerValues(const Values& given)
    : texts(size_t(given.size())), values(size_t(given.size())), lengths(size_t(given.size())),
      formats(size_t(given.size())) {
    for (qsizetype at = 0; at < given.size(); ++at) {
        const Value value = bindable(given[at]);
        // A null keeps its null pointer in `values`, which the client library sends as NULL; an
        // empty text has a pointer and stays distinct from it.
        if (value.isNull()) continue;
        QByteArray& text = texts[size_t(at)];
        switch (value.typeId()) {
        case QMetaType::Bool: text = value.toBool() ? "true" : "false"; break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong: text = QByteArray::number(value.toLongLong()); break;
        case QMetaType::Float:
        // The shortest digits that read back as the same double, so 0.1 travels as 0.1.
        case QMetaType::Double: text = QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest); break;
        case QMetaType::QByteArray:
            text = value.toByteArray();
            // Format 1 sends the bytes as they are; they may contain zeros, so their end is known
            // only by the length.
            formats[size_t(at)] = 1;
            break;
        default: text = value.toString().toUtf8();
        }
        // Points into `texts`, which therefore must not change while `values` is in use.
        values[size_t(at)] = text.constData();
        lengths[size_t(at)] = int(text.size());
    }
}

} // namespace db::postgresql
