/*
 * Imports an order file into the issue tab: choose a file, read and check it, ask about texts the
 * database would change, then fill a new document. Until that question is answered nothing on the
 * tab is touched, so a bad file or a refusal leaves it as it was. Parties are looked up by the
 * digits of their NIP. Items go in one by one and confirmItems comes last, because
 * appendWorkingItem keeps the recalculation off while it fills a row.
 */
#include "online/orderimport/OrderImport.h"

#include "core/convert/Converter.h"
#include "core/forms/StorableInputs.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "database/TFormDatabase.h"
#include "online/orderimport/IOrderImportTarget.h"
#include "online/orderimport/OrderFile.h"
#include "platform/firebird/Dataset.h"
#include "platform/util/ScopeExit.h"
#include "records/common/RecordSupport.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QToolButton>

namespace {

const QString kSection = QStringLiteral("e-zelkor");
const QString kSource = QStringLiteral("LumenoCode\\moduly\\zelkor");

// Makes "PL 123-456-78-90" and "1234567890" compare equal.
QString digitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c.isDigit()) digits += c;
  return digits;
}

// The table comes from the two fixed names below, never from the file.
QString identByNip(const char* table, const QString& nip) {
  const QString wanted = digitsOf(nip);
  // Without digits there is nothing to look for, and going on would match a record whose NIP also
  // has none.
  if (wanted.isEmpty()) return QString();
  QString ident;
  // The stored NIP is reduced to digits as well, so the comparison is done here, row by row, and
  // not in the SQL. With several matches the first row that arrives wins; the query sets no order.
  forEachRow(QStringLiteral("SELECT IDENT, NIP FROM %1 WHERE WIDOCZNY = 1 AND (USUNIETY = 0 OR USUNIETY IS NULL) "
                            "AND NIP IS NOT NULL")
                 .arg(QLatin1String(table)),
             {}, [&](platform::Dataset& row) {
               if (ident.isEmpty() && digitsOf(row.asString(QStringLiteral("NIP"))) == wanted)
                 ident = row.asString(QStringLiteral("IDENT"));
             });
  return ident;
}

}  // namespace

QString sellerIdentByNip(const QString& nip) { return identByNip("SPRZEDAWCY", nip); }
QString purchaserIdentByNip(const QString& nip) { return identByNip("KONTRAHENCI", nip); }

QAbstractButton* createZelkorButton(QWidget* mainWindow, IIniFile& ini, std::function<void()> onClick) {
  // Off unless the INI file switches it on; the caller then gets null. Otherwise the main window,
  // as parent, owns the button.
  if (!mainWindow || !ini.getBool(kSection, QStringLiteral("zelkor"), false)) return nullptr;
  auto* button = new QToolButton(mainWindow);
  button->setObjectName(QStringLiteral("zelkor"));
  button->setText(QStringLiteral("e-zelkor"));
  button->setToolTip(QStringLiteral("Import zamówienia z pliku tekstowego"));
  button->setGeometry(0, 0, 96, 47);
  // Calling an empty std::function throws, hence the test inside.
  QObject::connect(button, &QToolButton::clicked, button, [onClick = std::move(onClick)] {
    if (onClick) onClick();
  });
  // A child added to a window already on screen stays hidden until it is shown.
  button->show();
  return button;
}

void zelkorOnClick(QWidget* owner, IIniFile& ini, IOrderImportTarget& target) {
  QFileDialog dialog(owner, QStringLiteral("Import zamówienia"), ini.getString(kSection, QStringLiteral("sciezka"), QString()));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("Plik tekstowy (*.txt)"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  importOrderFile(dialog.selectedFiles().constFirst(), ini, target);
}

bool importOrderFile(const QString& path, IIniFile& ini, IOrderImportTarget& target) {
  QFile source(path);
  if (!source.open(QIODevice::ReadOnly)) {
    getLogging().error(kSource + QStringLiteral(" zelkorOnClick ") + source.errorString());
    showMessageBox(MessageType::Warning, OrderFileError{0, source.errorString()}.text());
    return false;
  }
  // A file too large to be an order is not read at all.
  std::variant<OrderFile, OrderFileError> read = OrderFile{};
  if (std::optional<OrderFileError> tooLarge = orderFileSizeError(source.size()))
    read = *tooLarge;
  else
    read = readOrderFile(source.readAll());
  if (const OrderFileError* error = std::get_if<OrderFileError>(&read)) {
    getLogging().error(kSource + QStringLiteral(" zelkorOnClick ") + error->text());
    showMessageBox(MessageType::Warning, error->text());
    return false;
  }
  OrderFile& order = std::get<OrderFile>(read);
  // Texts the database would not keep as written are shown first; refused, nothing changes.
  if (!forms::acceptStoredForms(unstorableOrderTexts(order))) return false;
  takeStoredForms(order);
  try {
    target.newDocument();
    target.setNetPrices();
    // An empty NIP leaves what newDocument set. An unknown one is reported, and the import goes on
    // without that party; the purchaser is treated the same way.
    if (!order.sellerNip.isEmpty()) {
      const QString ident = sellerIdentByNip(order.sellerNip);
      if (ident.isEmpty()) showMessageById(117);
      else target.selectSeller(ident);
    }
    if (!order.purchaserNip.isEmpty()) {
      const QString ident = purchaserIdentByNip(order.purchaserNip);
      if (ident.isEmpty()) showMessageById(117);
      else target.selectPurchaser(ident);
    }
    if (!order.orderNumber.isEmpty()) target.setOrderNumber(order.orderNumber);
    for (const OrderLine& line : order.items) target.appendItem(line);
  } catch (const std::exception& e) {
    // The items written so far stay on the tab for the user to see; the rest is told.
    getLogging().error(kSource + QStringLiteral(" zelkorOnClick ") + QString::fromStdString(e.what()));
    showMessageById(68);
    return false;
  }
  QString folder = QFileInfo(path).absolutePath();
  // The folder is remembered only after the items went in. "C:/orders/a.txt" is kept as
  // "C:/orders/", where zelkorOnClick opens next time; a root such as "C:/" already has its slash.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  ini.setString(kSection, QStringLiteral("sciezka"), folder);
  target.confirmItems();
  return true;
}

void appendWorkingItem(const OrderLine& line) {
  if (!FormDatabase) return;
  platform::Dataset& items = *FormDatabase->dataset(QStringLiteral("pozycje"));
  // No column's recalculation while the row is filled; the confirmation recalculates all.
  bool* recalculation = FormDatabase->itemChangeSwitch();
  // The earlier value comes back, not simply true, so a caller that had switched it off keeps it
  // off. ScopeExit restores it also when filling or posting the row throws.
  const bool before = *recalculation;
  *recalculation = false;
  const platform::ScopeExit restore([&] { *recalculation = before; });
  if (!items.isOpen()) items.open();
  // The position is the row count plus one, so the rows are fetched first: with three items the
  // new one gets LP 4.
  items.fetchAll();
  const int position = items.recordCount() + 1;
  items.append();
  items.setValue(QStringLiteral("LP"), position);
  items.setValue(QStringLiteral("NAZWA"), line.name);
  items.setValue(QStringLiteral("ILOSC"), line.quantity);
  items.setValue(QStringLiteral("JM"), line.unit);
  items.setValue(QStringLiteral("NETTO_JEDN"), line.netPrice);
  items.setValue(QStringLiteral("VAT"), line.vat);
  items.post();
}
