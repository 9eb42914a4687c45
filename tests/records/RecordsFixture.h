#pragma once

#include "DataModuleFixture.h"
#include "PrintQString.h"

#include "core/app/Weakmethods.h"
#include "core/messages/MessageBox.h"
#include "core/utils/Vclmethods.h"
#include "database/schema/UpdateDatabase.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/Statement.h"
#include "records/common/RecordSupport.h"

#include <QDateTime>

// The data module of an edition (2 unless a test says otherwise) on a copy of the template
// database at the current schema version (the tests' copy, without forced writes), with the edition's own tables, the
// program's clock fixed at 15 March 2017, and every message box recorded (questions get
// the answer the test sets).
class RecordsFixture : public DataModuleFixture {
 protected:
  virtual int edition() const { return 2; }
  // The business database the test works on a copy of.
  virtual QString sourceDatabase() const { return testTemplateDatabase(); }

  void SetUp() override {
    DataModuleFixture::SetUp();
    if (edition() != 2) {
      configuration = newConfiguration(edition(), QStringLiteral("2017.2"),
                                       home.home().root() + QStringLiteral("/program/tocarra"));
      ini = newIniFile(configuration->getIniPath(), getLogging());
    }
    ASSERT_TRUE(copyTestDatabase(sourceDatabase(), configuration->getWorkingDatabase()))
        << "no database " << sourceDatabase().toStdString();
    databaseHooks().updateDatabase = updateDatabase;
    setTableColumnReader([](const QString& table, const QString& column) -> std::optional<QStringList> {
      QStringList values;
      const bool read = forEachRow(QStringLiteral("SELECT %1 FROM %2 ORDER BY LOWER(%1)").arg(column, table), {},
                                   [&](platform::Dataset& q) { values << q.asString(column); });
      if (!read) return std::nullopt;
      return values;
    });
    setMessageBoxPresenter([this](const MessageBoxRequest& request) {
      shown.push_back(request.text);
      return request.buttons == MessageBoxRequest::Buttons::Ok ? MessageBoxRequest::Answer::Ok : answer;
    });
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(12, 0)));
    makeModule();
    ASSERT_TRUE(connectDatabaseFromIni());
    shown.clear();
  }

  void TearDown() override {
    setCurrentDateTime(std::nullopt);
    setTableColumnReader({});
    setMessageBoxPresenter({});
    DataModuleFixture::TearDown();
  }

  // Runs a statement on the data module's business connection and commits it.
  void exec(const QString& sql, const QVariantList& params = {}) {
    module->MainDatabase.execute(sql, params);
    ASSERT_TRUE(DataAccessI::commitDatabase(0));
  }
  QVariant value(const QString& sql, const QVariantList& params = {}) {
    return module->MainDatabase.selectValue(sql, params);
  }
  int count(const QString& sql, const QVariantList& params = {}) {
    return value(QStringLiteral("SELECT COUNT(*) FROM ") + sql, params).toInt();
  }
  // The texts of the boxes shown so far, and the catalogue text of a message.
  static QString message(int id, const QString& detail = {}) { return getMessage(id, detail).text; }
  QStringList shownTexts() const { return shown; }

  std::vector<QString> shownVector() const { return {shown.begin(), shown.end()}; }

  QStringList shown;
  MessageBoxRequest::Answer answer = MessageBoxRequest::Answer::Yes;
};

