#include "mainwindow/sorting/FilterPreferences.h"

#include "core/app/Weakmethods.h"
#include "core/ini/IniFile.h"

namespace {

const QDate kEarliest(2000, 1, 1);

}  // namespace

FilterPreferences::FilterPreferences(QString columns, QString table, QString numberColumn, QString itemTable)
    : columns_(std::move(columns)),
      table_(std::move(table)),
      numberColumn_(std::move(numberColumn)),
      itemTable_(std::move(itemTable)),
      orderColumns_(columnsOfSelect(columns_)),
      dateFrom_(currentDate()),
      dateTo_(currentDate()) {}

void FilterPreferences::setOrderColumns(const QSet<QString>& columns) {
  orderColumns_.clear();
  for (const QString& column : columns) orderColumns_.insert(column.trimmed().toUpper());
}

bool FilterPreferences::isOrderColumn(const QString& column) const {
  const QString wanted = column.trimmed().toUpper();
  return wanted == numberColumn_.toUpper() || orderColumns_.contains(wanted);
}

void FilterPreferences::setOrder(const QString& column) {
  order_ = isOrderColumn(column) ? column.trimmed().toUpper() : numberColumn_;
}

void FilterPreferences::load(IIniFile& ini, const QString& section) {
  filterOn_ = ini.getBool(section, QStringLiteral("checkFiltruj"), false);
  setOrder(ini.getString(section, QStringLiteral("order"), QStringLiteral("NR_LUMENO")));
  dateFrom_ = ini.getDate(section, QStringLiteral("dataOd"), kEarliest);
  dateTo_ = ini.getDate(section, QStringLiteral("dataDo"), currentDate().addDays(365));
  period_ = ini.getInt(section, QStringLiteral("okres"), 10);
  // A custom range is not restored as custom: the list comes back with "Wszystkie".
  if (period_ == 0) period_ = 10;
  seller_ = ini.getString(section, QStringLiteral("sprzedawca"), QString());
  buyer_ = ini.getString(section, QStringLiteral("nabywca"), QString());
  transferOnly_ = ini.getBool(section, QStringLiteral("checkPrzelewowe"), false);
  unpaidOnly_ = ini.getBool(section, QStringLiteral("checkNiezaplacone"), false);
  overdueOnly_ = ini.getBool(section, QStringLiteral("checkTerminMinal"), false);
  bySaleDate_ = ini.getBool(section, QStringLiteral("checkDataSprzedazy"), false);
}

void FilterPreferences::save(IIniFile& ini, const QString& section) const {
  ini.setBool(section, QStringLiteral("checkFiltruj"), filterOn_);
  ini.setString(section, QStringLiteral("order"), order_);
  ini.setDate(section, QStringLiteral("dataOd"), dateFrom_);
  ini.setDate(section, QStringLiteral("dataDo"), dateTo_);
  ini.setInt(section, QStringLiteral("okres"), period_);
  ini.setString(section, QStringLiteral("sprzedawca"), seller_);
  ini.setString(section, QStringLiteral("nabywca"), buyer_);
  ini.setBool(section, QStringLiteral("checkPrzelewowe"), transferOnly_);
  ini.setBool(section, QStringLiteral("checkNiezaplacone"), unpaidOnly_);
  ini.setBool(section, QStringLiteral("checkTerminMinal"), overdueOnly_);
  ini.setBool(section, QStringLiteral("checkDataSprzedazy"), bySaleDate_);
}

QSet<QString> columnsOfSelect(const QString& columns) {
  QSet<QString> names;
  for (QString column : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    column = column.trimmed();
    const int dot = column.indexOf(QLatin1Char('.'));
    if (dot >= 0) column = column.mid(dot + 1);
    if (!column.isEmpty() && column != QLatin1String("*")) names.insert(column.toUpper());
  }
  return names;
}
