#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFormNewDocument;
}

// Asks whether and how to issue new invoices from the rows selected in an archive.
class TFormNewDocument : public QDialog {
  Q_OBJECT

 public:
  // The answers: document output modes 1 print, 2 PDF, 3 PDF for e-mail, 4 save only;
  // 6 load into the issue tab; 7 nothing.
  enum Answer { Print = 1, Pdf = 2, Email = 3, Save = 4, Load = 6, Cancelled = 7 };

  TFormNewDocument(QWidget* owner, int count, bool restricted, int& answer);
  ~TFormNewDocument() override;

  // The question for a count of rows.
  static QString questionText(int count);

 private slots:
  void btnOkClick();
  void btnCancelClick();

 private:
  std::unique_ptr<Ui::TFormNewDocument> ui;
  int& answer_;
};

// Shows the question modally and returns the answer (7 when cancelled or closed). With
// restricted only "Wczytaj" and "Zapis + E-mail" can be chosen.
int showFormNewDocument(QWidget* owner, int count, bool restricted);
