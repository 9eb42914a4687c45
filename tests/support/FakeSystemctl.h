#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for systemctl in a temporary folder, so that no test reaches the machine's
// service manager. It prints the unit lists the test gives it, answers a request for a
// unit ("start", "stop", "enable"…) with the exit status and error text the test gives
// for that pair (success otherwise), and records every call. Beside it lies a folder that
// stands in for systemd's boot marker.
class FakeSystemctl {
 public:
  FakeSystemctl();

  // The stand-in program, and the folder that holds it alone (to put first on PATH).
  QString program() const;
  QString programFolder() const;
  // The folder standing in for "/run/systemd/system".
  QString marker() const;

  // What "list-units" and "list-unit-files" print.
  void setUnits(const QByteArray& listUnits);
  void setUnitFiles(const QByteArray& listUnitFiles);
  // The answer to "<command> … -- <unit>".
  void fail(const QString& command, const QString& unit, int exitCode, const QByteArray& errorText);

  // Every call's arguments joined by single spaces, in the order they came.
  QStringList calls() const;
  // The calls that asked for a change, without the listings: "start firebird3.0.service".
  QStringList requests() const;

 private:
  QString path(const QString& name) const;
  QTemporaryDir dir_;
};
