#pragma once

#include <QDialog>

#include <memory>

class IDatabaseLogin;

namespace Ui {
class TFormDatabaseLogin;
}

// Points the program at another business database: the server (host) and the path of the
// database file on it. It checks that the server answers and that the path names a
// database file before the model connects; it stays open after a failed connect.
class TFormDatabaseLogin : public QDialog {
  Q_OBJECT

 public:
  TFormDatabaseLogin(QWidget* owner, IDatabaseLogin& model);
  ~TFormDatabaseLogin() override;

 private slots:
  void btnChangeClick();
  void btnPolaczClick();
  void btnResetClick();
  void btnAnulujClick();

 private:
  std::unique_ptr<Ui::TFormDatabaseLogin> ui;
  IDatabaseLogin& model_;
};

// Shows the dialog modally over the model; the effect is the model's connection.
void showFormDatabaseLogin(QWidget* owner, IDatabaseLogin& model);
