#pragma once

#include "documents/base/OutputMode.h"

#include <QDialog>

#include <memory>

class IReleaseModel;
class ISettings;
class LumenoPrintSettings;
class QCheckBox;
class signature;

namespace Ui {
class TFormWydanie;
}

// The goods release note of a stored invoice: the invoice's items not yet released are
// listed, the ones leaving now ticked, and the note printed; a printed note (or its PDF)
// records the ticked items as released, so the next release lists what is left.
class TFormWydanie : public QDialog {
  Q_OBJECT

 public:
  TFormWydanie(QWidget* owner, IReleaseModel& model);
  ~TFormWydanie() override;

  void output(OutputMode mode);

 public slots:
  void btnPodgladClick();
  void btnDrukujClick();
  void btnPDFClick();
  void btnPokazTowaryClick();
  void btnZaznaczClick();
  void btnOdznaczClick();
  void checkBoxUwagiClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FormShow();
  // Reads the items (all, or those not yet released) and shows them, one panel each.
  void loadItems(bool showAll);
  void showItems();

  std::unique_ptr<Ui::TFormWydanie> ui;
  IReleaseModel& model_;
  bool showAll_ = false;
  bool shown_ = false;
};

// The release note for the stored sales invoice (kind 0) or advance invoice (kind 6) of the
// number; nothing is shown when the invoice, its seller or its purchaser is not stored.
void showFormWydanie(QWidget* owner, const QString& invoiceNumber, int invoiceKind, signature* remarks,
                     const LumenoPrintSettings* printSettings, ISettings& settings);
