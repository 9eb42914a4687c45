#pragma once

#include "online/register/GusSettings.h"

#include <QByteArray>
#include <QDate>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A request to the register that failed: no answer, an HTTP error, or an answer that is
// not the JSON object the service sends.
class GusError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The client of the statistical office's register search (GUS BIR): JSON over HTTPS to
// the service's AJAX endpoint. It logs in with a user key and keeps the session id (sent
// as the header "sid"), reads the date of the register's data, searches a company by its
// NIP and, for a result that links a full report, adds the house and flat numbers of the
// seat from it. Everything found lands in fields, keyed by the service's names.
class TGusParser {
 public:
  TGusParser();
  explicit TGusParser(GusSettings settings);
  ~TGusParser();

  // True when the service gave a session id. A failed request shows message 6.
  bool Login(const QString& userKey);
  // The date up to which the register's data are current; raises GusError.
  QDate GetDataState();
  // True when the service found the company; fills fields. A failed request raises
  // GusError; an answer that cannot be read, or that holds several companies (a person
  // with several businesses), shows message 2 and keeps what was read (the first one).
  bool Search();

  // A text of three or more characters without its first and last one; shorter ones stay.
  static QString stripOuterChars(const QString& text);

  QString nip;    // the NIP searched; only its digits are sent
  QString regon;  // sent with the search (empty)
  QDate dataState;
  // The result: a name is inserted once (the first value stays); reading a missing name
  // with operator[] inserts it empty.
  QMap<QString, QString> fields;
  QString sessionId;

  // The names the search and the full report fill, in their order.
  static const QStringList& searchNames();
  static const QStringList& reportNames();

 private:
  // POSTs the operation with the body and gives the first member of the JSON answer as a
  // text; raises GusError.
  QString Post(const QString& operation, const QByteArray& body);
  // Reads the answer's records (XML) and inserts the names' values of the first record;
  // false when the answer could not be read whole or held several records.
  bool ExtractFields(const QString& text, const QStringList& names, bool followReports);
  void CheckIfReport(const QString& value);
  void DownloadReport(const QString& reportRegon, const QString& reportName);
  void insertField(const QString& name, const QString& value);
  void logError(const char* method, const QString& text);

  GusSettings settings_;
};
