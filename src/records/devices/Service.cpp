/*
 * Holds the database work that devices and vehicles share, driven by the ServiceTable each kind
 * passes in. Loading and saving first look the number up in the table, and that lookup also makes
 * the row current for the read or edit that follows. Sorting rebuilds the list query from the
 * filter, the owner and the remembered column. Once followListsWithOrders() has run, scrolling in
 * either list reopens the orders grid for the current number.
 */
#include "records/devices/Service.h"

#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/common/SearchText.h"

namespace {
// The data module's orders grid query and the list queries of devices and vehicles.
constexpr DatasetKind kOrdersGrid = DatasetKind::ZleceniaArchive;
constexpr DatasetKind kDevicesList = DatasetKind::Tocarra;
constexpr DatasetKind kVehiclesList = DatasetKind::Pojazd;
}  // namespace

void Service::showOrders(const QString& number) {
  DataAccessI::openQuery(kOrdersGrid, QStringLiteral("SELECT * FROM ZLECENIA WHERE SP_WYSYLKI = ?"), {number});
}

void Service::followListsWithOrders() {
  const std::pair<DatasetKind, const char*> lists[] = {{kDevicesList, "NR"}, {kVehiclesList, "NR_REJ"}};
  for (const auto& [kind, column] : lists) {
    platform::Dataset* list = recordQuery(kind);
    if (!list) continue;
    const QString numberColumn = QLatin1String(column);
    // The handler runs long after the loop has ended, so it takes its own copy of the column name.
    // A list without a current row leaves the orders grid as it was.
    list->afterScroll = [numberColumn](platform::Dataset& d) {
      if (d.hasCurrentRow()) showOrders(d.asString(numberColumn));
    };
  }
}

bool Service::exists(const ServiceTable& kind, const QString& number) {
  return DataAccessI::locateInTable(kind.datasetKind, QLatin1String(kind.numberColumn), number, 0);
}

bool Service::locate(const ServiceTable& kind, const QString& number) {
  return DataAccessI::locateInQuery(kind.datasetKind, QLatin1String(kind.numberColumn), number, 0);
}

bool Service::load(const ServiceTable& kind, const QString& number, const QStringList& columns, QStringList& values) {
  // Besides answering, exists() moves the table to the row that is read below.
  if (!exists(kind, number)) return false;
  platform::Dataset* table = recordTable(kind.datasetKind);
  values.clear();
  for (const QString& column : columns) values << table->asString(column);
  return true;
}

bool Service::save(const ServiceTable& kind, const QStringList& columns, const QStringList& values) {
  BusinessWork work(recordTable(kind.datasetKind));
  try {
    auto table = DataAccessI::newTable(kind.datasetKind);
    if (!table) throw std::runtime_error("no table");
    // The first value is the number, which is why the number column must come first in both lists.
    if (!exists(kind, values.value(0))) {
      table->append();
    } else {
      // Declining the question also counts as success, so true does not prove that the row was
      // written.
      if (!askQuestionById(7)) {
        work.committedByPost();
        return true;
      }
      table->edit();
    }
    // A values list shorter than the columns would write empty strings, because value(i) gives one
    // past the end.
    for (int i = 0; i < columns.size(); ++i) table->setString(columns[i], values.value(i));
    table->post();
    work.committedByPost();
    return true;
  } catch (const std::exception& e) {
    work.undo();
    logRecordError(QLatin1String(kind.source), QLatin1String(kind.saveMethod), e);
    return false;
  }
}

void Service::sort(const ServiceTable& kind, const QString& numberFilter, const QString& ownerId) {
  // A position outside the eight orders, such as -1 or 8, falls back to the first one, the number.
  const int column = *kind.sortColumn;
  const char* order = column >= 0 && column < int(kind.orders.size()) ? kind.orders[size_t(column)] : kind.orders[0];
  // The keys (NR, NR_REJ) hold 20 characters; the pattern of the longest text that can match
  // (every character escaped, between the two '%') fits the parameter's cast.
  constexpr int kKeyLength = 20;
  const SearchText search = searchText(numberFilter, kKeyLength);
  QString sql = QStringLiteral("SELECT * FROM %1 WHERE ").arg(QLatin1String(kind.table));
  QVariantList params;
  if (search.matchesNothing) {
    // The false condition keeps the WHERE clause complete, so the owner's AND can still follow,
    // and it binds no parameter.
    sql += QStringLiteral("1 = 0");
  } else {
    sql += QStringLiteral("UPPER(%1) LIKE UPPER(CAST(? AS VARCHAR(%2))) ESCAPE '\\'")
               .arg(QLatin1String(kind.numberColumn))
               .arg(2 * kKeyLength + 2);
    params << containsPattern(search.text);
  }
  // The owner is added after the pattern because parameters are bound in the order of their
  // question marks.
  if (!ownerId.isEmpty()) {
    sql += QStringLiteral(" AND ID_KONTRAHENTA = ?");
    params << ownerId;
  }
  sql += QStringLiteral(" ORDER BY ") + QLatin1String(order);
  // The data layer logs a list that cannot be opened; the list then stays closed.
  if (!DataAccessI::openQuery(kind.datasetKind, sql, params)) return;
  // The list opens on its last row, the greatest in the chosen order.
  recordQuery(kind.datasetKind)->last();
}
