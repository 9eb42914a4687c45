#pragma once

#include "documents/base/OutputMode.h"

#include <QDialog>

#include <memory>

class INotesArchiveModel;
class LumenoPrintSettings;

namespace platform {
class DataGrid;
class DatasetModel;
}  // namespace platform

namespace Ui {
class TFormArchiwumNot;
}

// The archive of the accounting notes: every stored note, ordered by a clicked column,
// previewed, printed, written to PDF, edited in the note dialog and deleted.
class TFormArchiwumNot : public QDialog {
  Q_OBJECT

 public:
  TFormArchiwumNot(QWidget* owner, INotesArchiveModel& model, const LumenoPrintSettings* printSettings);
  ~TFormArchiwumNot() override;

 public slots:
  void dbgridNotyTitleClick(int column);
  void btnPodgladClick();
  void btnDrukujClick();
  void btnPDFClick();
  void btnEdytujClick();
  void btnDeleteClick();
  void btnRefreshNabycowClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  void setUpColumns();
  QString currentNumber() const;
  void output(OutputMode mode);

  std::unique_ptr<Ui::TFormArchiwumNot> ui;
  INotesArchiveModel& model_;
  const LumenoPrintSettings* printSettings_;
  platform::DatasetModel* list_ = nullptr;
  platform::DataGrid* grid_ = nullptr;
  bool shown_ = false;
};

// The archive over the stored notes.
void showFormArchiwumNot(QWidget* owner, const LumenoPrintSettings* printSettings);
