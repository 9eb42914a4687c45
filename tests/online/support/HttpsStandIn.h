/*
 * Runs a scripted HTTPS server for one test and reads back what it was asked. The scenario is
 * written to a temporary folder and handed to the script with a certificate pair and a log path.
 * The script and this class share only those files, so requests can be read while the server runs.
 */
#pragma once

#include "StandInServer.h"
#include "TestCertificates.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The HTTPS stand-in of https_stand_in.py: answers from a scenario ("POST /path" to
// {status, body, delay}) with the CA-signed certificate (or a self-signed one), and the
// requests it received, in order.
class HttpsStandIn {
 public:
  HttpsStandIn(const TestCertificates& certs, const QJsonObject& scenario, bool selfSigned = false)
      : scenarioFile_(writeScenario(dir_, scenario)),
        server_(QStringLiteral("https_stand_in.py"),
                {QStringLiteral("--cert"), selfSigned ? certs.selfSignedCert() : certs.serverCert(),
                 QStringLiteral("--key"), selfSigned ? certs.selfSignedKey() : certs.serverKey(),
                 QStringLiteral("--scenario"), scenarioFile_, QStringLiteral("--log"),
                 dir_.filePath(QStringLiteral("requests.log"))}) {}

  bool ready() const { return server_.ready(); }
  QString errors() { return server_.errors(); }
  QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.port()); }
  QString url(const QString& path) const { return QStringLiteral("https://") + host() + path; }

  // Reads the log afresh on each call. A file that is not there yet means no requests.
  QList<QJsonObject> requests() const {
    QList<QJsonObject> found;
    QFile file(dir_.filePath(QStringLiteral("requests.log")));
    if (!file.open(QIODevice::ReadOnly)) return found;
    // One JSON object per line; the final line break leaves an empty last piece, which is skipped.
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (!line.isEmpty()) found << QJsonDocument::fromJson(line).object();
    }
    return found;
  }

 private:
  static QString writeScenario(const QTemporaryDir& dir, const QJsonObject& scenario) {
    const QString path = dir.filePath(QStringLiteral("scenario.json"));
    QFile file(path);
    // The file is closed on return, so the scenario is complete on disk before the server starts.
    if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(scenario).toJson());
    return path;
  }

  // The order of these three matters: the folder must exist before the scenario is written, and
  // the scenario before the server starts. Destruction runs backwards, stopping the server before
  // its folder goes.
  QTemporaryDir dir_;
  QString scenarioFile_;
  StandInServer server_;
};
