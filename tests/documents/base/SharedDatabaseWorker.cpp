// A program that issues and deletes invoices on a business database that another program
// uses at the same time, as the second workstation of a shop does:
//   tocarra_shared_database_worker <server> <database file> <rounds>
// (the server's password in TOCARRA_TEST_FB_PASSWORD). Each round proposes the next invoice
// number of the seller's scheme, as the issue tab does, and saves an invoice of two wares
// under it in warehouse mode; every third round deletes the invoice this program stored
// last, as the archive does (its stock comes back, the counter steps back past it unless
// the other program has numbered on). Its last line
// tells what happened: "saved <n> deleted <n> failed <n> asked <n>", where asked counts the
// questions the program met (each answered No).

#include "TempHome.h"

#include "core/app/Weakmethods.h"
#include "core/config/Editions.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/MessageBox.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "database/DatabaseHooks.h"
#include "database/TFormDatabase.h"
#include "database/schema/UpdateDatabase.h"
#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/header/DocumentHeader.h"
#include "documents/invoice/Invoice.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/parts/Signature.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

void addItem(IDocumentItems& items, const QString& ident, const QString& name, double quantity) {
  IItem* item = items.createItem();
  item->setIdent(ident);
  item->setNazwa(name);
  item->setIlosc(quantity);
  item->setNettoJedn(10);
  item->setVat(QStringLiteral("23"));
  item->setJm(QStringLiteral("szt."));
  static_cast<ADocumentItems&>(items).addItem(item);
}

// Saves an invoice of the round under the number the scheme proposes now; the number it was
// stored under, or nothing.
QString issueInvoice(const LumenoPrintSettings& options, int round) {
  Numeration scheme;
  if (!scheme.load(QStringLiteral("MIES"))) return {};
  DocumentTypes invoice;
  const QDate issued = currentDate();
  const QString proposal =
      scheme.generateNumber(invoice, issued, QStringLiteral("ZGODA"), QStringLiteral("SERWIS"), false);

  auto items = SmartRef<IDocumentItems>::adopt(newDocumentItems());
  addItem(*items, QStringLiteral("W1"), QStringLiteral("Śruba M6"), 1 + round % 3);
  addItem(*items, QStringLiteral("W2"), QStringLiteral("Kabel zasilający"), 2);
  items->recalculate(true);
  items->sumVatRates(false);
  items->setPaid(0);
  items->setRemaining(items->getGross(false));
  auto seller = SmartRef<Vendor>::adopt(new Vendor());
  auto buyer = SmartRef<Purchaser>::adopt(new Purchaser());
  if (!seller->load(QStringLiteral("SERWIS"), false) || !buyer->load(QStringLiteral("ZGODA"), false)) return {};
  auto header = SmartRef<DocumentHeader>::adopt(new DocumentHeader(
      QStringLiteral("Kraków"), QStringLiteral("gotówka"), QStringLiteral("7 dni"), issued, issued.addDays(7), issued,
      QString(), QString(), QString(), QString(), QString()));
  auto remarks = SmartRef<signature>::adopt(new signature());
  Invoice document(&options, proposal, items.get(), seller.get(), buyer.get(), remarks.get(), header.get(), nullptr);
  document.setNumberIsProposal(true, scheme.proposalCounter(invoice, proposal, issued, QStringLiteral("ZGODA")));
  if (!document.save(true)) return {};
  return document.getNumber();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <server> <database file> <rounds>\n", argv[0]);
    return 2;
  }
  const int rounds = QString::fromLocal8Bit(argv[3]).toInt();

  TempHome home;
  auto configuration = newConfiguration(2, QStringLiteral("2017.2"),
                                        qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"));
  initLogging(configuration->getDataFolder() + QStringLiteral("logs"), 1, 0);
  auto ini = newIniFile(configuration->getIniPath(), getLogging());
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QString::fromLocal8Bit(argv[1]));
  ini->setString(QStringLiteral("Connection"), QStringLiteral("Database"), QString::fromLocal8Bit(argv[2]));
  ini->setString(QStringLiteral("Connection"), QStringLiteral("AdminPassword"),
                 qEnvironmentVariable("TOCARRA_TEST_FB_PASSWORD"));
  setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(12, 0)));
  int asked = 0;
  setMessageBoxPresenter([&asked](const MessageBoxRequest& request) {
    std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
    if (request.buttons == MessageBoxRequest::Buttons::Ok) return MessageBoxRequest::Answer::Ok;
    ++asked;
    return MessageBoxRequest::Answer::No;
  });
  databaseHooks().startDatabaseServices = nullptr;
  databaseHooks().updateDatabase = updateDatabase;
  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  if (!connectDatabaseFromIni()) {
    std::fprintf(stderr, "the database cannot be opened\n");
    return 2;
  }
  Ware::setWarehouseMode(true);

  LumenoPrintSettings options;
  std::vector<QString> stored;
  int saved = 0, deleted = 0, failed = 0;
  for (int round = 0; round < rounds; ++round) {
    const QString number = issueInvoice(options, round);
    if (number.isEmpty()) {
      ++failed;
    } else {
      ++saved;
      stored.push_back(number);
    }
    if (round % 3 == 2 && !stored.empty()) {
      const DeletionOutcome outcome = deleteArchivedDocuments(archivetab::Basic, {stored.back()});
      stored.pop_back();
      deleted += int(outcome.deleted.size());
      if (outcome.failed || outcome.deleted.size() != 1) ++failed;
    }
  }
  std::printf("saved %d deleted %d failed %d asked %d\n", saved, deleted, failed, asked);
  // What went wrong, for the test's report.
  if (failed > 0 || asked > 0) {
    QFile log(configuration->getDataFolder() + QStringLiteral("logs"));
    if (log.open(QIODevice::ReadOnly)) std::fprintf(stderr, "%s\n", log.readAll().constData());
  }
  return 0;
}
