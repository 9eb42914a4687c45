#include "records/ledger/LedgerRecord.h"

#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/numbering/NumberClaim.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QDateTime>
#include <QStringList>

namespace {

// The data module's KSIEGA table and ledger list.
constexpr DatasetKind kKsiega = DatasetKind::Ksiega;
// The ledger entries' family of the numbering.
constexpr int kLedgerEntryKind = 19;

// The union of the hand-made entries with the seller's sales, purchase, final advance and
// correcting documents, as the ledger list shows them. The documents' rows carry an empty
// entry number; their corrections take the other columns from the corrected document. Each
// row names its counterparty (KONTRAHENT) as the printout does: the company, or the person's
// name, of the purchaser version the row was made with (its snapshot, else the current one).
const QString& ledgerList() {
  static const QString sql =
      QStringLiteral(
          "SELECT L.NR_KSIEGA, L.ID_SPRZEDAWCY, L.ID_KONTRAHENTA, L.NR_DOKUMENTU, L.KWOTA, L.DATA_WYST, L.ZDARZENIE, "
          "L.KOL, L.ID_SPRZEDAWCY2, L.ID_KONTRAHENTA2, %1 AS KONTRAHENT FROM ("
          "SELECT NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_DOKUMENTU, KWOTA, DATA_WYST, ZDARZENIE, KOL, "
          "ID_SPRZEDAWCY2, ID_KONTRAHENTA2 FROM KSIEGA "
          "UNION SELECT CAST('' AS VARCHAR(25)), ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_LUMENO, NETTO, DATA_WYST, ZDARZENIE, "
          "KOL, ID_SPRZEDAWCY2, ID_KONTRAHENTA2 FROM LUMENO "
          "UNION SELECT CAST('' AS VARCHAR(25)), ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_LUMENO, NETTO, DATA_WYST, ZDARZENIE, "
          "KOL, ID_SPRZEDAWCY2, ID_KONTRAHENTA2 FROM ZAKUPOWE "
          "UNION SELECT CAST('' AS VARCHAR(25)), ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_F_ZAL, NETTO, DATA_WYST, ZDARZENIE, KOL, "
          "ID_SPRZEDAWCY2, ID_KONTRAHENTA2 FROM LUMENO_ZAL WHERE KONCOWA = 1 "
          "UNION SELECT CAST('' AS VARCHAR(25)), a.ID_SPRZEDAWCY, a.ID_KONTRAHENTA, k.NR_F_KORYG, k.NETTO, k.DATA_WYST, "
          "a.ZDARZENIE, a.KOL, a.ID_SPRZEDAWCY2, a.ID_KONTRAHENTA2 FROM LUMENO_KORYG k JOIN LUMENO_ZAL a ON a.NR_F_ZAL = "
          "k.NR_LUMENO "
          "UNION SELECT CAST('' AS VARCHAR(25)), l.ID_SPRZEDAWCY, l.ID_KONTRAHENTA, k.NR_F_KORYG, k.NETTO, k.DATA_WYST, "
          "l.ZDARZENIE, l.KOL, l.ID_SPRZEDAWCY2, l.ID_KONTRAHENTA2 FROM LUMENO_KORYG k JOIN LUMENO l ON l.NR_LUMENO = "
          "k.NR_LUMENO "
          "UNION SELECT CAST('' AS VARCHAR(25)), z.ID_SPRZEDAWCY, z.ID_KONTRAHENTA, k.NR_F_KORYG, k.NETTO, k.DATA_WYST, "
          "z.ZDARZENIE, z.KOL, z.ID_SPRZEDAWCY2, z.ID_KONTRAHENTA2 FROM LUMENO_KORYG_RR k JOIN ZAKUPOWE z ON z.NR_LUMENO = "
          "k.NR_LUMENO"
          ") L LEFT JOIN KONTRAHENCI K ON K.IDENT = CASE WHEN L.ID_KONTRAHENTA2 <> '' THEN L.ID_KONTRAHENTA2 "
          "ELSE L.ID_KONTRAHENTA END "
          "WHERE L.DATA_WYST >= ? AND L.DATA_WYST <= ? AND L.ID_SPRZEDAWCY = ? "
          "ORDER BY L.DATA_WYST, CHAR_LENGTH(TRIM(L.NR_KSIEGA)), TRIM(L.NR_KSIEGA), CHAR_LENGTH(TRIM(L.NR_DOKUMENTU)), "
          "TRIM(L.NR_DOKUMENTU)")
          .arg(Purchaser::displayNameSql(QStringLiteral("K")));
  return sql;
}

// What the ledger list offers: the data module's columns of KSIEGA and the counterparty.
const QStringList kLedgerColumns = {
    QStringLiteral("NR_KSIEGA"), QStringLiteral("ID_SPRZEDAWCY"), QStringLiteral("ID_KONTRAHENTA"),
    QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KWOTA"), QStringLiteral("DATA_WYST"), QStringLiteral("ZDARZENIE"),
    QStringLiteral("KOL"), QStringLiteral("KONTRAHENT")};

}  // namespace

LedgerRecord::LedgerRecord() : issueDate_(currentDate()) {}

LedgerRecord::LedgerRecord(const QString& vendorIdent, const QString& purchaserIdent, const QString& number,
                           const QString& documentNumber, const QString& economicEvent, const QString& column,
                           double amount, const QDate& issueDate)
    : vendorIdent_(vendorIdent),
      purchaserIdent_(purchaserIdent),
      number_(number),
      documentNumber_(documentNumber),
      economicEvent_(economicEvent),
      column_(column),
      amount_(amount),
      issueDate_(issueDate) {}

bool LedgerRecord::exists(const QString& number) {
  return DataAccessI::locateInTable(kKsiega, QStringLiteral("NR_KSIEGA"), number, 0);
}

bool LedgerRecord::locate(const QString& number) {
  return DataAccessI::locateInQuery(kKsiega, QStringLiteral("NR_KSIEGA"), number, 0);
}

void LedgerRecord::filter(const QDate& first, const QDate& last, const QString& vendorIdent) {
  // The rows made from documents have no entry number: their document numbers tell them
  // apart, so that a selection holds each of them.
  if (platform::Dataset* list = recordQuery(kKsiega)) {
    list->setKeyFields({QStringLiteral("NR_KSIEGA"), QStringLiteral("NR_DOKUMENTU")});
    list->setExposedColumns(kLedgerColumns);
  }
  DataAccessI::openQuery(kKsiega, ledgerList(), {first, last, vendorIdent});
}

bool LedgerRecord::save(Numeration& ledgerNumeration, const NumberProposal& proposal) {
  // An empty seller or purchaser is missing too, and is told as such.
  const auto missing = [](const QString& ident, bool exists) {
    if (exists) return false;
    if (ident.isEmpty()) showMessageById(117);
    return true;
  };
  if (missing(vendorIdent_, Vendor::exists(vendorIdent_, true)) ||
      missing(purchaserIdent_, Purchaser::exists(purchaserIdent_, true)))
    return false;
  NewDocumentNumber request;
  request.numerationId = ledgerNumeration.getName();
  request.types.kind = kLedgerEntryKind;
  // The ledger's proposal is made for the date the page gives it, not the entry's own.
  request.date = proposal.date.isValid() ? proposal.date : issueDate_;
  request.purchaserIdent = purchaserIdent_;
  request.vendorIdent = vendorIdent_;
  request.number = number_;
  // A new entry takes its number from the ledger's counter, whatever its date.
  request.countedAnyDate = true;
  request.isStored = [](const QString& number) { return exists(number); };
  request.markProposal(proposal);
  // The proposal another program stored meanwhile is not the user's to replace.
  const bool replace = replacesStoredDocument(request);
  if (replace && !askQuestionById(7)) return false;
  const int counterBefore = ledgerNumeration.counterOf(request.types);
  const QString numberGiven = number_;
  BusinessWork work(recordTable(kKsiega));
  // The entry may have gone while the question was open: it is then saved as a new one.
  const bool edit = replace && exists(number_);
  try {
    // The counter and the row are committed together by the post. A counter that cannot
    // be moved fails the entry: the next one would repeat its number.
    if (!edit) number_ = claimNewDocumentNumber(request, ledgerNumeration, work);
    auto table = DataAccessI::newTable(kKsiega);
    if (!table) throw std::runtime_error("no KSIEGA table");
    if (edit)
      table->edit();
    else
      table->append();
    post(*table);
    work.committedByPost();
  } catch (...) {
    work.undo();
    ledgerNumeration.counterOf(request.types) = counterBefore;
    number_ = numberGiven;
    throw;
  }
  return true;
}

void LedgerRecord::post(DataAccessI& table) {
  table.setString(QStringLiteral("NR_KSIEGA"), number_);
  table.setString(QStringLiteral("ID_SPRZEDAWCY"), vendorIdent_);
  table.setString(QStringLiteral("ID_KONTRAHENTA"), purchaserIdent_);
  table.setString(QStringLiteral("NR_DOKUMENTU"), documentNumber_);
  table.setDouble(QStringLiteral("KWOTA"), amount_);
  table.setDate(QStringLiteral("DATA_WYST"), QDateTime(issueDate_, QTime(0, 0)));
  table.setString(QStringLiteral("ZDARZENIE"), economicEvent_);
  table.setString(QStringLiteral("KOL"), column_);
  table.post();
}

bool LedgerRecord::load(const QString& number) {
  if (!exists(number)) return false;
  auto table = DataAccessI::newTable(kKsiega);
  if (!table) return false;
  number_ = table->getString(QStringLiteral("NR_KSIEGA"));
  vendorIdent_ = table->getString(QStringLiteral("ID_SPRZEDAWCY"));
  purchaserIdent_ = table->getString(QStringLiteral("ID_KONTRAHENTA"));
  documentNumber_ = table->getString(QStringLiteral("NR_DOKUMENTU"));
  amount_ = table->getDouble(QStringLiteral("KWOTA"));
  issueDate_ = table->getDate(QStringLiteral("DATA_WYST")).date();
  economicEvent_ = table->getString(QStringLiteral("ZDARZENIE"));
  column_ = table->getString(QStringLiteral("KOL"));
  return true;
}
