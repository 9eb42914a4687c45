#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace platform {

class Connection;

// Counts the rows of a statement on a worker thread, through an attachment of its own to the
// same database, so that a window shows a long list at once and its number of rows when the
// server has counted them (a second or so for a million rows, which would otherwise freeze
// the window). Only the count last started is told; one started before is forgotten.
class BackgroundCount : public QObject {
  Q_OBJECT
 public:
  explicit BackgroundCount(QObject* parent = nullptr);
  ~BackgroundCount() override;

  // Starts counting with `countSql` (a SELECT COUNT(*) …) and its values in the database of
  // `like`. Forgets the count started before.
  void start(const Connection& like, const QString& countSql, const QVariantList& params);
  // Forgets the count started last.
  void forget();

 signals:
  // The count last started; -1 when the server could not count.
  void counted(int rows);

 private:
  int started_ = 0;
};

}  // namespace platform
