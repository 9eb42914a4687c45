/*
 * Starts the server script with a temporary folder for its output and reads back the files found
 * there. Nothing is cached: authAttempts, messages and rawMessage open the files anew on each
 * call, so they show what has been written up to that moment. A test checks ready() before it uses
 * the port.
 */
#pragma once

#include "StandInServer.h"
#include "TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The SMTP stand-in of smtp_stand_in.py with its certificate, login and records: each
// AUTH attempt (one per authenticated connection) and each message as Python's e-mail
// parser read it.
class SmtpStandIn {
 public:
  static constexpr const char* kUser = "sprzedawca@firma.pl";
  static constexpr const char* kPassword = "Hasło z ąę i 40 znakami, dość długie!!";

  // refuseData is the number of messages to refuse before one is accepted. extra goes after the
  // fixed arguments, for options such as --host.
  SmtpStandIn(const TestCertificates& certs, const QString& mode, int refuseData = 0, quint16 port = 0,
              bool selfSigned = false, const QStringList& extra = {})
      : server_(QStringLiteral("smtp_stand_in.py"),
                QStringList{QStringLiteral("--mode"), mode, QStringLiteral("--cert"),
                 selfSigned ? certs.selfSignedCert() : certs.serverCert(), QStringLiteral("--key"),
                 selfSigned ? certs.selfSignedKey() : certs.serverKey(), QStringLiteral("--user"),
                 QString::fromUtf8(kUser), QStringLiteral("--password"), QString::fromUtf8(kPassword),
                 QStringLiteral("--out"), out_.path(), QStringLiteral("--refuse-data"), QString::number(refuseData)} +
                    extra,
                port) {}

  bool ready() const { return server_.ready(); }
  quint16 port() const { return server_.port(); }
  QString errors() { return server_.errors(); }

  QStringList authAttempts() const {
    // Without the file the list is empty, which the tests read as no login attempted.
    QFile file(out_.filePath(QStringLiteral("auth.log")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  // The messages received, in order, as their JSON summaries.
  QList<QJsonObject> messages() const {
    QList<QJsonObject> found;
    // Files are numbered from 1 and the first missing number ends the list: after three messages,
    // 4.json fails to open.
    for (int n = 1;; ++n) {
      QFile file(out_.filePath(QStringLiteral("%1.json").arg(n)));
      if (!file.open(QIODevice::ReadOnly)) break;
      found << QJsonDocument::fromJson(file.readAll()).object();
    }
    return found;
  }
  // Counts from 1, so rawMessage(1) belongs to messages()[0].
  QByteArray rawMessage(int n) const {
    QFile file(out_.filePath(QStringLiteral("%1.eml").arg(n)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  // Declared before server_, whose arguments need its path. Destruction runs the other way round,
  // so the folder outlasts the server.
  QTemporaryDir out_;
  StandInServer server_;
};
