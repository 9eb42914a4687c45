/*
 * Turns the calls of a JPK structure into XML in three stages: writer_ appends to pending_,
 * pending_ goes to the temporary file in large pieces, and saveToFile copies that file to its
 * final path. The first startElement opens the file and the root through ensureRoot; from then on
 * openPrefixes_ tracks the elements open below the root, and its becoming empty marks the end of a
 * row. pending_ is emptied between rows by rowWritten and finally by saveToFile, after which
 * closed_ makes further writing raise JpkError. Errors inside writeContent become a logged false;
 * elsewhere they reach the caller.
 */
#include "jpk/document/JpkDocument.h"

#include "core/app/App.h"
#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/convert/Converter.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "jpk/document/JpkFormats.h"
#include "jpk/document/JpkParties.h"
#include "jpk/document/JpkRows.h"
#include "jpk/document/JpkValues.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/ErrorText.h"
#include "platform/text/TextCharacters.h"
#include "records/sellers/Vendor.h"

namespace {

// Rows between two progress reports: often enough for a moving count, rarely enough to
// cost nothing.
constexpr qint64 kProgressStep = 250;
// The XML made and not yet written to the file, in characters, before it is written: the file
// takes large pieces instead of every name and text on its own.
constexpr qsizetype kPendingLength = 1 << 16;

}  // namespace

QString JpkDocument::xsiNamespace() { return QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"); }

QString JpkDocument::etdNamespace() {
  return QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/");
}

JpkDocument::JpkDocument(ILogging& log, JpkHeader header, QString targetNamespace)
    : log_(log), header_(std::move(header)), targetNamespace_(std::move(targetNamespace)), writer_(&pending_) {
  writer_.setAutoFormatting(true);
  writer_.setAutoFormattingIndent(2);
}

// QTemporaryFile removes its file when it is destroyed, so the temporary copy goes with the
// document, saved or not.
JpkDocument::~JpkDocument() = default;

void JpkDocument::ensureOpen() const {
  if (closed_) throw JpkError(QStringLiteral("Plik JPK został już zapisany"));
}

// The root is begun with the first element, into a temporary file that only this user
// may read (QTemporaryFile makes it with mode 0600), in the program's temporary folder. The
// writer makes the text and the document writes it to the file in UTF-8; the prefixes are
// the root's, so every name is written with its prefix as it stands.
void JpkDocument::ensureRoot() {
  ensureOpen();
  if (rootStarted_) return;
  if (const IConfiguration* configuration = getConfiguration())
    file_.setFileTemplate(configuration->getTempFolder() + QStringLiteral("JPK-XXXXXX.xml"));
  if (!file_.open()) throw JpkError(QStringLiteral("Nie można utworzyć pliku tymczasowego: ") + file_.errorString());
  // The declaration goes straight to the file while pending_ is still unwritten, so it lands ahead
  // of the root tag, which the writer leaves in pending_.
  writeToFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  writer_.writeStartElement(QStringLiteral("tns:JPK"));
  writer_.writeAttribute(QStringLiteral("xmlns:xsi"), xsiNamespace());
  writer_.writeAttribute(QStringLiteral("xmlns:etd"), etdNamespace());
  writer_.writeAttribute(QStringLiteral("xmlns:tns"), targetNamespace_);
  rootStarted_ = true;
}

void JpkDocument::writeToFile(const QByteArray& bytes) {
  if (file_.write(bytes) != bytes.size())
    throw JpkError(QStringLiteral("Błąd zapisu pliku tymczasowego: ") + file_.errorString());
}

// With atLeast 0 the size test never holds and whatever is left goes out. Clearing keeps the same
// string object, which writer_ goes on appending to.
void JpkDocument::writePending(qsizetype atLeast) {
  if (pending_.size() < atLeast) return;
  writeToFile(pending_.toUtf8());
  pending_.clear();
}

void JpkDocument::startElement(const QString& name) {
  ensureRoot();
  const qsizetype colon = name.indexOf(QLatin1Char(':'));
  QString prefix;
  if (colon >= 0) {
    prefix = name.left(colon);
    if (prefix != QLatin1String("tns") && prefix != QLatin1String("etd") && prefix != QLatin1String("xsi"))
      throw JpkError(QStringLiteral("Nieznany prefiks ") + prefix);
  } else {
    // With no element open below the root the parent is the root, hence tns. A bare "Nazwa" inside
    // "etd:Adres" is written as "etd:Nazwa".
    prefix = openPrefixes_.isEmpty() ? QStringLiteral("tns") : openPrefixes_.last();
  }
  writer_.writeStartElement(colon >= 0 ? name : prefix + QLatin1Char(':') + name);
  openPrefixes_ << prefix;
}

// Only valid between startElement and the element's first text or child, because the writer puts
// attributes into the start tag still open.
void JpkDocument::addAttribute(const QString& name, const QString& value) {
  ensureOpen();
  writer_.writeAttribute(name, carriable(name, value));
}

void JpkDocument::endElement() {
  ensureOpen();
  // The root has no entry here, so a surplus call raises instead of closing the root early.
  if (openPrefixes_.isEmpty()) throw JpkError(QStringLiteral("Brak otwartego elementu"));
  writer_.writeEndElement();
  openPrefixes_.removeLast();
  // A row (or the subject) is whole: what its texts lost is told with its document.
  if (openPrefixes_.isEmpty()) logRemovedCharacters();
}

void JpkDocument::addChild(const QString& name, const QString& text) {
  startElement(name);
  // The elements that carry the number of the row's document name it in the log.
  static const QStringList numberElements = {QStringLiteral("DowodSprzedazy"), QStringLiteral("DowodZakupu"),
                                             QStringLiteral("tns:P_2A"), QStringLiteral("tns:P_2B")};
  // Names are compared as passed, prefix included. The raw number is kept until the row closes, so
  // texts cleaned before it are logged under it too.
  if (numberElements.contains(name)) rowDocument_ = text;
  writer_.writeCharacters(carriable(name, text));
  endElement();
}

QString JpkDocument::carriable(const QString& name, const QString& text) {
  QString removed;
  const QString kept = platform::xmlCarriable(text, &removed);
  if (!removed.isEmpty())
    removedCharacters_ << QStringLiteral("%1: %2").arg(name, platform::describeCharacters(removed));
  return kept;
}

// Both fields are cleared even when nothing was lost, or the next row would be logged under this
// one's number. An entry without a number is told as the seller's data.
void JpkDocument::logRemovedCharacters() {
  if (!removedCharacters_.isEmpty())
    log_.error(QStringLiteral("CommonCode\\jpk\\JpkDocument JpkDocument::addChild ") +
               (rowDocument_.isEmpty() ? QStringLiteral("dane sprzedawcy") : QStringLiteral("dokument ") + rowDocument_) +
               QStringLiteral(": pominięto znaki, których plik XML nie może zawierać (") +
               removedCharacters_.join(QStringLiteral("; ")) + QLatin1Char(')'));
  removedCharacters_.clear();
  rowDocument_.clear();
}

void JpkDocument::addOptionalChild(const QString& name, const QString& text) {
  if (text.isEmpty() || text == QLatin1String("0.00")) return;
  addChild(name, text);
}

void JpkDocument::addOptionalPair(const QString& netName, const QString& net, const QString& taxName,
                                  const QString& tax) {
  // A net of "100.00" with a tax of "0.00" writes both, the zero included.
  const auto nothing = [](const QString& text) { return text.isEmpty() || text == QLatin1String("0.00"); };
  if (nothing(net) && nothing(tax)) return;
  addChild(netName, net);
  addChild(taxName, tax);
}

void JpkDocument::writeHeader(const QString& officeCode) {
  startElement(QStringLiteral("tns:Naglowek"));
  startElement(QStringLiteral("tns:KodFormularza"));
  addAttribute(QStringLiteral("kodSystemowy"), header_.getSystemCode());
  addAttribute(QStringLiteral("wersjaSchemy"), header_.getSchemaVersion());
  writer_.writeCharacters(carriable(QStringLiteral("tns:KodFormularza"), header_.getFormCode()));
  endElement();
  addChild(QStringLiteral("tns:WariantFormularza"), header_.getFormVariant());
  addChild(QStringLiteral("tns:CelZlozenia"), QStringLiteral("1"));
  addChild(QStringLiteral("tns:DataWytworzeniaJPK"), jpk::stamp(currentUtcDateTime()));
  addChild(QStringLiteral("tns:DataOd"), jpk::date(header_.getDateFrom()));
  addChild(QStringLiteral("tns:DataDo"), jpk::date(header_.getDateTo()));
  addChild(QStringLiteral("tns:DomyslnyKodWaluty"), header_.getCurrency());
  addChild(QStringLiteral("tns:KodUrzedu"), officeCode);
  endElement();
}

bool JpkDocument::writeSubject(const Vendor& vendor) {
  // A file the tax office would refuse is not made: the subject needs the whole Polish
  // address of the schemas and a valid NIP; the message names what is missing.
  const jpk::SubjectGaps gaps = jpk::subjectGaps(vendor);
  // Tested before the first startElement, so a refusal leaves no half-written subject.
  if (!vendor.isComplete() || !gaps.empty()) {
    const Message incomplete = getMessage(78);
    showMessageBox(incomplete.type, incomplete.text + QLatin1Char('\n') + gaps.describe());
    return false;
  }
  const QString nip = normalizeNip(vendor.getNip());
  const Address& address = vendor.getAddress();
  // Only the address names follow the form: under JPK_VAT they are in tns, otherwise in etd. NIP,
  // full name and REGON are etd in both.
  const QString prefix =
      header_.getFormCode() == QLatin1String("JPK_VAT") ? QStringLiteral("tns:") : QStringLiteral("etd:");
  startElement(QStringLiteral("tns:Podmiot1"));
  startElement(QStringLiteral("tns:IdentyfikatorPodmiotu"));
  addChild(QStringLiteral("etd:NIP"), nip);
  addChild(QStringLiteral("etd:PelnaNazwa"), truncateText(vendor.getCompany(), 240));
  addOptionalChild(QStringLiteral("etd:REGON"), jpk::regonDigits(vendor.getRegon()));
  endElement();
  startElement(QStringLiteral("tns:AdresPodmiotu"));
  addChild(prefix + QStringLiteral("KodKraju"), address.getCountryCode().toUpper());
  addOptionalChild(prefix + QStringLiteral("Wojewodztwo"), jpk::tokenText(address.getProvince()));
  addOptionalChild(prefix + QStringLiteral("Powiat"), jpk::tokenText(address.getDistrict()));
  addOptionalChild(prefix + QStringLiteral("Gmina"), jpk::tokenText(address.getCommune()));
  addOptionalChild(prefix + QStringLiteral("Ulica"), jpk::tokenText(address.getStreet()));
  addOptionalChild(prefix + QStringLiteral("NrDomu"), jpk::tokenText(address.getHouseNumber()));
  addOptionalChild(prefix + QStringLiteral("NrLokalu"), jpk::tokenText(address.getFlatNumber()));
  addChild(prefix + QStringLiteral("Miejscowosc"), jpk::tokenText(address.getPlace(false)));
  addOptionalChild(prefix + QStringLiteral("KodPocztowy"), jpk::tokenText(address.getPostalCode()));
  addOptionalChild(prefix + QStringLiteral("Poczta"), jpk::tokenText(address.getPlace(false)));
  endElement();
  endElement();
  return true;
}

void JpkDocument::saveToFile(const QString& fileName) {
  // Also gives a document without elements its root, and raises when the document was already
  // saved.
  ensureRoot();
  while (!openPrefixes_.isEmpty()) endElement();
  writer_.writeEndDocument();
  // Set after the loop, since endElement refuses a closed document, and before the writes, so a
  // save that fails cannot be repeated on the same document.
  closed_ = true;
  writePending(0);
  // The copy reads the file by its name, so buffered bytes must reach it first.
  if (!file_.flush()) throw JpkError(QStringLiteral("Błąd zapisu pliku tymczasowego: ") + file_.errorString());
  QString error;
  if (!platform::copyFileAtomically(file_.fileName(), fileName, platform::FileAccess::Keep, &error))
    throw JpkError(QStringLiteral("Nie można zapisać pliku ") + fileName + QStringLiteral(": ") + error);
}

void JpkDocument::beginRows(qint64 total) {
  rowsTotal_ = total;
  rowsWritten_ = 0;
  if (progress_) progress_(0, rowsTotal_);
}

void JpkDocument::rowWritten() {
  writePending(kPendingLength);
  ++rowsWritten_;
  // The total was counted beforehand; the larger number is told so that written never exceeds it:
  // 750 rows of a counted 600 read as 750 of 750.
  if (progress_ && rowsWritten_ % kProgressStep == 0) progress_(rowsWritten_, std::max(rowsTotal_, rowsWritten_));
}

// Tells the final count, which need not fall on a step: 620 rows are reported at 0, 250, 500 and
// 620.
void JpkDocument::endRows() {
  if (progress_) progress_(rowsWritten_, std::max(rowsTotal_, rowsWritten_));
}

bool JpkDocument::writeContent(const QString& source,
                               const std::function<void(JpkSnapshot&, JpkParties&)>& writeRows) {
  // Outlives the snapshot, since missing parties are reported after the try block has ended it.
  JpkParties parties;
  try {
    JpkSnapshot snapshot;
    // Declared last so that it is destroyed first, also when writeRows throws; the other order
    // would leave the query alive past its transaction.
    const JpkParties::Reading reading(parties, snapshot);
    writeRows(snapshot, parties);
    endRows();
  } catch (const JpkNothingToReport& empty) {
    // This handler has to stand before the general one, which would also match: JpkNothingToReport
    // derives from std::runtime_error.
    log_.debug(source + empty.text());
    showMessageBox(MessageType::Information, empty.text());
    return false;
  } catch (const std::exception& e) {
    log_.error(source + platform::errorText(e));
    return false;
  }
  parties.reportMissing(log_, source);
  return true;
}
