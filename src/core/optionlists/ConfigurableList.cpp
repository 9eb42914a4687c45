/*
 * Offers fixed lists of texts whose entries the user can switch off, and keeps those choices in
 * one XML file per list. Construction enables every built-in entry and then lets the file switch
 * some off. The fill methods copy the result into widgets or a string list, and saveFromCheckList
 * brings the check marks back and rewrites the file. Entries are matched by their text throughout,
 * so the text serves as both label and key. An object that is already built does not notice a
 * later change to the file.
 */
#include "core/optionlists/ConfigurableList.h"

#include "core/settings/XmlParser.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include <algorithm>

namespace {

// The order here is the order shown to the user. Changing the spelling of an entry in any of these
// lists detaches it from records saved under the old text, so it comes back enabled.
const QStringList kPaymentForms = {
    QStringLiteral("akredytywą"),       QStringLiteral("bacs"),           QStringLiteral("czekiem"),
    QStringLiteral("gotówką"),          QStringLiteral("kartą kredytową"), QStringLiteral("kartą płatniczą"),
    QStringLiteral("kompensata"),       QStringLiteral("PayPal"),          QStringLiteral("PayU"),
    QStringLiteral("przekaz pocztowy"), QStringLiteral("przelewem"),       QStringLiteral("wekslem"),
    QStringLiteral("za pobraniem"),     QStringLiteral("zapłacono gotówką"), QStringLiteral("zapłacono przelewem")};

const QStringList kPaymentTerms = {
    QStringLiteral("Wybierz datę"), QStringLiteral("7 dni"),          QStringLiteral("14 dni"),
    QStringLiteral("21 dni"),       QStringLiteral("30 dni"),         QStringLiteral("45 dni"),
    QStringLiteral("60 dni"),       QStringLiteral("90 dni"),         QStringLiteral("Dzisiaj"),
    QStringLiteral("W dniu dostawy"), QStringLiteral("W dniu wystawienia"), QStringLiteral("Zgodnie z umową")};

const QStringList kVatRates = {QStringLiteral("0"),   QStringLiteral("4,8"),  QStringLiteral("5"),
                               QStringLiteral("5,2"), QStringLiteral("6,5"),  QStringLiteral("7"),
                               QStringLiteral("8"),   QStringLiteral("9"),    QStringLiteral("13,5"),
                               QStringLiteral("19"),  QStringLiteral("20"),   QStringLiteral("23"),
                               QStringLiteral("nd."), QStringLiteral("np."),  QStringLiteral("zw.")};

}  // namespace

AConfigurableList::AConfigurableList(QString folder, QString fileName, const QStringList& builtIn)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {
  // Entries must exist and be enabled before load runs, because load can only switch existing ones
  // off.
  for (const QString& text : builtIn) entries_.emplace_back(text, true);
  load();
}

// Deleting itself requires that the object was made with new, as newConfigurableList does, and
// that nothing touches it afterwards.
void AConfigurableList::release() { delete this; }

void AConfigurableList::load() {
  XmlParser::records records;
  // A file that cannot be loaded, as on a first run, leaves every entry enabled.
  if (!XmlParser::loadFromFile(path(), records)) return;
  for (const auto& record : records) {
    if (record.flag) continue;
    // The comparison is exact, including case. A record whose text is no longer built in is
    // ignored, so old files cannot add entries.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == record.text; });
    if (it != entries_.end()) it->second = false;
  }
}

void AConfigurableList::fillCheckList(QListWidget* box) const {
  box->clear();
  for (const auto& [text, enabled] : entries_) {
    // Passing the box as parent appends the item and gives the box ownership, so there is no
    // separate add or delete.
    auto* item = new QListWidgetItem(text, box);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
  }
}

void AConfigurableList::fillComboBox(QComboBox* combo) const {
  // The text has to be read before clear, which would lose it. Signals are not blocked here, so
  // slots on the combo can run while it is being refilled.
  const QString shown = combo->currentText();
  combo->clear();
  combo->clearEditText();
  for (const auto& [text, enabled] : entries_)
    if (enabled) combo->addItem(text);
  // Gives -1 when the earlier choice has been switched off or was empty.
  const int index = combo->findText(shown, Qt::MatchFixedString);  // whole text, any case
  combo->setCurrentIndex(index);
  // With no match the first enabled entry is taken: if "przelewem" was shown and is now off, the
  // combo moves to "akredytywą" when that is enabled. With every entry off the combo stays empty.
  if (combo->currentText().isEmpty() && combo->count() > 0) combo->setCurrentIndex(0);
}

void AConfigurableList::fillStrings(QStringList& strings) const {
  strings.clear();
  for (const auto& [text, enabled] : entries_)
    if (enabled) strings.append(text);
}

void AConfigurableList::saveFromCheckList(const QListWidget* box) {
  // Creates only the last folder level. The result is ignored because mkdir also returns false
  // when the folder already exists.
  QDir().mkdir(folder_);
  for (int row = 0; row < box->count(); ++row) {
    const QListWidgetItem* item = box->item(row);
    // Matching by text rather than row keeps this correct if the box is sorted differently.
    // Unknown rows are skipped, and an entry without a row keeps its flag.
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == item->text(); });
    if (it != entries_.end()) it->second = item->checkState() == Qt::Checked;
  }
  XmlParser::records records;
  // Enabled entries are written too, although load acts only on those with the flag off. The empty
  // first field is not used by load.
  for (const auto& [text, enabled] : entries_) records.emplace_back(QString(), enabled, text);
  XmlParser::saveToFile(path(), records);  // a failure is logged; the entries keep the new choice
}

ConfigurableListPaymentForm::ConfigurableListPaymentForm(const QString& folder)
    : AConfigurableList(folder, QStringLiteral("PaymentForm.xml"), kPaymentForms) {}

QString ConfigurableListPaymentForm::getTitle() const { return QStringLiteral("Konfiguracja form płatności"); }

ConfigurableListPaymentDate::ConfigurableListPaymentDate(const QString& folder)
    : AConfigurableList(folder, QStringLiteral("PaymentDate.xml"), kPaymentTerms) {}

QString ConfigurableListPaymentDate::getTitle() const { return QStringLiteral("Konfiguracja terminów płatności"); }

ConfigurableListVatRate::ConfigurableListVatRate(const QString& folder)
    : AConfigurableList(folder, QStringLiteral("VatRate.xml"), kVatRates) {}

QString ConfigurableListVatRate::getTitle() const { return QStringLiteral("Konfiguracja stawek VAT"); }

// The kind picks the built-in texts, the title and the file name together, so each list keeps its
// choices apart from the others.
ReleasePtr<IConfigurableList> newConfigurableList(int kind, const QString& folder) {
  switch (kind) {
    case 0: return ReleasePtr<IConfigurableList>(new ConfigurableListPaymentForm(folder));
    case 1: return ReleasePtr<IConfigurableList>(new ConfigurableListPaymentDate(folder));
    case 2: return ReleasePtr<IConfigurableList>(new ConfigurableListVatRate(folder));
    default: return nullptr;
  }
}
