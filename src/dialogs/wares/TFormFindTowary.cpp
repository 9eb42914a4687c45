/*
 * Searches wares while the user types and adds the chosen rows to the document being issued. The
 * IWareSearch object fills one result list, the grid is attached to that same list, and the form
 * reads idents back from it by row. Adding leaves the window open for more. An edit that saved
 * reruns the search and sets a flag, which turns the closing result into Accepted.
 */
#include "dialogs/wares/TFormFindTowary.h"

#include "ui_TFormFindTowary.h"

#include "core/messages/Messages.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/common/SearchList.h"
#include "dialogs/wares/IWareSearch.h"
#include "dialogs/wares/WareDialogs.h"
#include "dialogs/wares/WareSearch.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QStyledItemDelegate>

namespace {

struct Column {
  const char* field;
  const char* title;
  int width;
};
// The order matters: widths are handed over by position and kVatColumn counts along this table,
// while captions are set by field name.
constexpr Column kColumns[] = {{"IDENT", "Identyfikator", 110}, {"NAZWA", "Nazwa", 250},  {"JM", "Miara", 50},
                               {"NETTO", "Netto ", 80},         {"VAT", "VAT [%]", 60},   {"BRUTTO", "Brutto ", 80},
                               {"PKWIU", "PKWiU", 80},          {"OPIS", "Opis", 150}};
// Counted from zero: IDENT 0, NAZWA 1, JM 2, NETTO 3, VAT 4.
constexpr int kVatColumn = 4;

// The VAT rates stand at the right of their column, as numbers do.
class RightAligned final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, which would otherwise overwrite it with the model's alignment.
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  }
};

}  // namespace

TFormFindTowary::TFormFindTowary(QWidget* owner, IWareSearch& search)
    : QDialog(owner), ui(std::make_unique<Ui::TFormFindTowary>()), search_(search) {
  ui->setupUi(this);
  setSizeGripEnabled(true);
  // Without a result list grid_ stays null, which btnWczytajClick checks before asking for the
  // selection.
  if (search_.results()) {
    grid_ = SearchList::attachOf(ui->ListaTowarow, search_.results());
    QList<int> widths;
    for (const Column& c : kColumns) {
      grid_->model()->setColumnCaption(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
      widths << c.width;
    }
    SearchList::keepColumnWidths(ui->ListaTowarow, widths);
    // A view does not take ownership of its delegate, so the table is given as parent to delete
    // it.
    ui->ListaTowarow->setItemDelegateForColumn(kVatColumn, new RightAligned(ui->ListaTowarow));
  }
  connect(ui->btnRefreshText, &QToolButton::clicked, this, &TFormFindTowary::btnRefreshTextClick);
  connect(ui->btnWczytaj, &QPushButton::clicked, this, &TFormFindTowary::btnWczytajClick);
  connect(ui->btnEdytuj, &QPushButton::clicked, this, &TFormFindTowary::btnEdytujClick);
  connect(ui->btnZamknij, &QPushButton::clicked, this, &TFormFindTowary::btnZamknijClick);
  // textEdited fires for typing only, not for clear() or setText(); that is why
  // btnRefreshTextClick calls search() itself.
  connect(ui->edtSzukanyText, &QLineEdit::textEdited, this, &TFormFindTowary::search);
  connect(ui->ListaTowarow, &QTableView::doubleClicked, this, &TFormFindTowary::btnWczytajClick);
  SearchList::bindKeys(
      this, [this] { btnWczytajClick(); }, [this] { btnZamknijClick(); }, [this] { btnEdytujClick(); });
}

TFormFindTowary::~TFormFindTowary() = default;

void TFormFindTowary::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The whole list, without a status, until the user searches.
  ui->edtSzukanyText->clear();
  ui->StatusBar1->clearMessage();
  search_.search(QString());
  focusControl(ui->edtSzukanyText);
}

QString TFormFindTowary::statusText(int found, const QString& text) {
  // Zero also stands for a failed search. The phrase is appended rather than put in by arg().
  if (found == 0) return QStringLiteral("Brak towarów z poszukiwaną frazą: \"") + text + QLatin1Char('"');
  if (found == 1) return QStringLiteral("Znaleziono 1 towar.");
  return QStringLiteral("Znaleziono %1 towarów.").arg(found);
}

void TFormFindTowary::search() {
  const int found = search_.search(ui->edtSzukanyText->text());
  ui->StatusBar1->showMessage(statusText(found, ui->edtSzukanyText->text()));
  ui->StatusBar1->repaint();
}

void TFormFindTowary::btnRefreshTextClick() {
  ui->edtSzukanyText->clear();
  search();
}

QString TFormFindTowary::identOfRow(int row) const {
  platform::Dataset* rows = search_.results();
  if (!rows || !rows->isOpen() || row < 0 || row >= rows->displayRowCount()) return {};
  // Reading a row moves the list's current position, so currentIdent() afterwards follows the last
  // row read.
  rows->moveTo(row);
  return rows->asString(QStringLiteral("IDENT"));
}

QString TFormFindTowary::currentIdent() const { return SearchList::currentIdent(search_.results()); }

void TFormFindTowary::btnWczytajClick() {
  if (!search_.canModifyItems()) {
    showMessageById(57);
    return;
  }
  QStringList idents;
  const QList<int> selected = grid_ ? grid_->selectedRows() : QList<int>();
  if (selected.size() > 1) {
    // The idents are collected before the first addWare, so the row numbers are used up before
    // adding starts.
    for (int row : selected) idents << identOfRow(row);
  } else if (!currentIdent().isEmpty()) {
    idents << currentIdent();
  }
  for (const QString& ident : idents) search_.addWare(ident);
  ui->edtSzukanyText->clear();
}

void TFormFindTowary::btnEdytujClick() {
  if (!search_.edit(this, currentIdent())) return;
  // Runs the same phrase again, so that the list is read anew after the save.
  search();
  edited_ = true;
}

void TFormFindTowary::btnZamknijClick() { reject(); }

// Both the close button and QDialog's own handling of Escape and the window frame end here, so the
// caller learns of a saved ware whichever way the window closes.
void TFormFindTowary::reject() {
  if (edited_)
    QDialog::accept();
  else
    QDialog::reject();
}

bool showFormFindTowary(QWidget* owner, IDocumentItems* items, int priceBasis, IConfiguration* configuration, IColors*,
                        const LumenoPrintSettings* printSettings) {
  // Declared before the form, which holds a reference to it.
  WareSearch search(items, priceBasis, configuration, printSettings);
  TFormFindTowary form(owner, search);
  return form.exec() == QDialog::Accepted;
}
