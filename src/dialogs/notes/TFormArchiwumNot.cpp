/*
 * Shows the stored accounting notes in a grid and hands the user's choices on to the model.
 * DatasetModel and DataGrid sit between the model's data source and the table view; both pointers
 * stay null when the model gives no source, so their users test them first. The tables are opened
 * on the first show and closed in done(), with shown_ keeping the two paired. Output and editing
 * take the number of the current row and load the note by it, so a missing row ends as a note that
 * is not loaded.
 */
#include "dialogs/notes/TFormArchiwumNot.h"

#include "ui_TFormArchiwumNot.h"

#include "dialogs/notes/INotesArchiveModel.h"
#include "dialogs/notes/NotesArchiveModel.h"
#include "dialogs/notes/TFormAccountingNote.h"
#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"
#include "platform/firebird/DataSource.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The list's columns in the order, with the titles and widths, the archive shows them.
struct NoteColumn {
  const char* field;
  const char* title;
  int width;
};
// Field names are plain ASCII and go through QLatin1String; the titles hold Polish letters and
// need fromUtf8.
constexpr NoteColumn kColumns[] = {{"NR_NK", "Numer noty", 90},     {"WYSTAWCA", "Wystawca", 95},
                                   {"ODBIORCA", "Odbiorca", 99},    {"DATA_WY", "Data wystawienia", 101},
                                   {"OBCIAZA", "Obciąża", 80},      {"UZNAJE", "Uznaje", 80},
                                   {"TRESC", "Treść", 215}};

}  // namespace

TFormArchiwumNot::TFormArchiwumNot(QWidget* owner, INotesArchiveModel& model, const LumenoPrintSettings* printSettings)
    : QDialog(owner), ui(std::make_unique<Ui::TFormArchiwumNot>()), model_(model), printSettings_(printSettings) {
  ui->setupUi(this);
  if (platform::DataSource* source = model_.notesList()) {
    list_ = new platform::DatasetModel(ui->dbgridNoty);
    ui->dbgridNoty->setModel(list_);
    // Comes after setModel, because the view gets a new selection model there and an earlier one
    // would be the wrong one to follow.
    list_->bindSelection(ui->dbgridNoty->selectionModel());
    list_->bindDataSource(source);
    grid_ = platform::DataGrid::attach(ui->dbgridNoty, list_);
    for (const NoteColumn& column : kColumns)
      list_->setColumnCaption(QLatin1String(column.field), QString::fromUtf8(column.title));
    // A reset can change which logical column holds which field, so places and widths are worked
    // out again.
    connect(list_, &QAbstractItemModel::modelReset, this, &TFormArchiwumNot::setUpColumns);
  }
  ui->dbgridNoty->horizontalHeader()->setSectionsClickable(true);
  ui->dbgridNoty->verticalHeader()->setDefaultSectionSize(22);
  ui->dbgridNoty->verticalHeader()->hide();
  ui->dbgridNoty->horizontalHeader()->setStretchLastSection(true);
  ui->dbgridNoty->installEventFilter(this);
  connect(ui->dbgridNoty->horizontalHeader(), &QHeaderView::sectionClicked, this, &TFormArchiwumNot::dbgridNotyTitleClick);
  connect(ui->btnPodglad, &QPushButton::clicked, this, &TFormArchiwumNot::btnPodgladClick);
  connect(ui->btnDrukuj, &QPushButton::clicked, this, &TFormArchiwumNot::btnDrukujClick);
  connect(ui->btnPDF, &QPushButton::clicked, this, &TFormArchiwumNot::btnPDFClick);
  connect(ui->btnEdytuj, &QPushButton::clicked, this, &TFormArchiwumNot::btnEdytujClick);
  connect(ui->btnDelete, &QPushButton::clicked, this, &TFormArchiwumNot::btnDeleteClick);
  connect(ui->btnRefreshNabycow, &QPushButton::clicked, this, &TFormArchiwumNot::btnRefreshNabycowClick);
  // QDialog::reject ends in done(), which closes the tables.
  connect(ui->btnZamknij, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui->btnFirst, &QToolButton::clicked, this, [this] { if (grid_) grid_->selectFirstRow(); });
  connect(ui->btnPrior, &QToolButton::clicked, this, [this] { if (grid_) grid_->selectPriorRow(); });
  connect(ui->btnNext, &QToolButton::clicked, this, [this] { if (grid_) grid_->selectNextRow(); });
  connect(ui->btnLast, &QToolButton::clicked, this, [this] { if (grid_) grid_->selectLastRow(); });
}

// Defined here, where the Ui class is complete, as unique_ptr needs to delete it.
TFormArchiwumNot::~TFormArchiwumNot() = default;

// Looks up each listed field among the model's columns and moves it to the next place from the
// left. Places already filled are not disturbed, and a field the list lacks takes up no place. If
// WYSTAWCA is logical column 3, it is moved to visual place 1, right after NR_NK.
void TFormArchiwumNot::setUpColumns() {
  if (!list_) return;
  QHeaderView* header = ui->dbgridNoty->horizontalHeader();
  int visual = 0;
  for (const NoteColumn& column : kColumns) {
    for (int logical = 0; logical < list_->columnCount(); ++logical) {
      if (list_->fieldOfColumn(logical).compare(QLatin1String(column.field), Qt::CaseInsensitive) != 0) continue;
      header->moveSection(header->visualIndex(logical), visual++);
      // The designed width, or what the title needs in bold (the title of the sorted column).
      QFont bold = header->font();
      bold.setBold(true);
      // With a designed width of 90 and a bold title of 80 pixels, 80 + 16 = 96 wins.
      const int title = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(column.title)) + 16;
      header->resizeSection(logical, std::max(column.width, title));
    }
  }
}

void TFormArchiwumNot::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events also come when a minimised window returns; the tables must not be opened again
  // then.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TFormArchiwumNot::FormShow() {
  model_.openTables();
  // Must precede the simulated click: logicalIndex(0) names the column shown first, which is NR_NK
  // only once the columns are in place.
  setUpColumns();
  // The first column's title as if clicked: the notes by number.
  dbgridNotyTitleClick(ui->dbgridNoty->horizontalHeader()->logicalIndex(0));
}

void TFormArchiwumNot::done(int result) {
  if (shown_) model_.closeTables();
  shown_ = false;
  QDialog::done(result);
}

// Takes a logical index, as sectionClicked sends it, so moved columns still give their own field.
// When the model refuses the order, the bold title and the selected row stay as they were.
void TFormArchiwumNot::dbgridNotyTitleClick(int column) {
  if (!list_) return;
  const QString field = list_->fieldOfColumn(column);
  if (!model_.orderBy(field)) return;
  list_->setBoldField(field);
  if (grid_) grid_->selectFirstRow();
}

// Empty without a grid, an open dataset or a current row.
QString TFormArchiwumNot::currentNumber() const {
  const platform::Dataset* rows = grid_ ? grid_->dataset() : nullptr;
  if (!rows || !rows->isOpen() || !rows->hasCurrentRow()) return QString();
  return rows->asString(QStringLiteral("NR_NK"));
}

void TFormArchiwumNot::output(OutputMode mode) {
  // The note is owned by this statement and lives until prepare returns.
  if (std::unique_ptr<AccountingNote> note = model_.loadNote(currentNumber())) note->prepare(mode);
}

void TFormArchiwumNot::btnPodgladClick() { output(OutputMode::Preview); }
void TFormArchiwumNot::btnDrukujClick() { output(OutputMode::Print); }
void TFormArchiwumNot::btnPDFClick() { output(OutputMode::Pdf); }

// The number is read before the dialog, since closing the tables gives up the current row. They
// are reopened however the dialog ended, and locate then looks for that number again.
void TFormArchiwumNot::btnEdytujClick() {
  const QString number = currentNumber();
  std::unique_ptr<AccountingNote> note = model_.loadNote(number);
  if (!note) return;
  showFormAccountingNoteEdit(this, printSettings_, *note);
  model_.closeTables();
  model_.openTables();
  model_.locate(number);
}

void TFormArchiwumNot::btnDeleteClick() { model_.deleteSelected(ui->dbgridNoty); }

void TFormArchiwumNot::btnRefreshNabycowClick() {
  model_.closeTables();
  model_.openTables();
}

// Returning true keeps Enter from travelling on to the dialog, where it could press the default
// button. Return and the keypad's Enter are separate keys in Qt.
bool TFormArchiwumNot::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->dbgridNoty && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnPodgladClick();
      return true;
    }
    if (key == Qt::Key_Delete) {
      btnDeleteClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void showFormArchiwumNot(QWidget* owner, const LumenoPrintSettings* printSettings) {
  // Declared before the form, which keeps a reference to it, and so destroyed after it.
  NotesArchiveModel model(printSettings);
  TFormArchiwumNot form(owner, model, printSettings);
  form.exec();
}
