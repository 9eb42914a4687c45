/*
 * Stands between the release window and the release note, both of which work on the caller's item
 * list. The tick of an item is not kept here: it is the item's own released mark, 1 or 0, so the
 * window, the note and this class see the same state. The expected course is to load the items,
 * change marks, output as often as wanted and close once at the end.
 */
#include "dialogs/release/ReleaseModel.h"

#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "core/settings/Settings.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/IItem.h"
#include "documents/release/Wydanie.h"
#include "documents/reportform/TFormReports.h"
#include "records/purchasers/Purchaser.h"

namespace {
const QString kRemarksKey = QStringLiteral("WzNotes");
constexpr int kOriginStoredInvoice = 0;
}  // namespace

ReleaseModel::ReleaseModel(const LumenoPrintSettings* printSettings, const QString& invoiceNumber,
                           const QDate& invoiceDate, IDocumentItems* items, Vendor* seller, Purchaser* purchaser,
                           signature* remarks, ISettings& settings)
    : note_(std::make_unique<wydanie>(printSettings, invoiceNumber, invoiceDate, currentDate(), QString(),
                                      wydanie::kDefaultHeaderText, kOriginStoredInvoice, items, seller, purchaser,
                                      remarks, false, QString())),
      items_(items),
      purchaser_(purchaser),
      settings_(settings) {
  // Loaded in the constructor so that the window, which asks for the header and the prices switch
  // while it is being built, gets the stored values.
  note_->loadSettings();
}

ReleaseModel::~ReleaseModel() = default;

QString ReleaseModel::number() const { return note_->getNumber(); }
QString ReleaseModel::purchaserCompany() const { return purchaser_ ? purchaser_->getCompany() : QString(); }
QString ReleaseModel::headerText() const { return note_->getHeaderText(); }
bool ReleaseModel::printPrices() const { return note_->getPrintPrices(); }
std::pair<bool, QString> ReleaseModel::remarks() const { return settings_.get(kRemarksKey); }

bool ReleaseModel::loadItems(bool showAll) { return note_->loadItems(showAll); }

std::vector<ReleaseItemRow> ReleaseModel::items() const {
  std::vector<ReleaseItemRow> rows;
  // The walk moves the list's own cursor, so do not call this from inside another walk over the
  // same list. The order of the rows is what setRelease() counts by.
  for (IItem* item = items_->first(); item; item = items_->next())
    rows.push_back({item->getLp(), item->getNazwa(), item->getIlosc(), item->getJm(), item->getWydano() == 1});
  return rows;
}

// The index is the zero-based place in the list, not the item's printed position number: index 2
// passes two items and marks the third. An index beyond the end changes nothing.
void ReleaseModel::setRelease(int index, bool release) {
  int position = 0;
  for (IItem* item = items_->first(); item; item = items_->next(), ++position) {
    if (position != index) continue;
    item->edit();
    item->setWydano(release ? 1 : 0);
    item->post();
    return;
  }
}

void ReleaseModel::selectAll(bool release) { note_->selectAllItems(release); }

bool ReleaseModel::output(const ReleaseNoteFields& fields, OutputMode mode) {
  // Amounts and VAT sums are worked out anew and the window's fields handed over before prepare(),
  // which makes the note from them.
  items_->recalculate(true);
  items_->sumVatRates(true);
  note_->setRemarks(fields.remarks);
  note_->setPrintPrices(fields.printPrices);
  note_->setReleaseDate(fields.releaseDate);
  note_->setHeaderText(fields.headerText);
  const bool done = note_->prepare(mode).first;
  // Only a note that came out on paper or into its file releases the items.
  if (done && putsOnPaperOrFile(mode) && !note_->updateRecordsDB()) showMessageById(128);
  // A failure to record the release is shown but does not change the result, which tells only
  // whether the note came out.
  return done;
}

void ReleaseModel::close(bool remarksOn, const QString& remarksText) {
  // The text is stored even when the switch is off, so it is there again when the user turns
  // remarks back on.
  settings_.set(kRemarksKey, remarksOn, remarksText);
  note_->saveSettings();
}
