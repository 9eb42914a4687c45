#pragma once

// Short forms for writing the steps of the version chain as data: one function per kind
// of operation with its success and "when new" rules, and combinators for the same
// change over several tables.

#include "database/schema/SchemaSteps.h"

#include <initializer_list>
#include <utility>

namespace schema_steps {


using Ops = std::vector<SchemaOp>;
using Tables = std::initializer_list<const char*>;

inline SchemaOp makeOp(SchemaOpKind kind, const QString& table, const QString& column, const QString& text) {
  SchemaOp op{kind, {}, {}, {}, true, false, false, {}, {}, {}, {}};
  op.table = table;
  op.column = column;
  op.text = text;
  return op;
}

inline SchemaOp add(const QString& table, const QString& column, const QString& type) {
  return makeOp(SchemaOpKind::Add, table, column, type);
}
inline SchemaOp retype(const QString& table, const QString& column, const QString& type) {
  return makeOp(SchemaOpKind::Retype, table, column, type);
}
inline SchemaOp addOrRetype(const QString& table, const QString& column, const QString& type) {
  SchemaOp op = makeOp(SchemaOpKind::AddOrRetype, table, column, type);
  op.counted = false;
  return op;
}
inline SchemaOp drop(const QString& table, const QString& column) { return makeOp(SchemaOpKind::Drop, table, column, {}); }
// setFieldValue on a column just added (result ignored).
inline SchemaOp setWhenNew(const QString& table, const QString& column, const QString& value) {
  SchemaOp op = makeOp(SchemaOpKind::Set, table, column, value);
  op.counted = false;
  op.whenNew = true;
  return op;
}
// A counted statement.
inline SchemaOp sql(const QString& text) { return makeOp(SchemaOpKind::Sql, {}, {}, text); }
// A statement whose result is ignored.
inline SchemaOp sqlIgnored(const QString& text, bool refreshAfter = false, const QVariantList& params = {}) {
  SchemaOp op = makeOp(SchemaOpKind::Sql, {}, {}, text);
  op.counted = false;
  op.refreshAfter = refreshAfter;
  op.params = params;
  return op;
}
// A statement for a column or table just added (result ignored).
inline SchemaOp sqlWhenNew(const QString& text, bool refreshAfter = false, const QVariantList& params = {}) {
  SchemaOp op = sqlIgnored(text, refreshAfter, params);
  op.whenNew = true;
  return op;
}
// "UPDATE table SET column = 'value' WHERE column IS NULL;" (result ignored).
inline SchemaOp fillNulls(const QString& table, const QString& column, const QString& value, bool whenNew = false) {
  SchemaOp op = sqlIgnored(QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %2 IS NULL;").arg(table, column, value));
  op.whenNew = whenNew;
  return op;
}
inline SchemaOp refresh(bool whenNew = false) {
  SchemaOp op = makeOp(SchemaOpKind::Refresh, {}, {}, {});
  op.whenNew = whenNew;
  return op;
}
inline SchemaOp create(const QString& table) { return makeOp(SchemaOpKind::CreateTable, table, {}, {}); }
inline SchemaOp dropTableOp(const QString& table) { return makeOp(SchemaOpKind::DropTable, table, {}, {}); }
// addFieldWithValue: the add counts; a column added now gets the value in every row.
inline Ops addWithValue(const QString& table, const QString& column, const QString& type, const QString& value) {
  return {makeOp(SchemaOpKind::Add, table, column, type), setWhenNew(table, column, value)};
}
// A hand-written operation of a special step; counted unless said otherwise.
inline SchemaOp specialWithIni(const QString& name, std::function<bool(IIniFile*)> run, bool counted = true) {
  SchemaOp op = makeOp(SchemaOpKind::Special, {}, {}, name);
  op.run = std::move(run);
  op.counted = counted;
  return op;
}
inline SchemaOp special(const QString& name, std::function<bool()> run, bool counted = true) {
  return specialWithIni(name, [run = std::move(run)](IIniFile*) { return run(); }, counted);
}
// The same operation with its result ignored.
inline SchemaOp ignored(SchemaOp op) {
  op.counted = false;
  return op;
}

inline void addToEach(Ops& ops, Tables tables, const QString& column, const QString& type) {
  for (const char* table : tables) ops.push_back(add(QLatin1String(table), column, type));
}
inline void retypeInEach(Ops& ops, Tables tables, const QString& column, const QString& type) {
  for (const char* table : tables) ops.push_back(retype(QLatin1String(table), column, type));
}
inline void addOrRetypeInEach(Ops& ops, Tables tables, const QString& column, const QString& type) {
  for (const char* table : tables) ops.push_back(addOrRetype(QLatin1String(table), column, type));
}
// Several columns of one table, each with its type.
inline void addColumns(Ops& ops, const QString& table, std::initializer_list<std::pair<const char*, const char*>> columns) {
  for (const auto& [column, type] : columns) ops.push_back(add(table, QLatin1String(column), QLatin1String(type)));
}

// A list of operations.
template <class... T>
inline Ops ops(T... op) {
  return Ops{op...};
}

// Two lists, one after the other.
inline Ops concat(Ops a, const Ops& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One change (addToEach, retypeInEach, addOrRetypeInEach) over several tables.
inline Ops each(void (*f)(Ops&, Tables, const QString&, const QString&), Tables tables, const char* column,
                const char* type) {
  Ops o;
  f(o, tables, QLatin1String(column), QLatin1String(type));
  return o;
}

// Several added columns of one table.
inline Ops columns(const char* table, std::initializer_list<std::pair<const char*, const char*>> list) {
  Ops o;
  addColumns(o, QLatin1String(table), list);
  return o;
}

}  // namespace schema_steps
