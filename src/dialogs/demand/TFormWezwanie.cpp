/*
 * Runs the dialog that shows the invoices of a demand, computes the interest and total, and sends
 * the result to preview, printer, PDF or mail. Changes to the rate, the end date or the interest
 * box lead to calculateInterest, which lets the model recompute the rows and writes the total into
 * its field. The output buttons collect the widgets into DemandFields and hand them to the model.
 * loadInvoices must succeed before the dialog is run, as loaded_ holds back both the calculation
 * and the saving of settings until then.
 */
#include "dialogs/demand/TFormWezwanie.h"

#include "ui_TFormWezwanie.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/ini/IniFile.h"
#include "dialogs/demand/PaymentDemandModel.h"
#include "documents/reportform/TFormReports.h"
#include "online/mail/IMailService.h"
#include "online/mail/MailingRun.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/text/Formats.h"
#include "platform/widgets/ControlValues.h"
#include "records/sellers/MailServiceSenderData.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

const QString kSection = QStringLiteral("Wezwanie");
const QString kReminderText = QStringLiteral("Przypominamy o zaległych fakturach. Prosimy o jak najszybszą wpłatę.");
const QString kDemandText = QStringLiteral(
    "W razie stwierdzenia braku wpłaty w określonym powyżej terminie - sprawa zostanie skierowana na drogę postępowania "
    "sądowego, a następnie egzekucyjnego, co narazi Państwa na dodatkowe koszty.");
// Page 0 is the reminder and page 1 the demand, which is also chosen when the INI file holds no
// page yet.
constexpr int kDemandPage = 1;

// Draws the amounts still due and the interest in bold.
class BoldColumn final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    // The base call may put the model's own font into the option, so bold has to be set after it.
    QStyledItemDelegate::initStyleOption(option, index);
    option->font.setBold(true);
  }
};

struct GridColumn {
  const char* field;
  const char* title;
  int width;
};
// The order here is the order on screen. kRemainingColumn and kInterestColumn are positions in
// this table and must be moved along with their entries. The titles hold Polish letters as UTF-8
// bytes, so they are read with fromUtf8.
constexpr GridColumn kColumns[] = {{"NR_LUMENO", "NUMER FAKTURY", 140}, {"DATA_WYST", "DATA WYST.", 90},
                                   {"NETTO", "NETTO", 80},                {"BRUTTO", "BRUTTO", 80},
                                   {"POZOSTALO", "POZOSTAŁO", 80},        {"KWOTA", "ODSETKI", 80}};
constexpr int kRemainingColumn = 4;

// What a column's title needs in the header's bold font.
int titleWidth(const QHeaderView* header, const char* title) {
  QFont bold = header->font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title)) + 16;
}
constexpr int kInterestColumn = 5;

}  // namespace

TFormWezwanie::TFormWezwanie(QWidget* owner, IPaymentDemandModel& model, const QString& place, IIniFile& ini,
                             DemandMailServices mail)
    : QDialog(owner), ui(std::make_unique<Ui::TFormWezwanie>()), model_(model), place_(place), ini_(ini), mail_(mail) {
  ui->setupUi(this);
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  ui->DataPlatnosci->setLocale(polish);
  ui->DataDo->setLocale(polish);
  connect(ui->btnPodglad, &QPushButton::clicked, this, &TFormWezwanie::btnPodgladClick);
  connect(ui->btnDrukuj, &QPushButton::clicked, this, &TFormWezwanie::btnDrukujClick);
  connect(ui->btnPDF, &QPushButton::clicked, this, &TFormWezwanie::btnPDFClick);
  connect(ui->btnEmail, &QPushButton::clicked, this, &TFormWezwanie::btnEmailClick);
  connect(ui->btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->edtOdsetkiProcent, &QLineEdit::textChanged, this, &TFormWezwanie::edtOdsetkiProcentChange);
  connect(ui->DataPlatnosci, &QDateEdit::dateChanged, this, &TFormWezwanie::calculateInterest);
  connect(ui->DataDo, &QDateEdit::dateChanged, this, &TFormWezwanie::calculateInterest);
  connect(ui->checkShowInterest, &QCheckBox::toggled, this, &TFormWezwanie::checkShowInterestClick);
  // This ends in calculateInterest by way of checkShowInterestClick, which does nothing yet
  // because loaded_ is still false.
  setUpGrid();
}

TFormWezwanie::~TFormWezwanie() = default;

void TFormWezwanie::setUpGrid() {
  platform::DataSource* source = model_.invoices();
  // rows_ stays null without a data source, so code that touches the grid later has to test it
  // first.
  if (!source) return;
  rows_ = new platform::DatasetModel(ui->DBGrid1);
  ui->DBGrid1->setModel(rows_);
  rows_->bindSelection(ui->DBGrid1->selectionModel());
  rows_->bindDataSource(source);
  for (const GridColumn& column : kColumns)
    rows_->setColumnCaption(QLatin1String(column.field), QString::fromUtf8(column.title));
  ui->DBGrid1->verticalHeader()->hide();
  ui->DBGrid1->verticalHeader()->setDefaultSectionSize(22);
  auto* bold = new BoldColumn(ui->DBGrid1);
  // Hides every column and then brings back those of kColumns in their order. It runs now and
  // after each model reset, since a reset can rebuild the columns and lose the layout.
  auto arrange = [this, bold] {
    QHeaderView* header = ui->DBGrid1->horizontalHeader();
    for (int logical = 0; logical < rows_->columnCount(); ++logical) header->setSectionHidden(logical, true);
    int visual = 0;
    for (const GridColumn& column : kColumns) {
      for (int logical = 0; logical < rows_->columnCount(); ++logical) {
        if (rows_->fieldOfColumn(logical).compare(QLatin1String(column.field), Qt::CaseInsensitive) != 0) continue;
        header->setSectionHidden(logical, false);
        // moveSection works with visual positions. Filling the places from the left never disturbs
        // those already set: a field at place 3 moved to 0 only pushes places 0 to 2 one step
        // right.
        header->moveSection(header->visualIndex(logical), visual);
        header->resizeSection(logical, std::max(column.width, titleWidth(header, column.title)));
        // visual counts the fields found so far, so it matches the positions in kColumns as long
        // as each field listed there is in the table.
        if (visual >= kRemainingColumn) ui->DBGrid1->setItemDelegateForColumn(logical, bold);
        ++visual;
      }
    }
    // The loop has just shown the interest column and reset the widths, so the state of the check
    // box is applied again.
    checkShowInterestClick();
  };
  connect(rows_, &QAbstractItemModel::modelReset, this, arrange);
  arrange();
}

bool TFormWezwanie::loadInvoices(const QStringList& numbers) {
  if (!model_.loadInvoices(numbers)) return false;
  ui->MemoPrzypomnienie->setPlainText(ini_.getString(kSection, QStringLiteral("Memo1"), kReminderText));
  ui->MemoWezwanie->setPlainText(ini_.getString(kSection, QStringLiteral("Memo2"), kDemandText));
  // Any stored value other than 0 opens the demand page.
  controls::setPageQuietly(ui->PageControl1, ini_.getInt(kSection, QStringLiteral("Rodzaj"), kDemandPage) == 0 ? 0 : 1);
  ui->lblDluznik->setText(model_.purchaserCompany());
  ui->lblWierzyciel->setText(model_.sellerCompany());
  // The deadline starts a week ahead, so a dialog opened on 10 May proposes 17 May.
  controls::setDateQuietly(ui->DataPlatnosci, currentDate().addDays(7));
  controls::setDateQuietly(ui->DataDo, currentDate());
  // Has to be set before the next call, or calculateInterest would return at once and the total
  // would not be filled in.
  loaded_ = true;
  checkShowInterestClick();
  return true;
}

void TFormWezwanie::calculateInterest() {
  // If the recalculation resets rows_, the layout code comes back here through
  // checkShowInterestClick; calculating_ ends that round.
  if (!loaded_ || calculating_) return;
  calculating_ = true;
  // An empty or unreadable rate counts as 0.
  const double rate = platform::parseFloat(keepDigits(ui->edtOdsetkiProcent->text(), true)).value_or(0.0);
  // Without a result the former total stays in the field, and fields() reads the total from there.
  if (const std::optional<double> total = model_.recalculate(rate, ui->DataDo->date(), ui->checkShowInterest->isChecked()))
    ui->edtRazem->setText(formatFixed(*total, 2));
  calculating_ = false;
}

void TFormWezwanie::edtOdsetkiProcentChange() {
  if (calculating_) return;
  const QString rate = keepDigits(ui->edtOdsetkiProcent->text(), true);
  if (rate != ui->edtOdsetkiProcent->text()) {
    // setText would send the cursor to the end, so its place is kept but held within the cleaned
    // text: cursor 5 in a text cut to four characters becomes 4. The blocker keeps setText from
    // starting this slot again.
    const int cursor = std::min(ui->edtOdsetkiProcent->cursorPosition(), int(rate.size()));
    const QSignalBlocker quiet(ui->edtOdsetkiProcent);
    ui->edtOdsetkiProcent->setText(rate);
    ui->edtOdsetkiProcent->setCursorPosition(cursor);
  }
  calculateInterest();
}

void TFormWezwanie::checkShowInterestClick() {
  if (rows_) {
    const bool shown = ui->checkShowInterest->isChecked();
    QHeaderView* header = ui->DBGrid1->horizontalHeader();
    header->setSectionHidden(header->logicalIndex(kInterestColumn), !shown);
    const int remaining = std::max(80, titleWidth(header, kColumns[kRemainingColumn].title));
    // The remaining amount takes over the room of the hidden interest column: a width of 90
    // becomes 180.
    header->resizeSection(header->logicalIndex(kRemainingColumn), shown ? remaining : remaining * 2);
  }
  calculateInterest();
}

DemandFields TFormWezwanie::fields() const {
  DemandFields demand;
  demand.kind = ui->PageControl1->currentIndex() == 0 ? 0 : 1;
  // Only the text of the open page goes into the demand; the other one is still saved by done.
  demand.extraText = demand.kind == 0 ? ui->MemoPrzypomnienie->toPlainText() : ui->MemoWezwanie->toPlainText();
  demand.showInterest = ui->checkShowInterest->isChecked();
  demand.finalDemand = ui->checkFinal->isChecked();
  demand.place = place_;
  demand.total = ui->edtRazem->text();
  demand.rate = ui->edtOdsetkiProcent->text();
  demand.deadline = ui->DataPlatnosci->date();
  demand.copies = ui->ComboBox1->currentText().toInt();
  return demand;
}

void TFormWezwanie::output(OutputMode mode) { model_.output(fields(), mode); }

void TFormWezwanie::btnPodgladClick() { output(OutputMode::Preview); }
void TFormWezwanie::btnDrukujClick() { output(OutputMode::Print); }
void TFormWezwanie::btnPDFClick() { output(OutputMode::Pdf); }

void TFormWezwanie::btnEmailClick() {
  if (!mail_.mail || !mail_.configuration || !mail_.log) return;
  // Read before the configuration window opens, so the mail carries the demand as it was at the
  // click.
  const DemandFields demand = fields();
  // The mail kind follows the page: 2 for a reminder, 3 for a demand.
  const MailServiceSenderData sender = model_.senderData(demand.kind == 0 ? 2 : 3);
  if (!showFormMailServiceConfig(this, *mail_.mail, *mail_.configuration, ini_, mail_.colors, *mail_.log, sender, false,
                                 model_.recipient()))
    return;
  // A named object, so that it lives until send has returned; a temporary would end on this line.
  const MailingRun run(this, *mail_.mail, QStringLiteral("Trwa wysyłanie..."));
  model_.send(demand, *mail_.mail);
}

// The close button, Escape and the window's own close button all arrive here through reject. The
// texts and the page are saved only after a successful load, so the INI file never receives the
// contents of an unfilled form.
void TFormWezwanie::done(int result) {
  if (loaded_) {
    model_.clear();
    ini_.setInt(kSection, QStringLiteral("Rodzaj"), ui->PageControl1->currentIndex());
    ini_.setString(kSection, QStringLiteral("Memo1"), ui->MemoPrzypomnienie->toPlainText());
    ini_.setString(kSection, QStringLiteral("Memo2"), ui->MemoWezwanie->toPlainText());
    loaded_ = false;
  }
  QDialog::done(result);
}

bool showFormWezwanie(QWidget* owner, const QStringList& invoiceNumbers, const QString& place,
                      LumenoPrintSettings* printSettings, IIniFile& ini, DemandMailServices mail) {
  // Declared before the form, which keeps a reference to it and must be destroyed first.
  PaymentDemandModel model(printSettings);
  TFormWezwanie form(owner, model, place, ini, mail);
  if (!form.loadInvoices(invoiceNumbers)) return false;
  form.exec();
  return true;
}
