/*
 * Searches purchasers as the user types and shows the rows in a grid tied to the search's own
 * dataset. Each search refills that dataset; the number found is shown at once or, for a long
 * list, when the handler set in the constructor is called. Choosing a row passes its ident to the
 * callback and closes the window, while editing a row repeats the search and sets edited_, which
 * decides the result when the window is closed without a choice.
 */
#include "dialogs/purchasers/TFormFindPurchaser.h"

#include "ui_TFormFindPurchaser.h"

#include "core/utils/Vclmethods.h"
#include "dialogs/common/SearchList.h"
#include "dialogs/purchasers/IPurchaserSearch.h"
#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/purchasers/PurchaserSearch.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QHeaderView>

namespace {

struct Column {
  const char* field;
  const char* title;
  int width;
};
// Captions are matched by field name but widths by position, so the order here must be that of the
// columns in the result list.
constexpr Column kColumns[] = {{"IDENT", "Identyfikator", 80}, {"NAZWISKO", "Imię i nazwisko", 150},
                               {"FIRMA", "Firma ", 178},       {"NIP", "NIP ", 100},
                               {"MIEJSCOWOSC", "Miejscowość", 100}, {"ULICA", "Ulica", 120},
                               {"TELEFON", "Telefon", 100}};

}  // namespace

TFormFindPurchaser::TFormFindPurchaser(QWidget* owner, IPurchaserSearch& search,
                                       std::function<void(const QString&)> choiceCallback)
    : QDialog(owner),
      ui(std::make_unique<Ui::TFormFindPurchaser>()),
      search_(search),
      choiceCallback_(std::move(choiceCallback)) {
  ui->setupUi(this);
  setSizeGripEnabled(true);
  // Without a database there is no dataset; the window then opens with its grid left unattached.
  if (search_.results()) {
    grid_ = SearchList::attachOf(ui->dbgrdResult, search_.results());
    auto* model = grid_->model();
    QList<int> widths;
    for (const Column& c : kColumns) {
      // Field names are plain ASCII, while the titles hold Polish letters and must be read as
      // UTF-8.
      model->setColumnCaption(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
      widths << c.width;
    }
    SearchList::keepColumnWidths(ui->dbgrdResult, widths);
  }
  search_.onCounted([this](int rows) { showFound(rows); });
  connect(ui->btnRefresh, &QToolButton::clicked, this, &TFormFindPurchaser::btnRefreshClick);
  connect(ui->btnLoad, &QPushButton::clicked, this, &TFormFindPurchaser::btnLoadClick);
  connect(ui->btnEdit, &QPushButton::clicked, this, &TFormFindPurchaser::btnEditClick);
  connect(ui->btnClose, &QPushButton::clicked, this, &TFormFindPurchaser::btnCloseClick);
  // textEdited follows typing only; clearing the field from code does not start a search, which is
  // why btnRefreshClick calls it itself.
  connect(ui->edtFind, &QLineEdit::textEdited, this, &TFormFindPurchaser::search);
  connect(ui->dbgrdResult, &QTableView::doubleClicked, this, &TFormFindPurchaser::btnLoadClick);
  SearchList::bindKeys(
      this, [this] { btnLoadClick(); }, [this] { btnCloseClick(); }, [this] { btnEditClick(); });
}

TFormFindPurchaser::~TFormFindPurchaser() = default;

void TFormFindPurchaser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opening the window clears the phrase and so lists every purchaser in use.
  btnRefreshClick();
  focusControl(ui->edtFind);
}

// Expects a number of zero or more; search keeps the -1 of an unfinished count away from here. 5
// gives "Znaleziono 5 nabywców."
QString TFormFindPurchaser::statusText(int found, const QString& text) {
  if (found == 0) return QStringLiteral("Brak nabywców z poszukiwaną frazą: \"") + text + QLatin1Char('"');
  if (found == 1) return QStringLiteral("Znaleziono 1 nabywcę.");
  return QStringLiteral("Znaleziono %1 nabywców.").arg(found);
}

void TFormFindPurchaser::search() {
  // For -1 the old message is removed, so that the previous number does not stand beside the new
  // rows.
  const int found = search_.search(ui->edtFind->text());
  // A long list shows its rows at once and its number when it has been counted.
  if (found >= 0)
    showFound(found);
  else
    ui->StatusBar1->clearMessage();
}

void TFormFindPurchaser::showFound(int found) {
  ui->StatusBar1->showMessage(statusText(found, ui->edtFind->text()));
  // Draws the message now instead of waiting for the event loop.
  ui->StatusBar1->repaint();
}

void TFormFindPurchaser::btnRefreshClick() {
  ui->edtFind->clear();
  search();
}

QString TFormFindPurchaser::currentIdent() const { return SearchList::currentIdent(search_.results()); }

void TFormFindPurchaser::btnLoadClick() {
  // Without a callback there is nobody to take the choice, so the button and the double click do
  // nothing and the window stays open.
  if (!choiceCallback_) return;
  choiceCallback_(currentIdent());
  QDialog::reject();
}

void TFormFindPurchaser::btnEditClick() {
  if (!search_.edit(this, currentIdent())) return;
  // The phrase in the field is unchanged, so the same search shows the saved data.
  search();
  edited_ = true;
}

void TFormFindPurchaser::btnCloseClick() { reject(); }

// Escape and the window's frame arrive here through Qt, the close button through btnCloseClick.
// The base methods are called by their qualified names, as a plain reject() would call this one
// again.
void TFormFindPurchaser::reject() {
  if (edited_)
    QDialog::accept();
  else
    QDialog::reject();
}

bool showFormFindPurchaser(QWidget* owner, IColors*, IConfiguration* configuration, IPostCodes* postCodes,
                           std::function<void(const QString& ident)> choiceCallback) {
  PurchaserSearch search(configuration, postCodes);
  // Holds a reference to the search, which is declared first and therefore outlives it.
  TFormFindPurchaser form(owner, search, std::move(choiceCallback));
  return form.exec() == QDialog::Accepted;
}
