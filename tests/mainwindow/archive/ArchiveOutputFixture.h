#pragma once

#include "ArchivePageFixture.h"
#include "FakeMailService.h"
#include "ModalAnswerer.h"

#include "documents/reportform/TFormReports.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"

#include <QDir>
#include <QTemporaryDir>

// The mail service stand-in that also writes down every document handed to it:
// "recipient|ident|attach" (the recipient empty when the dialog's recipients apply).
class RecordingMailService final : public FakeMailService {
 public:
  using FakeMailService::send;
  bool send(IBasicReport&, const QString& recipient, const QString& label, bool attach) override {
    sent << QStringLiteral("%1|%2|%3").arg(recipient, label).arg(attach);
    return sends;
  }
  QStringList sent;
};

// The archive page with the report form (PDF files written straight into a folder of the test,
// the previews answered) and the mail service stood in for; the mail dialog is the recording
// windows' "mailSettings(several,recipient)".
class ArchiveOutputFixture : public ArchivePageFixture {
 protected:
  void SetUp() override {
    ArchivePageFixture::SetUp();
    ASSERT_TRUE(pdfFolder.isValid());
    print.setAutoPdf(true);
    print.setPdfFolder(pdfFolder.path() + QLatin1Char('/'));
    reports = std::make_unique<TFormReports>();
    reports->init(&print, configuration.get());
    mail = std::make_unique<RecordingMailService>();
    model.mailService = mail.get();
    // A second seller, and the purchasers' contact addresses for the mailings.
    seller(QStringLiteral("DRUGI"));
    exec(QStringLiteral("UPDATE KONTRAHENCI SET EMAIL2 = 'nabywca@example.pl' WHERE IDENT = 'NABYWCA'"));
    exec(QStringLiteral("UPDATE KONTRAHENCI SET EMAIL2 = 'inny@example.pl' WHERE IDENT = 'INNY'"));
  }
  void TearDown() override {
    model.mailService = nullptr;
    reports.reset();
    ArchivePageFixture::TearDown();
  }

  // The PDF files written so far, by name.
  QStringList pdfs() const { return QDir(pdfFolder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

  // Shows the sub-page with the rows of the keys selected, the first one current.
  void showSelected(int subTab, const QStringList& keys) {
    showSubTab(subTab);
    const QString column = QLatin1String(archive::subTab(subTab)->numberColumn);
    if (keys.isEmpty())
      gridOf(archive->gridOf(subTab))->clearSelection();
    else
      selectNumbers(archive->gridOf(subTab), keys, keys.front(), column);
    shown.clear();
    issueTab.calls.clear();
    archiveDialogs.opened.clear();
  }

  // Closes the next previews, noting the document number each one showed (the printout's
  // variable of that name).
  std::unique_ptr<ModalAnswerer<platform::ReportPreview>> previews(const char* numberVariable, int times = 1) {
    return std::make_unique<ModalAnswerer<platform::ReportPreview>>(
        [this, numberVariable](platform::ReportPreview* window) {
          platform::Report* report = reports->currentReport();
          QString number = report ? report->variable(QLatin1String(numberVariable)).toString() : QString();
          previewedNumbers << number.remove(QLatin1Char('\'')).trimmed();
          window->reject();
        },
        times);
  }

  QTemporaryDir pdfFolder;
  std::unique_ptr<TFormReports> reports;
  std::unique_ptr<RecordingMailService> mail;
  QStringList previewedNumbers;
};
