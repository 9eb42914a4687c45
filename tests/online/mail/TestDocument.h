/*
 * Gives the mail tests a document without a report engine: a test sets the public fields, the
 * sender reads them through the ISendableReport getters, and prepare() writes the attachment and
 * returns its path. The content comes from pdfBytes(), which depends on number and pdfSize alone,
 * so a test can call it again and compare the result with what arrived. The modes asked for are
 * kept in modes, in call order, including those that end in failure.
 */
#pragma once

#include "documents/base/ISendableReport.h"

#include <QFile>
#include <QList>

// A document as the mail service sees it: its mail values, and a PDF file written for
// OutputMode::PdfForMail (every byte value, so an encoding fault shows) into a folder, under its own name.
class TestDocument : public ISendableReport {
 public:
  TestDocument(QString folder, QString fileName, QString number)
      : folder_(std::move(folder)), fileName_(std::move(fileName)), number(std::move(number)) {}

  std::pair<bool, QString> prepare(OutputMode mode) override {
    modes << mode;
    if (mode != OutputMode::PdfForMail) return {true, QString()};
    if (failPdf) return {false, QString()};
    // Joined with no separator, so folder_ must end in one: "/tmp/" and "a.pdf" give "/tmp/a.pdf".
    const QString path = folder_ + fileName_;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, QString()};
    // The file is closed, and so flushed, when the local QFile goes out of scope, which makes the
    // returned path readable at once.
    file.write(pdfBytes());
    return {true, path};
  }
  QByteArray pdfBytes() const {
    QByteArray bytes = "%PDF-1.4\n% " + number.toUtf8() + "\n";
    // 7 and 256 share no factor, so 256 steps in a row (3, 10, 17, ...) give each byte value once;
    // a pdfSize below 256 would leave some out.
    for (int i = 0; i < pdfSize; ++i) bytes += static_cast<char>((i * 7 + 3) % 256);
    return bytes + "\n%%EOF\n";
  }

  QString getNumber() const override { return number; }
  QDate getIssueDate() const override { return issueDate; }
  QDate getSaleDate() const override { return saleDate; }
  QDate getPaymentDate() const override { return paymentDate; }
  QString getOrder() const override { return order; }
  double getGross() const override { return gross; }
  double getPaid() const override { return paid; }
  double getRemaining() const override { return remaining; }
  QString getCurrencyText() const override { return currency; }

  QString folder_;
  QString fileName_;
  QString number;
  QDate issueDate{2017, 5, 3};
  QDate saleDate{2017, 5, 2};
  QDate paymentDate{2017, 5, 17};
  QString order = QStringLiteral("ZAM/7");
  double gross = 1230.5;
  double paid = 100;
  double remaining = 1130.5;
  QString currency = QStringLiteral("zł");
  bool failPdf = false;
  int pdfSize = 3000;
  QList<OutputMode> modes;
};
