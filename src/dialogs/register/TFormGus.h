#pragma once

#include <QDialog>

#include <memory>

class IConfiguration;
class IGusRegister;

namespace GusI {
struct GusData;
}

namespace Ui {
class TFormGus;
}

// "Wyszukiwarka NIP": looks a company up by its NIP in the statistical office's register.
// Each time it opens it logs in (asking whether to try again after a failure), searches on
// request, shows what it found and fills the caller's record; "Kopiuj dane" hands the
// record back. One window serves the whole run, so its session and the date of the
// register's data outlive an opening.
class TFormGus : public QDialog {
  Q_OBJECT

 public:
  TFormGus(QWidget* owner, std::unique_ptr<IGusRegister> model);
  ~TFormGus() override;

  // The record to fill (the caller's, kept only while the window is open) and the
  // configuration whose settings reach the register; shows the record.
  void setData(GusI::GusData* data, IConfiguration* configuration);
  bool isConnected() const { return connected_; }
  // Whether the opening's connect has run (the window takes input from then on).
  bool isActivated() const { return activated_; }

  void FormActivate();
  void btnSearchClick();
  void btnKopiujDaneClick();
  void btnAnulujClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void setConnected(bool connected);
  void setBusy(bool busy);
  void showData();

  std::unique_ptr<Ui::TFormGus> ui;
  std::unique_ptr<IGusRegister> model_;
  GusI::GusData* data_ = nullptr;
  IConfiguration* configuration_ = nullptr;
  bool connected_ = false;
  bool activated_ = false;
};

// Opens the one lookup window of the run (made on first use) on the record; true when the
// user took the company over with "Kopiuj dane".
bool showFormGus(GusI::GusData& data, IConfiguration* configuration);
