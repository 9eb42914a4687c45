// The seller as a record: construction, load (with its pictures and accounts), save, post,
// the picture columns and the issuer names.

#include "records/sellers/Vendor.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "database/DataAccess.h"
#include "platform/firebird/Dataset.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/parties/PartyRow.h"
#include "records/sellers/VendorTables.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>

namespace {

// Moves one seller between memory and its database row. Loading finds the row through exists(),
// copies the columns in readCurrentRow(), then adds the pictures and the two bank accounts. Saving
// checks the two required idents and goes on to insert() or update(), and a new row is posted
// through post(), which has write() set the columns. The shared sellers table carries state
// between these steps: its current row decides what is read. readCurrentRow() and write() mirror
// each other, so a new column needs a line in both.
const QString kSource = QStringLiteral("CommonCode\\classDb\\ClassVendor");
constexpr DatasetKind kVendors = DatasetKind::Sprzedawcy;
// A PESEL has eleven digits; the column keeps it as a number, without leading zeros.
constexpr int kPeselDigits = 11;

// The buffer writes straight into the returned array. A null picture gives an empty array, which
// write() later stores as NULL.
QByteArray bitmapBytes(const QImage& picture) {
  if (picture.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes;
}

// The PESEL column's number as the eleven digits of a PESEL (born 2000-2009 starts with 0).
QString peselText(const QString& stored) {
  // The emptiness test matters because all_of is true for an empty text: without it, a seller
  // without a PESEL would get eleven zeros. The number 5210112345 has ten digits and becomes
  // "05210112345"; a text with any other character stays as it is.
  const bool digits = !stored.isEmpty() && std::all_of(stored.begin(), stored.end(), [](QChar c) { return c.isDigit(); });
  return digits && stored.size() < kPeselDigits ? stored.rightJustified(kPeselDigits, QLatin1Char('0')) : stored;
}

// The PESEL text as the column's whole number; NULL for an empty text.
QVariant peselValue(const QString& text) {
  const QString trimmed = trimText(text);
  if (trimmed.isEmpty()) return {};
  bool ok = false;
  // Whole numbers are parsed directly, so no digit passes through a double. The leading zero is
  // lost here, and peselText() puts it back on reading.
  const qint64 whole = trimmed.toLongLong(&ok);
  if (ok) return whole;
  const double number = trimmed.toDouble(&ok);
  // This accepts forms such as "123.0", which gives 123; a fraction is cut off. The bound lies
  // just under the largest qint64 (about 9.22e18), so the cast cannot overflow, and NaN or
  // infinity fails the comparison and ends in the exception.
  if (ok && std::abs(number) < 9.2e18) return qint64(number);
  throw std::invalid_argument(("the PESEL " + trimmed + " is not a number").toStdString());
}

// Empty texts become NULL, so the text columns written through this never receive an empty string.
QVariant textValue(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

}  // namespace

Vendor::Vendor() = default;

// storedIdent is the ident the row has in the database; left empty, it makes save() insert a new
// row. The visible flag is not a parameter and keeps its default, true.
Vendor::Vendor(const QString& ident, const QString& numerationId, const QString& nip, const Address& address,
               const IdentityCard& identityCard, const QString& name, const QString& name2, const QString& name3,
               const QString& name4, const QString& company, const QString& phone, const QString& fax,
               const QString& email, const QString& regon, const QString& www, const QString& pesel,
               const QString& server, int port, const QImage& logo, bool printsLogo, const QImage& signature,
               bool printsSignature, bool printsBackground, const QString& sender, const QString& mailTopic1,
               const QString& mailContent1, const QString& mailTopic2, const QString& mailContent2,
               const QString& mailTopic3, const QString& mailContent3, const QString& mailTopic4,
               const QString& mailContent4, bool usesForeignBankForCurrency, const Bank& mainBank,
               const Bank& foreignBank, bool printsTwoAccounts, const QString& defaultDocumentType,
               const QString& note, const QString& storedIdent)
    : address_(address),
      identityCard_(identityCard),
      ident_(ident),
      numerationId_(numerationId),
      storedIdent_(storedIdent),
      nip_(nip),
      name_(name),
      name2_(name2),
      name3_(name3),
      name4_(name4),
      company_(company),
      phone_(phone),
      fax_(fax),
      email_(email),
      regon_(regon),
      www_(www),
      pesel_(pesel),
      server_(server),
      sender_(sender),
      mailContents_{mailContent1, mailContent2, mailContent3, mailContent4},
      mailTopics_{mailTopic1, mailTopic2, mailTopic3, mailTopic4},
      defaultDocumentType_(defaultDocumentType),
      note_(note),
      logo_(bitmapBytes(logo)),
      signature_(bitmapBytes(signature)),
      port_(port),
      printsLogo_(printsLogo),
      printsSignature_(printsSignature),
      printsBackground_(printsBackground),
      foreignBankForCurrency_(usesForeignBankForCurrency),
      printsTwoAccounts_(printsTwoAccounts) {
  mainBank_.assign(mainBank);
  foreignBank_.assign(foreignBank);
}

// Tests for emptiness only: a NIP made of spaces counts as given. The company is trimmed when it
// is read from the table, so a stored company of spaces counts as missing.
bool Vendor::isComplete() const {
  return !nip_.isEmpty() && !company_.isEmpty() && !address_.getPlace(false).isEmpty();
}

// exists() does more than check: it puts the sellers table on the row that is read here. An
// exception at any later step ends in clear(), so the caller never keeps a half-read seller. The
// stored ident is not set from the row.
int Vendor::load(const QString& ident, bool showMessage) {
  if (!exists(ident, showMessage)) {
    clear();
    return 0;
  }
  try {
    const platform::Dataset* table = recordTable(kVendors);
    if (!table) throw std::runtime_error("no SPRZEDAWCY table");
    readCurrentRow(*table);
    // The accounts move the bank table only; the sellers table stays on the seller.
    const QString mainId = table->asString(QStringLiteral("ID_BANK_POD"));
    const QString foreignId = table->asString(QStringLiteral("ID_BANK_ZAG"));
    logo_ = readPicture(*table, "LOGO");
    signature_ = readPicture(*table, "PODPIS");
    mainBank_.load(mainId, false);
    foreignBank_.load(foreignId, false);
    return 1;
  } catch (const std::exception& e) {
    showMessageById(71);
    logRecordError(kSource, QStringLiteral("Vendor::load"), e);
  }
  clear();
  return 0;
}

// Reads whatever row is current and moves nothing, so the caller must have positioned the table.
// Pictures and accounts are left to load().
void Vendor::readCurrentRow(const platform::Dataset& table) {
  auto text = [&table](const char* column) { return table.asString(QLatin1String(column)); };
  auto flag = [&table](const char* column) { return table.asInteger(QLatin1String(column)) != 0; };
  address_.load(table, true);
  identityCard_.load(table);
  ident_ = text("IDENT");
  numerationId_ = text("ID_NUMERACJI");
  nip_ = text("NIP");
  name_ = text("NAZWISKO");
  name2_ = text("NAZWISKO2");
  name3_ = text("NAZWISKO3");
  name4_ = text("NAZWISKO4");
  company_ = trimText(text("FIRMA"));
  phone_ = text("TELEFON");
  fax_ = text("FAKS");
  email_ = text("EMAIL");
  regon_ = text("REGON");
  www_ = text("WWW");
  pesel_ = peselText(text("PESEL"));
  server_ = text("SERWER");
  port_ = int(table.asInteger(QStringLiteral("PORT")));
  sender_ = text("MNADAWCA");
  // Array index 0 belongs to the columns MTRESC1 and MTEMAT1, index 3 to MTRESC4 and MTEMAT4.
  for (int i = 0; i < 4; ++i) {
    mailContents_[i] = table.asString(QStringLiteral("MTRESC%1").arg(i + 1));
    mailTopics_[i] = table.asString(QStringLiteral("MTEMAT%1").arg(i + 1));
  }
  defaultDocumentType_ = text("DOMYSLNY_DOKUMENT");
  note_ = text("NOTATKA");
  foreignBankForCurrency_ = flag("KONTOW");
  printsTwoAccounts_ = flag("DWA_KONTA");
  visible_ = flag("WIDOCZNY");
  printsLogo_ = flag("D_LOGO");
  printsSignature_ = flag("D_PODPIS");
  printsBackground_ = flag("D_TLO");
}

QByteArray Vendor::readPicture(const platform::Dataset& table, const char* column) {
  try {
    const QByteArray bytes = table.asBytes(QLatin1String(column));
    // Decoding is only a test: the bytes are returned unchanged, in whatever picture format they
    // were stored. An empty column counts as no picture and raises no message.
    if (bytes.isEmpty() || !QImage::fromData(bytes).isNull()) return bytes;
    throw std::runtime_error(std::string("the picture in ") + column + " cannot be decoded");
  } catch (const std::exception& e) {
    // The stored picture stays; the seller goes on without it.
    showMessageById(27);
    logRecordError(kSource, QStringLiteral("Vendor::load"), e);
    // Returning empty here instead of letting the exception out keeps one bad picture from making
    // load() fail as a whole.
    return {};
  }
}

// Assigning a fresh Vendor resets every member, including the visible flag to true, so the two
// pictures are set aside first and put back afterwards.
void Vendor::clear() {
  const QByteArray logo = logo_;
  const QByteArray signature = signature_;
  *this = Vendor();
  logo_ = logo;
  signature_ = signature;
}

// Both checks come before any database work, so a refusal leaves the row untouched. The mode
// counts only for a seller that already has a stored ident; an insert ignores it.
bool Vendor::save(int mode) {
  if (ident_.trimmed().isEmpty()) {
    showMessageById(44);
    return false;
  }
  if (numerationId_.trimmed().isEmpty()) {
    showMessageById(52);
    return false;
  }
  return storedIdent_.isEmpty() ? insert() : update(mode);
}

// The callback posts with the BusinessWork it is handed, not one of its own, so the new row
// belongs to the same unit of work as the rest of the insert.
bool Vendor::insert() {
  return insertPartyRow(vendorReferences(), trimText(ident_), 72,
                        [this](platform::Dataset& table, BusinessWork& work) { return post(table, work); });
}

// For callers that have no unit of work of their own: one is opened on the dataset for this single
// post.
bool Vendor::post(platform::Dataset& dataset) {
  BusinessWork work(&dataset);
  return post(dataset, work);
}

// write() is passed as a callback that fills the row. The ident is trimmed just as write() trims
// it, so both name the same row.
bool Vendor::post(platform::Dataset& dataset, BusinessWork& work) {
  return postPartyRow(vendorReferences(), dataset, work, [this](platform::Dataset& row) { write(row); }, trimText(ident_));
}

// Only sets column values; posting is the caller's task. The ids are trimmed, while names, phone
// and the other texts are stored as given.
void Vendor::write(platform::Dataset& dataset) const {
  auto text = [&dataset](const char* column, const QString& value) {
    dataset.setValue(QLatin1String(column), textValue(value));
  };
  auto flag = [&dataset](const char* column, bool on) { dataset.setValue(QLatin1String(column), on ? 1 : 0); };
  address_.save(dataset, true);
  identityCard_.save(dataset);
  text("IDENT", trimText(ident_));
  text("ID_NUMERACJI", trimText(numerationId_));
  text("NIP", nip_);
  text("FIRMA", company_);
  text("NAZWISKO", name_);
  text("NAZWISKO2", name2_);
  text("NAZWISKO3", name3_);
  text("NAZWISKO4", name4_);
  text("TELEFON", phone_);
  text("FAKS", fax_);
  text("EMAIL", email_);
  text("REGON", regon_);
  text("WWW", www_);
  // This can throw for a PESEL that is not a number, and the columns below it are then not set.
  dataset.setValue(QStringLiteral("PESEL"), peselValue(pesel_));
  dataset.setValue(QStringLiteral("PORT"), port_);
  flag("WIDOCZNY", visible_);
  flag("D_LOGO", printsLogo_);
  flag("D_PODPIS", printsSignature_);
  flag("D_TLO", printsBackground_);
  flag("KONTOW", foreignBankForCurrency_);
  flag("DWA_KONTA", printsTwoAccounts_);
  text("NOTATKA", note_);
  text("DOMYSLNY_DOKUMENT", defaultDocumentType_);
  text("SERWER", server_);
  text("MNADAWCA", sender_);
  for (int i = 0; i < 4; ++i) {
    dataset.setValue(QStringLiteral("MTRESC%1").arg(i + 1), textValue(mailContents_[i]));
    dataset.setValue(QStringLiteral("MTEMAT%1").arg(i + 1), textValue(mailTopics_[i]));
  }
  // Only the ids of the accounts go into the seller's row; the accounts themselves are not saved
  // here.
  text("ID_BANK_POD", trimText(mainBank_.getId()));
  text("ID_BANK_ZAG", trimText(foreignBank_.getId()));
  // An empty array clears the column, so posting a seller without a picture removes a stored one.
  dataset.setValue(QStringLiteral("LOGO"), logo_.isEmpty() ? QVariant() : QVariant(logo_));
  dataset.setValue(QStringLiteral("PODPIS"), signature_.isEmpty() ? QVariant() : QVariant(signature_));
}

void Vendor::clearImageColumn(const QString& ident, const QString& column) {
  // Only the two picture columns; the name never comes from the user.
  if (column != QLatin1String("LOGO") && column != QLatin1String("PODPIS")) return;
  BusinessWork work;
  // A column name cannot be a bound parameter, so it is put into the text after the check above,
  // while the ident is bound. If the update or the commit fails, the table is not reopened.
  if (!work.run(QStringLiteral("UPDATE SPRZEDAWCY SET %1 = NULL WHERE IDENT = ?").arg(column), {ident}) ||
      !work.commit())
    return;
  try {
    if (platform::Dataset* table = recordTable(kVendors)) {
      // The update went past the open table, which is reopened so that it reads the row afresh.
      table->close();
      table->open();
    }
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("Vendor::clearImageColumn"), e);
  }
  // Reopening loses the position, so the table is moved back to the seller.
  exists(ident, false);
}

void Vendor::fillNamesComboBox(QComboBox* combo) const {
  if (!combo) return;
  // Read before the box is emptied, since clearing it would lose the text. Signals stay blocked
  // during the refill, so listeners do not see the steps in between.
  const QString remembered = combo->currentText();
  const QSignalBlocker blocker(combo);
  combo->clear();
  // Empty names are skipped, so an item's index need not match the name's number: with only the
  // second name given, it is item 0.
  for (const QString& name : {name_, name2_, name3_, name4_})
    if (!name.isEmpty()) combo->addItem(name);
  // Otherwise the first name, which may be empty (then no item).
  int index = findComboItem(combo, remembered);
  // When the first name is empty and the remembered text matches nothing, the index stays -1 even
  // if other names are listed. It must then be set explicitly, because Qt makes the first item
  // added to an empty box current.
  if (index < 0 && !name_.isEmpty()) index = 0;
  combo->setCurrentIndex(index);
  if (combo->isEditable() && index < 0) combo->setEditText(QString());
}
