// Prints how long issuing takes on the issue tab:
//   issuing_benchmark [rounds]      (default 10)
// 1. "PDF" of a 200-item invoice (checks, save, PDF file, next number) beside the raw floor:
//    the invoice class's own save and PDF printout of the same items, built directly.
// 2. "E - mail" to the 10 purchasers of a group over the SMTP stand-in (STARTTLS, AUTH
//    LOGIN, on 127.0.0.1), beside the floor: the class's own save and mail of the same
//    document through the mail service, 10 times; and the connections that logged in.
// It works on a copy of the template database in a temporary folder with the embedded
// engine. Nothing here passes or fails.

#include "BenchmarkProgram.h"
#include "IssueBenchmark.h"
#include "SmtpStandIn.h"

#include "core/print/LocalPrinters.h"
#include "core/print/PrintSettings.h"
#include "core/settings/Settings.h"
#include "documents/base/IMainDocument.h"
#include "documents/header/DocumentHeader.h"
#include "documents/invoice/Invoice.h"
#include "documents/reportform/TFormReports.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/issue/IssuePage.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/mail/IMailService.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

// The floors and the tab work on one list of this size, so the ratios compare equal work.
constexpr int kItems = 200;
constexpr int kPurchasers = 10;

// Presses "Wyślij" in the send dialog each time it comes up, the password typed first.
class SendDialogAnswerer : public QObject {
 public:
  // The send dialog is modal and holds up the click that opened it, so the answer can't come from
  // the code after that click. A timer still fires in the dialog's own event loop and presses the
  // button from there.
  SendDialogAnswerer() {
    connect(&timer_, &QTimer::timeout, this, [] {
      // The cast gives null both with no modal window and with one of another class, so other
      // windows are left alone.
      auto* dialog = qobject_cast<TFormMailServiceConfig*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible()) return;
      dialog->findChild<QLineEdit*>(QStringLiteral("edtNadawcaPassword"))->setText(QString::fromUtf8(SmtpStandIn::kPassword));
      dialog->findChild<QAbstractButton*>(QStringLiteral("sbtnMail"))->click();
    });
    // A dialog may wait up to about 5 ms for the next tick, and that wait counts in the tab's mail
    // figure.
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A value already set by the caller wins over the built-in folder.
  if (qEnvironmentVariableIsEmpty("TOCARRA_SOURCE_DIR")) qputenv("TOCARRA_SOURCE_DIR", TOCARRA_BENCHMARK_SOURCE_DIR);
  QApplication app(argc, argv);
  // Text that is not a number gives 0 from toInt() and so runs one round, as do 0 and negative
  // counts.
  const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;

  BenchmarkProgram program;
  TFormDatabase module;
  if (!program.connect(module)) {
    std::fprintf(stderr, "issuing_benchmark: the database cannot be opened\n");
    return 1;
  }
  addBenchmarkParties(module);
  TestCertificates certificates;
  if (!certificates.ok()) {
    std::fprintf(stderr, "issuing_benchmark: openssl could not make the test certificates\n");
    return 1;
  }
  platform::setTrustedCaFile(certificates.caFile());
  platform::setNetworkConnectionOverride(true);
  SmtpStandIn server(certificates, QStringLiteral("starttls"), 0, 0, false, {QStringLiteral("--no-summary")});
  if (!server.ready()) {
    std::fprintf(stderr, "issuing_benchmark: the SMTP stand-in did not start: %s\n", qPrintable(server.errors()));
    return 1;
  }
  module.MainDatabase.execute(QStringLiteral("UPDATE SPRZEDAWCY SET EMAIL = ?, MNADAWCA = 'Serwis', SERWER = '127.0.0.1', "
                                             "PORT = ?, MTEMAT1 = 'Faktura <NR>', MTRESC1 = 'Do zapłaty <POZOSTALO>'"),
                              {QString::fromUtf8(SmtpStandIn::kUser), server.port()});
  module.MainDatabase.execute(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('STALI')"));
  for (int i = 0; i < kPurchasers; ++i) {
    const QString ident = QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0'));
    module.MainDatabase.execute(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, EMAIL2, WIDOCZNY, USUNIETY) "
                                               "VALUES (?, ?, ?, 1, 0)"),
                                {ident, QStringLiteral("Klient %1").arg(i), ident.toLower() + QStringLiteral("@klient.pl")});
    module.MainDatabase.execute(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_GRUPY, ID_KONTRAHENTA) VALUES ('STALI', ?)"),
                                {ident});
  }
  DataAccessI::commitDatabase(0);

  // One fixed printer name keeps the run independent of the printers installed on the machine.
  LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro")}; });
  // The window receives plain pointers to the settings, print settings and mail service. They are
  // declared before it and so are destroyed after it; keep that order.
  ReleasePtr<ISettings> settings = newSettings(program.configuration->getSettingsFile());
  LumenoPrintSettings print;
  TFormReports reports;
  reports.init(&print, program.configuration.get());
  ReleasePtr<IMailService> mail = newMailService(&getLogging(), false);
  TFormMain window;
  window.init(program.configuration.get(), nullptr, settings.get(), &getLogging(), mail.get(), program.ini.get(),
              nullptr, &print, nullptr);
  window.initializeProgram();
  const QString pdfFolder = program.configuration->getDataFolder() + QStringLiteral("pdf/");
  QDir().mkpath(pdfFolder);
  print.setAutoPdf(true);
  print.setPdfFolder(pdfFolder);

  MainWindowModel& model = window.model();
  auto* page = window.findChild<IssuePage*>();
  auto* sellers = window.findChild<QComboBox*>(QStringLiteral("cbbWystawSprzedawca"));
  auto* purchasers = window.findChild<QComboBox*>(QStringLiteral("cbbWystawNabywca"));
  auto* number = window.findChild<QLineEdit*>(QStringLiteral("edtWystawNumerDokumentu"));
  window.findChild<QCheckBox*>(QStringLiteral("checkCzysc"))->setChecked(false);
  // "Nowy" brings in the default seller when the seller box is empty, so the default is set before
  // the click.
  Vendor::setDefaultIdent(QStringLiteral("S"));
  page->btnNowaClick();
  // Setting the text from code does not emit activated, the signal of a user's choice, so the
  // page's handler is called directly afterwards.
  sellers->setCurrentText(QStringLiteral("S"));
  page->changeWystawSprzedawca(false);
  page->setWystawNabywca(QStringLiteral("K"));
  // The scheme is loaded before the number is refreshed from it.
  model.currentNumeration->load(QStringLiteral("N"));
  page->refreshWystawNumber(false);
  IDocumentItems& items = *model.wystawItems;
  // The list is filled only here and serves all the rounds below, those of the floors included, so
  // no step in between may empty it.
  fillIssueItems(items, kItems);
  page->btnPotwierdzPozClick();
  std::printf("issue tab with %d working items, %d rounds\n", items.getCount(), rounds);

  // The class alone: the same parts, a number of its own each round.
  int round = 0;
  const qint64 floor = timedRounds(rounds, nullptr, [&](int) {
    // The counter runs on into the mail floor, so with 10 rounds this one numbers B1 to B10 and
    // the mail floor starts at M11-0.
    ++round;
    // Each invoice gets a new header, declared before it so that the header outlives the invoice
    // holding its pointer.
    auto header = SmartRef<DocumentHeader>::adopt(new DocumentHeader());
    Invoice invoice(&print, QStringLiteral("B%1/03/2017").arg(round), &items, model.currentVendor.get(),
                    model.currentPurchaser.get(), model.currentSignature.get(), header.get(), nullptr);
    invoice.save(false);
    invoice.prepare(OutputMode::Pdf);
  });
  printFigure("floor: the invoice class saves and writes its PDF", rounds, floor);
  // Moving to the next number is part of the timed click, and it lets the following round save
  // under a number of its own.
  printRatio("\"PDF\" on the tab (checks, save, PDF, next number)", rounds,
             timedRounds(rounds, nullptr, [&](int) { page->sbtnDrukujPDFClick(); }), floor);
  std::printf("%-58s %8s   last number %s\n", "", "", qPrintable(number->text()));

  // Mail: ten documents saved and sent over one connection.
  SendDialogAnswerer answerer;
  // Each mail round sends ten documents, so a fifth of the rounds is run: 10 gives 2, and 3 gives
  // 1 instead of 0, which would also break the average at the end.
  const int mailRounds = std::max(1, rounds / 5);
  const qint64 mailFloor = timedRounds(mailRounds, nullptr, [&](int) {
    ++round;
    // Connecting once outside the loop spreads the cost of TLS and login over the ten mails.
    mail->connect(QString::fromUtf8(SmtpStandIn::kUser), QString::fromUtf8(SmtpStandIn::kPassword),
                  QStringLiteral("127.0.0.1"), server.port());
    mail->setMessage(QStringLiteral("Serwis"), QString(), QStringLiteral("Faktura <NR>"), QStringLiteral("Do zapłaty"),
                     false, false, true);
    for (int i = 0; i < kPurchasers; ++i) {
      auto header = SmartRef<DocumentHeader>::adopt(new DocumentHeader());
      Invoice invoice(&print, QStringLiteral("M%1-%2/03/2017").arg(round).arg(i), &items, model.currentVendor.get(),
                      model.currentPurchaser.get(), model.currentSignature.get(), header.get(), nullptr);
      invoice.save(false);
      mail->sendDocument(invoice, QStringLiteral("k%1@klient.pl").arg(i), QString(), true);
    }
    mail->disconnect();
  });
  printFigure("floor: the class saves and mails 10 documents", mailRounds, mailFloor);
  // Taken after the floor, so that the floor's own logins stay out of the average.
  const qsizetype loginsBefore = server.authAttempts().size();
  const qint64 tabMail = timedRounds(mailRounds, nullptr, [&](int) {
    auto* groups = window.findChild<QComboBox*>(QStringLiteral("cbbWystawGrupyNabywcow"));
    // The boxes are refilled before the search for "STALI", since findText gives -1 for a missing
    // entry and that would clear the choice.
    page->refreshWystawComboBoxes();
    groups->setCurrentIndex(groups->findText(QStringLiteral("STALI")));
    page->cbbWystawGrupyNabywcowChange();
    // Entry 0 stands for all purchasers of the chosen group, so one click mails to the ten of
    // them.
    purchasers->setCurrentIndex(0);
    page->sbtnMailClick();
  });
  printRatio("\"E - mail\" on the tab to the 10 purchasers of a group", mailRounds, tabMail, mailFloor);
  // The cast keeps the fraction: 4 logins in 2 mailings print 2.0, and 5 would print 2.5.
  std::printf("%-58s %8s   logins per mailing: %.1f (the dialog's check and one connection)\n", "", "",
              double(server.authAttempts().size() - loginsBefore) / mailRounds);
  window.close();
  return 0;
}
