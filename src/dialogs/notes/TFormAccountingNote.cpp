/*
 * Drives the window for writing accounting notes one after another, leaving numbering, printing
 * and storage to the model. The first show opens the tables and fills the lists; a new note then
 * takes today's date and a number for its issuer, while an edited one keeps its stored fields.
 * Each action gathers the widgets into AccountingNoteFields and hands them over. After a
 * successful save the window stays open and moves on to the next note, and closing it closes the
 * tables again.
 */
#include "dialogs/notes/TFormAccountingNote.h"

#include "ui_TFormAccountingNote.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/forms/StorableInputs.h"
#include "core/utils/Vclmethods.h"
#include "dialogs/common/AmountField.h"
#include "dialogs/notes/AccountingNoteModel.h"
#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"
#include "platform/widgets/ControlValues.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QListWidgetItem>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

const QString kZero = QStringLiteral("0,00");

// Draws each stored content of the contents list as a small read-only memo: its first lines
// wrapped to the width, the rest cut off (the whole text is the item's tooltip).
class ContentMemo final : public QStyledItemDelegate {
 public:
  explicit ContentMemo(QObject* parent) : QStyledItemDelegate(parent) {
    setObjectName(QStringLiteral("mSingleArchivalContent"));
  }
  // Every row gets the same height whatever its text: kLines lines plus 8 pixels for the margins.
  // With a line spacing of 15 that is 15 * 4 + 8 = 68.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(option.fontMetrics.lineSpacing() * kLines + 8);
    return size;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    const QString text = look.text;
    // The style draws the background, selection and focus with the text removed; the wrapped text
    // is painted separately below, and would otherwise appear twice.
    look.text.clear();
    look.widget->style()->drawControl(QStyle::CE_ItemViewItem, &look, painter, look.widget);
    painter->save();
    // Text longer than the row would run into the next one without this clip; the restore below
    // lifts it again.
    painter->setClipRect(option.rect);
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    // The 4 pixels taken off at top and bottom are the 8 that sizeHint adds.
    painter->drawText(option.rect.adjusted(4, 4, -4, -4), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    painter->restore();
    painter->setPen(option.palette.mid().color());
    // A thin line along the bottom edge separates one content from the next.
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  }

 private:
  static constexpr int kLines = 4;
};

}  // namespace

TFormAccountingNote::TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model)
    : QDialog(owner), ui(std::make_unique<Ui::TFormAccountingNote>()), model_(model) {
  ui->setupUi(this);
  ui->gridArchivalContents->setItemDelegate(new ContentMemo(ui->gridArchivalContents));
  AmountField::attach(ui->edtCharged);
  AmountField::attach(ui->edtCredited);
  connect(ui->btnInsertContent, &QPushButton::clicked, this, &TFormAccountingNote::btnInsertContentClick);
  connect(ui->gridArchivalContents, &QListWidget::itemDoubleClicked, this, &TFormAccountingNote::btnInsertContentClick);
  connect(ui->btnRefreshNotes, &QPushButton::clicked, this, &TFormAccountingNote::btnRefreshNotesClick);
  connect(ui->btnPreview, &QPushButton::clicked, this, &TFormAccountingNote::btnPreviewClick);
  connect(ui->btnPrint, &QPushButton::clicked, this, &TFormAccountingNote::btnPrintClick);
  connect(ui->btnPdf, &QPushButton::clicked, this, &TFormAccountingNote::btnPdfClick);
  connect(ui->btnSave, &QPushButton::clicked, this, &TFormAccountingNote::btnSaveClick);
  connect(ui->btnClose, &QPushButton::clicked, this, &TFormAccountingNote::btnCloseClick);
  // A party is taken when it is chosen from the list or its ident is typed and the box is
  // left, not at every key.
  connect(ui->cbbIssuer, &QComboBox::activated, this, &TFormAccountingNote::cbbIssuerChange);
  connect(ui->cbbIssuer->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires when the box is left untouched. Only typing sets the modified
    // flag, so merely tabbing through does not renumber the note and clear its amounts and
    // content.
    if (ui->cbbIssuer->lineEdit()->isModified()) cbbIssuerChange();
  });
  connect(ui->cbbReceiver, &QComboBox::activated, this, &TFormAccountingNote::cbbReceiverChange);
  connect(ui->cbbReceiver->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (ui->cbbReceiver->lineEdit()->isModified()) cbbReceiverChange();
  });
}

TFormAccountingNote::TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model, const QString& issuer,
                                         const QString& receiver)
    : TFormAccountingNote(owner, model) {
  // Set quietly, before the lists are filled: no party is loaded and no number proposed until
  // FormShow runs.
  controls::setComboTextQuietly(ui->cbbIssuer, issuer);
  controls::setComboTextQuietly(ui->cbbReceiver, receiver);
}

TFormAccountingNote::TFormAccountingNote(QWidget* owner, IAccountingNoteModel& model, const AccountingNoteFields& stored)
    : TFormAccountingNote(owner, model) {
  controls::setComboTextQuietly(ui->cbbIssuer, stored.issuer);
  controls::setComboTextQuietly(ui->cbbReceiver, stored.receiver);
  ui->edtNumber->setText(stored.number);
  ui->edtCharged->setText(stored.charged);
  ui->edtCredited->setText(stored.credited);
  // Brings the stored amounts into the form the amount fields use for typed ones.
  AmountField::normalize(ui->edtCharged);
  AmountField::normalize(ui->edtCredited);
  ui->edtContent->setPlainText(stored.content);
  controls::setDateQuietly(ui->dtpDate, stored.date);
  // Tells FormShow to leave the date, number, amounts and content alone; without it the issuer
  // step would wipe the stored note from the window.
  editing_ = true;
}

TFormAccountingNote::~TFormAccountingNote() = default;

AccountingNoteFields TFormAccountingNote::fields() const {
  AccountingNoteFields note;
  note.number = ui->edtNumber->text();
  note.issuer = ui->cbbIssuer->currentText();
  note.receiver = ui->cbbReceiver->currentText();
  note.date = ui->dtpDate->date();
  note.content = ui->edtContent->toPlainText();
  note.charged = ui->edtCharged->text();
  note.credited = ui->edtCredited->text();
  return note;
}

void TFormAccountingNote::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events can come more than once, for example after the window was minimized. The flag lets
  // the setup run once per opening, and done resets it.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TFormAccountingNote::FormShow() {
  model_.openTables();
  {
    // Filling a box can change its current entry; the blockers keep that from being taken as the
    // user's choice.
    const QSignalBlocker issuerQuiet(ui->cbbIssuer);
    const QSignalBlocker receiverQuiet(ui->cbbReceiver);
    model_.fillIssuers(ui->cbbIssuer);
    model_.fillReceivers(ui->cbbReceiver);
  }
  fillContents();
  if (!editing_) {
    // The date has to be set before the issuer step, which asks for a number at that date.
    controls::setDateQuietly(ui->dtpDate, currentDate());
    cbbIssuerChange();
  }
  focusControl(ui->edtContent);
}

void TFormAccountingNote::fillContents() {
  ui->gridArchivalContents->clear();
  for (const QString& content : model_.storedContents()) {
    // The list owns an item created with it as parent, and clear() deletes it.
    auto* item = new QListWidgetItem(content, ui->gridArchivalContents);
    item->setToolTip(content);
  }
  // The first content is made current so that the insert button works without a click in the list.
  if (ui->gridArchivalContents->count() > 0) ui->gridArchivalContents->setCurrentRow(0);
}

// Starts a new note for the issuer in the box: loads it, proposes its next number, then resets the
// amounts and content. If the issuer is unknown or its numbering cannot be read, it returns early
// and everything typed stays. FormShow and nextNote call it too, not just the box.
void TFormAccountingNote::cbbIssuerChange() {
  // Cleared before loading, so that leaving the box afterwards does not take the same ident a
  // second time.
  ui->cbbIssuer->lineEdit()->setModified(false);
  if (!model_.loadIssuer(ui->cbbIssuer->currentText())) return;
  const std::optional<QString> number = model_.nextNumber(ui->cbbReceiver->currentText(), ui->dtpDate->date());
  if (!number) return;
  ui->edtNumber->setText(*number);
  ui->edtCharged->setText(kZero);
  ui->edtCredited->setText(kZero);
  ui->edtContent->clear();
}

void TFormAccountingNote::cbbReceiverChange() {
  // Unlike a change of issuer, this leaves the number, amounts and content as they are.
  ui->cbbReceiver->lineEdit()->setModified(false);
  model_.loadReceiver(ui->cbbReceiver->currentText());
}

void TFormAccountingNote::btnInsertContentClick() {
  // Replaces the whole content typed so far; with no current item nothing happens.
  if (QListWidgetItem* item = ui->gridArchivalContents->currentItem()) ui->edtContent->setPlainText(item->text());
}

void TFormAccountingNote::btnRefreshNotesClick() {
  model_.refreshNotes();
  fillContents();
}

// Keeps the parties and the date, and rereads the contents so that the one just saved appears in
// the list. After an edited note was saved, the window goes on as one for new notes.
void TFormAccountingNote::nextNote() {
  cbbIssuerChange();
  fillContents();
}

// A preview stores nothing, so it skips the input check that printing and saving make.
void TFormAccountingNote::btnPreviewClick() { model_.output(fields(), OutputMode::Preview); }

void TFormAccountingNote::outputAndSave(OutputMode mode) {
  // A note that did not come out is not stored; one that was refused keeps what was typed,
  // under the number it came out with.
  if (!forms::confirmStorableInputs(this)) return;
  // A local copy, because the model may write a renewed number into it.
  AccountingNoteFields note = fields();
  const bool saved = model_.outputAndSave(note, mode);
  // Shown before nextNote, which replaces it with the next proposal; when the save was refused,
  // this number stays in the window.
  ui->edtNumber->setText(note.number);
  if (saved) nextNote();
}

void TFormAccountingNote::btnPrintClick() { outputAndSave(OutputMode::Print); }
void TFormAccountingNote::btnPdfClick() { outputAndSave(OutputMode::Pdf); }

void TFormAccountingNote::btnSaveClick() {
  // The check comes first: when it fails, the model is not asked to save.
  if (forms::confirmStorableInputs(this) && model_.save(fields())) nextNote();
}

void TFormAccountingNote::btnCloseClick() { close(); }

// Closing, Escape and the close button all end here through QDialog, which makes it the one place
// to close the tables. The flag limits that to a window that was really shown.
void TFormAccountingNote::done(int result) {
  if (shown_) model_.closeTables();
  shown_ = false;
  QDialog::done(result);
}

void showFormAccountingNoteNew(QWidget* owner, const LumenoPrintSettings* printSettings, Vendor* issuer,
                               Purchaser* receiver) {
  // Declared before the form, which keeps a reference to it, so the model is destroyed after the
  // form.
  AccountingNoteModel model(printSettings, issuer, receiver);
  TFormAccountingNote form(owner, model, issuer ? issuer->getIdent() : QString(),
                           receiver ? receiver->getIdent() : QString());
  form.exec();
}

void showFormAccountingNoteEdit(QWidget* owner, const LumenoPrintSettings* printSettings, const AccountingNote& note) {
  // The model works on the note's own parties, while the form gets its fields as texts; saving
  // builds a new note and leaves the one passed in unsaved.
  AccountingNoteModel model(printSettings, note.getVendor(), note.getRecipient());
  TFormAccountingNote form(owner, model, fieldsOf(note));
  form.exec();
}
