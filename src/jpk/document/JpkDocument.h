#pragma once

#include "jpk/document/IJpkDocument.h"
#include "jpk/document/JpkHeader.h"

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

#include <functional>
#include <stdexcept>

class ILogging;
class JpkParties;
class JpkSnapshot;

// A JPK file that could not be written or was written to after it was saved.
class JpkError : public std::runtime_error {
 public:
  explicit JpkError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString text() const { return QString::fromUtf8(what()); }
};

// A period without what a structure must hold: no file is made, and the text says why.
class JpkNothingToReport : public JpkError {
 public:
  using JpkError::JpkError;
};

// What every JPK structure shares: the root element tns:JPK with its namespaces, the
// header tns:Naglowek, the subject tns:Podmiot1 from the seller, the optional-element rule,
// and saving. The XML is written as it is made, a row or so at a time, into a private
// temporary file (two-space indent, UTF-8 without a byte-order mark), so a file of any
// number of rows takes no more memory than a few rows; saveToFile ends the root and puts the
// file in place in one step.
class JpkDocument : public IJpkDocument {
 public:
  ~JpkDocument() override;

  void writeHeader(const QString& officeCode) override;
  void saveToFile(const QString& fileName) override;
  bool writeSubject(const Vendor& vendor) override;
  void setProgress(JpkProgress progress) override { progress_ = std::move(progress); }

  const JpkHeader& header() const { return header_; }

  // Appends the child with the text to the open element, unless the text is empty or
  // exactly "0.00".
  void addOptionalChild(const QString& name, const QString& text);
  // Appends the child with the text to the open element, whatever the text.
  void addChild(const QString& name, const QString& text);
  // A net amount and its tax, which the schemas take only together: both are appended when
  // either is not empty and not exactly "0.00", neither otherwise.
  void addOptionalPair(const QString& netName, const QString& net, const QString& taxName, const QString& tax);

  // The namespaces bound on the root.
  static QString xsiNamespace();
  static QString etdNamespace();

 protected:
  // The log and the header values; targetNamespace is bound to "tns".
  JpkDocument(ILogging& log, JpkHeader header, QString targetNamespace);

  // Opens a child of the open element (of the root when none is open). A name with a
  // prefix ("tns:Naglowek", "etd:NIP") is made in that prefix's namespace; a name without
  // one takes the prefix, and so the namespace, of its parent.
  void startElement(const QString& name);
  void addAttribute(const QString& name, const QString& value);
  void endElement();

  // Progress of the rows: the total counted before the rows, then one call per row.
  void beginRows(qint64 total);
  void rowWritten();
  void endRows();

  // Runs the content's work on one snapshot of the database with the parties read once;
  // the work opens its row cursors, tells beginRows their total and writes the rows. An
  // error is logged as "<source><text>" (source ends with a blank) and gives false;
  // afterwards missing parties are told once (message 117) and logged. JpkNothingToReport
  // is shown to the user (and logged) and gives false.
  bool writeContent(const QString& source, const std::function<void(JpkSnapshot&, JpkParties&)>& writeRows);

 private:
  void ensureRoot();
  void ensureOpen() const;
  // The text without the characters XML 1.0 cannot carry (a control character typed into
  // a name): the file is made without them, and what each element lost is logged with the
  // row's document once the row is whole.
  QString carriable(const QString& name, const QString& text);
  void logRemovedCharacters();
  void writeToFile(const QByteArray& bytes);
  // Writes the XML made so far to the file once there are at least that many characters.
  void writePending(qsizetype atLeast);

  ILogging& log_;
  JpkHeader header_;
  QString targetNamespace_;
  QTemporaryFile file_;
  QString pending_;  // made by the writer, not yet in the file
  QXmlStreamWriter writer_;
  QStringList openPrefixes_;  // one per open element below the root
  bool rootStarted_ = false;
  bool closed_ = false;
  QString rowDocument_;          // the number of the document of the open row
  QStringList removedCharacters_;  // per element of the open row: the characters left out
  JpkProgress progress_;
  qint64 rowsTotal_ = 0;
  qint64 rowsWritten_ = 0;
};
