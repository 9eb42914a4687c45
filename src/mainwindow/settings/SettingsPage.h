#pragma once

#include "mainwindow/MainPage.h"
#include "mainwindow/settings/ISettingsTab.h"

#include <QString>

#include <memory>

class IConfigurableList;
class LumenoPrintSettings;
class QLineEdit;
struct UpdateBackup;

namespace Ui {
class SettingsPage;
}

// The settings ("Ustawienia"): print and PDF options, document options, the program's own
// options, the update panel, archiving, the program password and maintenance. Each handler
// hands its change at once to the object that uses it (the print settings, the print flags,
// the colours, the wares, the issue tab); none writes the INI file, which the frame reads
// at start and writes at close.
class SettingsPage : public MainPage, public ISettingsTab {
  Q_OBJECT
 public:
  SettingsPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~SettingsPage() override;

  // Lets the controls that follow the cloud and paper choices follow them, and shows the
  // program's version.
  void refreshShown() override;

  // ---- ISettingsTab
  void setStylNaglowkaDokumentu(int style) override;
  void setRozmiarCzcionki(const QString& size) override;
  bool saleMonthTicked() const override;
  void setSaleMonthTicked(bool on) override;
  bool plnSummaryTicked() const override;
  void setPlnSummaryTicked(bool on) override;

  // ---- what the frame's start-up hands the page and asks of it (SettingsPageStartup.cpp)
  // The maker's site the information link names.
  void setWebSite(const QString& address);
  // The update information and its link shown, "sprawdzaj aktualizacje" made usable.
  void showUpdateControls();
  // The update check and the version test buttons hidden (premium edition).
  void hideUpdateControls();
  // The VAT-payer box shown; "magazyn" made usable and ticked as stored, its handler run.
  void enableWarehouseOption(bool ticked);
  // The VAT rates offered (cbbVatRate); no handler runs.
  void fillVatRates(const IConfigurableList& rates);
  // The stored footer of the printouts (edtStopka).
  void setFooterText(const QString& footer);
  QString printerName() const;
  QString fontSizeText() const;
  // "chkKursy": the rates are fetched at start.
  bool ratesFetchedAtStart() const;
  // "chkAktualizacja": the newest version is looked up at start.
  bool updateCheckedAtStart() const;
  // The running version shown beside the update button.
  void setCurrentVersion(const QString& version);
  // The update button offers a newer version ("Aktualizuj").
  bool offersUpdate() const;

  // ---- print and PDF
  void chkAutoPDFClick();
  void edtPDFPathChange();
  void btnPathPdfClick();
  void cbbDrukarkaChange();
  void rgWydrukNaPapierzeClick();
  void edtPaperMarginChange();
  // Leaving the margin edit shows the margin in use again when the text is none.
  void edtPaperMarginExit();
  void CSpinButton1DownClick();
  void CSpinButton1UpClick();
  void stepPaperMargin(double step);
  void cbbStylNaglowkaDokumentuChange();
  void cbbRozmiarCzcionkiChange();
  void chkStopkaClick();
  void edtStopkaExit();

  // ---- precision, VAT, wares, highlight
  void CB_PrecyzjaChange();
  void cbbVatRateChange();
  void btnConfigVatRateClick();
  void checkMagazynClick();
  void checkKolorPodswietleniaClick();
  void cbbColorPickerChange();

  // ---- archiving, password, maintenance
  void btnPathArchiwizacjaClick();
  void btnPathArchiwizacjaDropboxClick();
  void btnPathArchiwizacjaGoogleClick();
  void checkArchiwizacjaDropboxClick();
  void checkArchiwizacjaGoogleClick();
  void btnInfoArchiwizacjaChmuraClick();
  void checkPasswdClick();
  void btnRepairDatabaseClick();
  void btnClearProgramClick();
  // The scheduled archives of the close: the local one always, the clouds while ticked.
  void archiveOnClose();

  // ---- update
  // First press: the newest version from the maker's version file; the button becomes
  // "Aktualizuj" (newer) or "Przeinstaluj" (up to date). Without a package source the button
  // is then disabled and the maker's site named. Later presses fetch, check and save the
  // package of the new version when a source is configured.
  void pnlAktualizujClick();
  void lblInfoLinkClick();
  // The zip copy of the business database made before an update and before the reset.
  UpdateBackup backupBeforeUpdate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void wireControls();
  // The option check boxes, each to its flag or print setting.
  void wireOptionBoxes();
  void bindCommands();
  // The print settings of the run, or null when the window was handed none.
  LumenoPrintSettings* printSettings() const;
  void chooseFolder(QLineEdit* edit);
  // The letterhead margin edit and its spin button sit in the blank of the letterhead item.
  void placeMarginInCaption();
  void checkNewestVersion();
  void downloadNewVersion();
  // Progress of the package download (the bytes so far and the size announced, 0 while
  // unknown): the bar's range and position.
  void nmhtpWersjaWork(qint64 received, qint64 expected);
  void endDownloadDisplay();

  std::unique_ptr<Ui::SettingsPage> ui;
  // The margin in use; a text that is no margin is not applied.
  double paperMargin_ = 2.0;
};
