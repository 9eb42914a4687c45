/*
 * Runs SQL through Firebird's message interface, turning QVariants into the bytes of an input
 * message and the bytes of an output message back into a Row. A prepare comes first: it reads the
 * field layout of both messages, which encodeParams and decodeRow then rely on. After that,
 * execute runs the statement once and keeps its output row, while open and repeated fetch calls
 * walk through a cursor. Both ways share one output buffer, so a cursor is closed before the
 * statement runs again. BLOBs travel outside the messages, which hold just their ids.
 */
#include "platform/firebird/Statement.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/FbApi.h"
#include "platform/firebird/SqlText.h"
#include "platform/text/Cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

using namespace Firebird;

namespace sqltype {
// Type codes as the message metadata reports them. Whether a field may be NULL is not part of the
// code: it is read separately, through isNullable and the null flag.
constexpr unsigned Varying = 448, Text = 452, Double = 480, Float = 482, Long = 496, Short = 500,
                   Timestamp = 510, Blob = 520, Time = 560, Date = 570, Int64 = 580, Boolean = 32764,
                   Null = 32766;
}
constexpr unsigned kCharsetOctets = 1;
// Day 0 of Firebird's dates is 17 November 1858; times count tenths of milliseconds.
constexpr qint64 kJulianDayOfDateZero = 2400001;

// True for OCTETS fields as well; isOctets tells those apart by their character set.
bool ColumnInfo::isText() const { return type == sqltype::Varying || type == sqltype::Text; }
bool ColumnInfo::isNumeric() const {
  return type == sqltype::Short || type == sqltype::Long || type == sqltype::Int64 || type == sqltype::Float ||
         type == sqltype::Double;
}
bool ColumnInfo::isOctets() const { return charset == kCharsetOctets; }
// The scale matters because decimals are stored in integer fields too: a Long with scale -2 holds
// 12.34 as 1234 and is no whole number.
bool ColumnInfo::isInteger() const {
  return (type == sqltype::Short || type == sqltype::Long || type == sqltype::Int64) && scale == 0;
}
bool ColumnInfo::isBlob() const { return type == sqltype::Blob; }
// Covers a time without a date as well; isDay is the narrower test.
bool ColumnInfo::isDate() const {
  return type == sqltype::Date || type == sqltype::Timestamp || type == sqltype::Time;
}
bool ColumnInfo::isDay() const { return type == sqltype::Date; }

// The metadata of the prepared statement is read once, at prepare: executing it again
// only fills the message buffers.
struct Statement::State {
  // Where and how one field travels in a message.
  struct Slot {
    unsigned type = 0;
    unsigned length = 0;
    int scale = 0;
    unsigned charset = 0;
    // Offsets count bytes from the start of the message; nullOffset leads to a short that is -1
    // for NULL and 0 for a value.
    unsigned offset = 0;
    unsigned nullOffset = 0;
  };
  // Members are destroyed in reverse order, so the cursor goes before the metadata and the
  // statement it came from.
  fb::Handle<IStatement> statement;
  fb::Handle<IMessageMetadata> input;
  fb::Handle<IMessageMetadata> output;
  fb::Handle<IResultSet> cursor;
  std::vector<Slot> parameters;
  unsigned inLength = 0;
  // Output layout, index for index with columns_; the other properties of an output field are kept
  // in its ColumnInfo.
  std::vector<unsigned> offsets;
  std::vector<unsigned> nullOffsets;
  // Holds one output message, overwritten by each execute or fetch, so values must be decoded
  // before the next call.
  QByteArray outBuffer;
  // Stays 0 until the first prepare, which makes returnsRows and updatesOrDeletes answer false.
  unsigned statementType = 0;

  // Takes the status of the surrounding fb::call, so that one call covers all six reads. The
  // values follow the order of Slot's fields.
  template <class Status>
  static Slot slotOf(IMessageMetadata* meta, Status* s, unsigned i) {
    return {meta->getType(s, i),    meta->getLength(s, i), meta->getScale(s, i),
            meta->getCharSet(s, i), meta->getOffset(s, i), meta->getNullOffset(s, i)};
  }
};

namespace {

// Collects a BLOB chunk by chunk until the server reports something other than data. The id is
// good only together with the attachment and a transaction that can see the BLOB.
QByteArray readBlob(IAttachment* attachment, ITransaction* transaction, ISC_QUAD id) {
  fb::Handle<IBlob> blob(fb::call([&](auto* s) { return attachment->openBlob(s, transaction, &id, 0, nullptr); }));
  QByteArray data;
  char chunk[32768];
  for (;;) {
    unsigned got = 0;
    const int rc = fb::call([&](auto* s) { return blob->getSegment(s, sizeof chunk, chunk, &got); });
    // RESULT_SEGMENT means the segment was longer than the chunk: these bytes are valid and the
    // next call brings the rest.
    if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT) {
      data.append(chunk, got);
      continue;
    }
    break;
  }
  fb::call([&](auto* s) { blob->close(s); });
  // A successful close has already freed the interface, so the handle gives the pointer up instead
  // of freeing it a second time.
  blob.release();
  return data;
}

// Creates a BLOB and returns the id to store in the message. Data of 70000 bytes goes out as
// segments of 32768, 32768 and 4464; empty data writes no segment and gives an empty BLOB, not
// NULL.
ISC_QUAD writeBlob(IAttachment* attachment, ITransaction* transaction, const QByteArray& data) {
  ISC_QUAD id{};
  fb::Handle<IBlob> blob(fb::call([&](auto* s) { return attachment->createBlob(s, transaction, &id, 0, nullptr); }));
  constexpr qsizetype kSegment = 32768;
  for (qsizetype at = 0; at < data.size(); at += kSegment) {
    const qsizetype len = std::min(kSegment, data.size() - at);
    fb::call([&](auto* s) { blob->putSegment(s, unsigned(len), data.constData() + at); });
  }
  fb::call([&](auto* s) { blob->close(s); });
  blob.release();
  return id;
}

// The bytes sent when a value goes into a text field or a BLOB. Dates take a fixed ISO-like form,
// independent of the locale, and a QByteArray passes unchanged.
QByteArray textBytes(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QByteArray:
      return value.toByteArray();
    case QMetaType::QDate:
      return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QDateTime:
      return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case QMetaType::Double:
      // 17 significant digits are enough to get the same double back from the text.
      return QByteArray::number(value.toDouble(), 'g', 17);
    default:
      return toCp1250(value.toString());
  }
}

// A plain date becomes midnight of that day. A string is tried as an ISO date with time, then as
// an ISO date alone; other types, QTime among them, throw.
QDateTime toDateTime(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate:
      return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
      return value.toDateTime();
    case QMetaType::QString: {
      const QString text = value.toString();
      QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
      if (!dt.isValid()) dt = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
      if (dt.isValid()) return dt;
      break;
    }
    default:
      break;
  }
  throw DatabaseError(QStringLiteral("Conversion error from value \"%1\" to a date").arg(value.toString()));
}

// For example, 1 January 2000 is Julian day 2451545 and is sent as 51544.
ISC_DATE encodeDate(const QDate& d) { return ISC_DATE(d.toJulianDay() - kJulianDayOfDateZero); }
// 00:00:01.500 is 1500 milliseconds and is sent as 15000.
ISC_TIME encodeTime(const QTime& t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }
QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kJulianDayOfDateZero); }
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }

// Gives a number or throws; there is no silent zero for bad input.
double toNumber(const QVariant& value) {
  if (value.typeId() == QMetaType::QString) {
    bool ok = false;
    // A comma is taken as the decimal sign, so " 12,5 " gives 12.5. With a thousands separator,
    // "1,234.5" turns into "1.234.5" and is refused, as is an empty string.
    const double d = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw DatabaseError(QStringLiteral("Conversion error from string \"%1\"").arg(value.toString()));
    return d;
  }
  if (value.typeId() == QMetaType::Bool) return value.toBool() ? 1 : 0;
  bool ok = false;
  const double d = value.toDouble(&ok);
  if (!ok) throw DatabaseError(QStringLiteral("Conversion error from value \"%1\"").arg(value.toString()));
  return d;
}

// The integer that stands for a value in a field of the given scale, which is negative for
// decimals: 12.34 at scale -2 is multiplied by 100 and gives 1234.
qint64 scaled(const QVariant& value, int scale) {
  // Integers for a field without decimals skip the double, which would lose exactness beyond 2^53.
  if (scale == 0 && (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int ||
                     value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::UInt))
    return value.toLongLong();
  const double v = toNumber(value) * std::pow(10.0, -scale);
  // The limit lies just below 2^63, about 9.22e18, so llround cannot overflow; infinities and NaN
  // are caught first.
  if (!std::isfinite(v) || std::fabs(v) > 9.2e18) throw DatabaseError(QStringLiteral("numeric value is out of range"));
  // Halves round away from zero: 2.5 at scale 0 becomes 3.
  return std::llround(v);
}

}  // namespace

// Keeps a reference to the connection and a pointer to the transaction and owns neither, so both
// must outlive the statement.
Statement::Statement(Connection& connection, Transaction* transaction)
    : connection_(connection),
      transaction_(transaction ? transaction : &connection.defaultTransaction()),
      state_(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
Statement::~Statement() = default;

// The old handle is dropped before a new prepare, so text the server refuses leaves nothing
// prepared.
bool Statement::isPrepared() const { return bool(state_->statement); }

// Judged by the statement type, not by columns_: EXECUTE PROCEDURE can have output columns and
// still answers false here.
bool Statement::returnsRows() const {
  return state_->statementType == isc_info_sql_stmt_select || state_->statementType == isc_info_sql_stmt_select_for_upd;
}

bool Statement::updatesOrDeletes() const {
  return state_->statementType == isc_info_sql_stmt_update || state_->statementType == isc_info_sql_stmt_delete;
}

quint64 Statement::affectedRows() const {
  if (!isPrepared()) throw DatabaseError(QStringLiteral("Statement not prepared"));
  return fb::call([&](auto* s) { return state_->statement->getAffectedRecords(s); });
}

bool Statement::isCursorOpen() const { return bool(state_->cursor); }

void Statement::prepare(const QString& sql) { prepareParsed(sql, parseParameters(sql)); }

void Statement::prepareAsWritten(const QString& sql) { prepareParsed(sql, {sql, {}}); }

// Drops everything learned from the previous statement, prepares the new one and reads its layout.
// sql_ keeps the text as given, while the server gets the parsed text with its '?' markers.
void Statement::prepareParsed(const QString& sql, const ParsedSql& parsed) {
  // The cursor belongs to the old statement, so it has to go first.
  closeCursor();
  state_->statement.reset();
  state_->input.reset();
  state_->output.reset();
  state_->parameters.clear();
  state_->inLength = 0;
  columns_.clear();
  sql_ = sql;
  parameterNames_ = parsed.names;
  const QByteArray text = toCp1250(parsed.sql);
  IAttachment* attachment = connection_.handle();
  if (!attachment) throw DatabaseError(QStringLiteral("Database not assigned or not open"));
  // Starts the transaction if none is active, so a mere prepare can leave one open.
  ITransaction* tra = transaction_->handle();
  state_->statement = fb::Handle<IStatement>(fb::call([&](auto* s) {
    return attachment->prepare(s, tra, unsigned(text.size()), text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
  }));
  IStatement* st = state_->statement.get();
  state_->statementType = fb::call([&](auto* s) { return st->getType(s); });
  state_->input = fb::Handle<IMessageMetadata>(fb::call([&](auto* s) { return st->getInputMetadata(s); }));
  // Reads from state_->input, which therefore has to be set by now.
  readParameterSlots();
  state_->output = fb::Handle<IMessageMetadata>(fb::call([&](auto* s) { return st->getOutputMetadata(s); }));
  IMessageMetadata* out = state_->output.get();
  const unsigned count = fb::call([&](auto* s) { return out->getCount(s); });
  state_->offsets.resize(count);
  state_->nullOffsets.resize(count);
  for (unsigned i = 0; i < count; ++i) {
    ColumnInfo c;
    fb::call([&](auto* s) {
      c.name = fromCp1250(QByteArray(out->getAlias(s, i)));
      // A column without an alias goes by its field name; if that is empty too, the name stays
      // empty.
      if (c.name.isEmpty()) c.name = fromCp1250(QByteArray(out->getField(s, i)));
      c.field = fromCp1250(QByteArray(out->getField(s, i)));
      c.relation = fromCp1250(QByteArray(out->getRelation(s, i)));
      c.subType = out->getSubType(s, i);
      c.nullable = out->isNullable(s, i);
      const State::Slot slot = State::slotOf(out, s, i);
      c.type = slot.type;
      c.length = slot.length;
      c.scale = slot.scale;
      c.charset = slot.charset;
      state_->offsets[i] = slot.offset;
      state_->nullOffsets[i] = slot.nullOffset;
      return 0;
    });
    columns_.push_back(c);
  }
  const unsigned length = fb::call([&](auto* s) { return out->getMessageLength(s); });
  // Sized once for all later runs, because the layout does not change until the next prepare.
  state_->outBuffer = QByteArray(int(length), '\0');
}

void Statement::readParameterSlots() {
  IMessageMetadata* in = state_->input.get();
  fb::call([&](auto* s) {
    const unsigned count = in->getCount(s);
    state_->parameters.resize(count);
    for (unsigned i = 0; i < count; ++i) state_->parameters[i] = State::slotOf(in, s, i);
    state_->inLength = in->getMessageLength(s);
    return 0;
  });
}

// Builds the input message from values given by position. parseParameters makes a marker for each
// occurrence of a name, so "A = :X OR B = :X" takes two values.
QByteArray Statement::encodeParams(const QVariantList& params) {
  const auto count = unsigned(state_->parameters.size());
  if (unsigned(params.size()) != count)
    throw DatabaseError(QStringLiteral("The statement takes %1 parameters, %2 given").arg(count).arg(params.size()));
  // Starts as zeros, so the data bytes of a NULL parameter are defined although they are skipped
  // below.
  QByteArray buffer(int(state_->inLength), '\0');
  auto* base = reinterpret_cast<unsigned char*>(buffer.data());
  for (unsigned i = 0; i < count; ++i) {
    const QVariant& value = params[int(i)];
    const auto& [type, len, scale, charset, offset, nullOffset] = state_->parameters[i];
    auto* nullFlag = reinterpret_cast<short*>(base + nullOffset);
    unsigned char* at = base + offset;
    // An invalid QVariant and a null one both become SQL NULL.
    if (!value.isValid() || value.isNull() || type == sqltype::Null) {
      *nullFlag = -1;
      continue;
    }
    *nullFlag = 0;
    switch (type) {
      case sqltype::Varying:
      case sqltype::Text: {
        const QByteArray bytes = charset == kCharsetOctets && value.typeId() == QMetaType::QByteArray
                                     ? value.toByteArray()
                                     : textBytes(value);
        // The field has room for len bytes, so this check must come before the copies below. It
        // counts encoded bytes, not characters.
        if (unsigned(bytes.size()) > len)
          throw DatabaseError(QStringLiteral(
              "arithmetic exception, numeric overflow, or string truncation\nstring right truncation\n"
              "expected length %1, actual %2")
                                  .arg(len)
                                  .arg(bytes.size()));
        // A varying text is a two-byte length followed by its bytes: "abc" is sent as 3, then a,
        // b, c.
        if (type == sqltype::Varying) {
          const auto n = static_cast<unsigned short>(bytes.size());
          std::memcpy(at, &n, sizeof n);
          std::memcpy(at + 2, bytes.constData(), size_t(bytes.size()));
        } else {
          // A fixed-length text carries no length of its own, so blanks fill the rest: "ab" in a
          // field of 5 gets three of them.
          std::memset(at, ' ', len);
          std::memcpy(at, bytes.constData(), size_t(bytes.size()));
        }
        break;
      }
      case sqltype::Short: {
        const qint64 v = scaled(value, scale);
        // The limit applies to the scaled value: 400 at scale -2 becomes 40000 and is refused,
        // though 400 itself would fit.
        if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
          throw DatabaseError(QStringLiteral("numeric value is out of range"));
        const auto s16 = short(v);
        std::memcpy(at, &s16, sizeof s16);
        break;
      }
      case sqltype::Long: {
        const qint64 v = scaled(value, scale);
        // scaled() guards just the 64-bit range, so the narrower one is checked before the cast.
        if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
          throw DatabaseError(QStringLiteral("numeric value is out of range"));
        const auto s32 = qint32(v);
        std::memcpy(at, &s32, sizeof s32);
        break;
      }
      case sqltype::Int64: {
        const qint64 v = scaled(value, scale);
        std::memcpy(at, &v, sizeof v);
        break;
      }
      case sqltype::Float: {
        const float f = float(toNumber(value));
        std::memcpy(at, &f, sizeof f);
        break;
      }
      case sqltype::Double: {
        const double d = toNumber(value);
        std::memcpy(at, &d, sizeof d);
        break;
      }
      case sqltype::Date: {
        // The time of day is dropped.
        const ISC_DATE d = encodeDate(toDateTime(value).date());
        std::memcpy(at, &d, sizeof d);
        break;
      }
      case sqltype::Time: {
        // A QTime is taken directly because toDateTime refuses it; from a date with time, the date
        // part is dropped.
        const QTime t = value.typeId() == QMetaType::QTime ? value.toTime() : toDateTime(value).time();
        const ISC_TIME v = encodeTime(t);
        std::memcpy(at, &v, sizeof v);
        break;
      }
      case sqltype::Timestamp: {
        const QDateTime dt = toDateTime(value);
        ISC_TIMESTAMP ts{encodeDate(dt.date()), encodeTime(dt.time())};
        std::memcpy(at, &ts, sizeof ts);
        break;
      }
      case sqltype::Boolean: {
        // By QVariant's rules, the strings "0", "false" and "" are false and other strings are
        // true.
        const unsigned char b = value.toBool() ? 1 : 0;
        *at = b;
        break;
      }
      case sqltype::Blob: {
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : textBytes(value);
        // Written to the server before the statement runs, and in the same transaction, since the
        // message refers to it by id.
        const ISC_QUAD id = writeBlob(connection_.handle(), transaction_->handle(), bytes);
        std::memcpy(at, &id, sizeof id);
        break;
      }
      default:
        throw DatabaseError(QStringLiteral("Parameter of SQL type %1 is not supported").arg(type));
    }
  }
  return buffer;
}

// Turns one output message into values, in the order of columns_. It contacts the server again for
// each BLOB that is not NULL, so the attachment and transaction must still be usable.
Row Statement::decodeRow(const unsigned char* buffer) const {
  Row row(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) {
    const ColumnInfo& c = columns_[i];
    short isNull = 0;
    std::memcpy(&isNull, buffer + state_->nullOffsets[i], sizeof isNull);
    // The value stays an invalid QVariant, which stands for NULL.
    if (isNull) continue;
    const unsigned char* at = buffer + state_->offsets[i];
    QVariant& v = row[i];
    switch (c.type) {
      case sqltype::Varying: {
        unsigned short n = 0;
        std::memcpy(&n, at, sizeof n);
        // The bytes after the text's actual length are leftovers of the buffer, so only n are
        // taken.
        const QByteArray bytes(reinterpret_cast<const char*>(at + 2), n);
        v = c.charset == kCharsetOctets ? QVariant(bytes) : QVariant(fromCp1250(bytes));
        break;
      }
      case sqltype::Text: {
        // Takes the full declared length, so the padding of a CHAR stays in the value.
        const QByteArray bytes(reinterpret_cast<const char*>(at), int(c.length));
        v = c.charset == kCharsetOctets ? QVariant(bytes) : QVariant(fromCp1250(bytes));
        break;
      }
      case sqltype::Short:
      case sqltype::Long:
      case sqltype::Int64: {
        qint64 n = 0;
        if (c.type == sqltype::Short) {
          short s16 = 0;
          std::memcpy(&s16, at, sizeof s16);
          n = s16;
        } else if (c.type == sqltype::Long) {
          qint32 s32 = 0;
          std::memcpy(&s32, at, sizeof s32);
          n = s32;
        } else {
          std::memcpy(&n, at, sizeof n);
        }
        // 1234 at scale -2 gives the double 12.34; at scale 0 the value stays an exact qint64.
        if (c.scale < 0)
          v = double(n) / std::pow(10.0, -c.scale);
        else
          v = n;
        break;
      }
      case sqltype::Float: {
        float f = 0;
        std::memcpy(&f, at, sizeof f);
        v = double(f);
        break;
      }
      case sqltype::Double: {
        double d = 0;
        std::memcpy(&d, at, sizeof d);
        v = d;
        break;
      }
      case sqltype::Date: {
        ISC_DATE d = 0;
        std::memcpy(&d, at, sizeof d);
        v = decodeDate(d);
        break;
      }
      case sqltype::Time: {
        ISC_TIME t = 0;
        std::memcpy(&t, at, sizeof t);
        v = decodeTime(t);
        break;
      }
      case sqltype::Timestamp: {
        ISC_TIMESTAMP ts{};
        std::memcpy(&ts, at, sizeof ts);
        v = QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
        break;
      }
      case sqltype::Boolean:
        v = bool(*at);
        break;
      case sqltype::Blob: {
        ISC_QUAD id{};
        std::memcpy(&id, at, sizeof id);
        const QByteArray bytes = readBlob(connection_.handle(), transaction_->handle(), id);
        // Only BLOBs of subtype 1 hold text; other subtypes are handed on as raw bytes.
        v = c.subType == 1 && c.charset != kCharsetOctets ? QVariant(fromCp1250(bytes)) : QVariant(bytes);
        break;
      }
      default:
        throw DatabaseError(QStringLiteral("Column %1 has the unsupported SQL type %2").arg(c.name).arg(c.type));
    }
  }
  return row;
}

void Statement::execute(const QVariantList& params) {
  if (!isPrepared()) throw DatabaseError(QStringLiteral("Statement not prepared"));
  // An open cursor shares outBuffer with this run and would be left with overwritten data.
  closeCursor();
  QByteArray in = encodeParams(params);
  // Without output columns there is no message to fill, so the server gets null for both layout
  // and buffer.
  IMessageMetadata* outMeta = columns_.empty() ? nullptr : state_->output.get();
  ITransaction* tra = transaction_->handle();
  fb::call([&](auto* s) {
    return state_->statement->execute(s, tra, state_->input.get(), in.data(), outMeta,
                                      outMeta ? state_->outBuffer.data() : nullptr);
  });
  // Replaced by each successful run; a statement without columns leaves an empty Row, not the
  // previous one.
  lastRow_ = outMeta ? decodeRow(reinterpret_cast<const unsigned char*>(state_->outBuffer.constData())) : Row{};
}

// Reads no row yet. The cursor gets the output layout read at prepare, so each fetched message
// fits outBuffer and the stored offsets.
void Statement::open(const QVariantList& params) {
  if (!isPrepared()) throw DatabaseError(QStringLiteral("Statement not prepared"));
  closeCursor();
  QByteArray in = encodeParams(params);
  ITransaction* tra = transaction_->handle();
  state_->cursor = fb::Handle<IResultSet>(fb::call([&](auto* s) {
    return state_->statement->openCursor(s, tra, state_->input.get(), in.data(), state_->output.get(), 0);
  }));
}

bool Statement::fetch(Row& row) {
  // Without a cursor this is the same answer as at the end, so a loop on fetch() simply stops.
  if (!state_->cursor) return false;
  const int rc =
      fb::call([&](auto* s) { return state_->cursor->fetchNext(s, state_->outBuffer.data()); });
  if (rc != IStatus::RESULT_OK) {
    // Closed as soon as the rows run out; the caller's row keeps its previous values.
    closeCursor();
    return false;
  }
  row = decodeRow(reinterpret_cast<const unsigned char*>(state_->outBuffer.constData()));
  return true;
}

// May be called with no cursor open, as prepare, execute and open do.
void Statement::closeCursor() { state_->cursor.reset(); }

}  // namespace platform
