/*
 * Puts a shell script in place of systemctl and talks to it through plain files in one temporary
 * folder. The setters write what the script prints or exits with, and the script adds its
 * arguments to a file that calls() reads back. The script opens these files anew at every run, so
 * a test may change the answers between two calls.
 */
#include "FakeSystemctl.h"

#include <QDir>
#include <QFile>

namespace {

// The last argument is the unit; its answer lies in the files named after the command
// and the unit.
const char kScript[] = R"sh(#!/bin/sh
state=$(dirname "$0")/..
echo "$*" >> "$state/calls"
case "$1" in
  list-units) cat "$state/units" ;;
  list-unit-files) cat "$state/unit-files" ;;
  *)
    for unit; do :; done
    if [ -f "$state/code-$1-$unit" ]; then
      cat "$state/error-$1-$unit" >&2
      exit "$(cat "$state/code-$1-$unit")"
    fi ;;
esac
exit 0
)sh";

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

}  // namespace

FakeSystemctl::FakeSystemctl() {
  QDir().mkpath(path(QStringLiteral("bin")));
  QDir().mkpath(marker());
  write(program(), kScript);
  // A newly written file has no execute right, and without it the script could not be started.
  QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Both lists exist from the start, so a listing before any setter prints nothing instead of an
  // error from cat.
  setUnits({});
  setUnitFiles({});
}

QString FakeSystemctl::program() const { return path(QStringLiteral("bin/systemctl")); }
QString FakeSystemctl::programFolder() const { return path(QStringLiteral("bin")); }
QString FakeSystemctl::marker() const { return path(QStringLiteral("run/systemd/system")); }

void FakeSystemctl::setUnits(const QByteArray& listUnits) { write(path(QStringLiteral("units")), listUnits); }
void FakeSystemctl::setUnitFiles(const QByteArray& listUnitFiles) {
  write(path(QStringLiteral("unit-files")), listUnitFiles);
}

// The script looks only for the code file, so the error text is written first. The answer holds
// for every later call with the same command and unit.
void FakeSystemctl::fail(const QString& command, const QString& unit, int exitCode, const QByteArray& errorText) {
  const QString pair = command + QLatin1Char('-') + unit;
  write(path(QStringLiteral("error-") + pair), errorText);
  write(path(QStringLiteral("code-") + pair), QByteArray::number(exitCode));
}

QStringList FakeSystemctl::calls() const {
  QFile file(path(QStringLiteral("calls")));
  // The script creates the file at its first call, so no file means no calls.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList FakeSystemctl::requests() const {
  QStringList result;
  for (const QString& call : calls()) {
    const QStringList words = call.split(QLatin1Char(' '));
    if (words.first().startsWith(QLatin1String("list-"))) continue;
    // Options between the command and the unit are dropped: "stop --no-block -- a.service" becomes
    // "stop a.service".
    result << words.first() + QLatin1Char(' ') + words.last();
  }
  return result;
}

QString FakeSystemctl::path(const QString& name) const { return dir_.filePath(name); }
