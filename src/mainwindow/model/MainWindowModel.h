#pragma once

#include "core/memory/Releasable.h"
#include "core/memory/SmartClass.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "mainwindow/model/TabHistory.h"
#include "mainwindow/model/TypeAhead.h"
#include "mainwindow/options/OptionControls.h"
#include "rates/Currencies.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class IColors;
class IConfiguration;
class IIssueDialogs;
class IIssueTab;
class IMainFrame;
class ISettingsTab;
class IExportImport;
class ListGrids;
class IIniFile;
class ILogging;
class IMailService;
class IPassword;
class IPostCodes;
class ISettings;
class LumenoPrintSettings;
class Sorting;

// The issue tab's own settings, held back while a stored document is shown in the tab and
// put back afterwards, so that the options saved at close and the next new document are the
// tab's own and not those of the loaded document. The remarks picture goes into the model's
// savedRemarksPicture.
struct SavedWystawSettings {
  QString extraText;               // ED_Tekst
  bool extraTextOn = false;        // chkDodatkowy
  bool remarksOn = false;          // checkUwagi
  QString remarks;                 // edtWystawUwagi
  bool remarksEnabled = true;      // edtWystawUwagi
  bool remarksVisible = true;
  bool pictureEnabled = true;      // dbimgLogo
  bool pictureVisible = false;
  bool saleMonth = false;          // checkMiesiacDostawy
  bool printRate = false;          // checkDrukujKurs
  bool printTableNumber = false;   // checkTabelaKursy
  bool printPlnSummary = false;    // checkDrukujWalutowePLN
  int currencyIndex = 0;           // CB_Waluta item
  int exemptionType = 0;           // cbbTaxExemption item
  QString exemptionBasis;          // edtTaxExemption
  bool exemptionOn = true;         // cbTaxExemptionVisibility
};

// The main window's data: the services it was handed, the objects it keeps for the run and
// the state its pages share. The frame owns the one instance and hands it to every page.
//
// Lifetimes: the services belong to their owners and are never freed here; the run objects
// are made when the window is built (or in init and the start-up, as noted) and freed by the
// close sequence; between the end of the start-up and the end of the close sequence each of
// them exists and stays the same object.
class MainWindowModel {
 public:
  MainWindowModel();
  ~MainWindowModel();
  MainWindowModel(const MainWindowModel&) = delete;
  MainWindowModel& operator=(const MainWindowModel&) = delete;

  // The run objects, in the order the window builds them; the rate lists come with the
  // configuration (makeCurrencyTables).
  void createRunObjects();
  // The NBP and ECB rate lists over the files of the data folder of the configuration.
  void makeCurrencyTables();
  // Frees them in the order the close sequence frees them; each one at most once.
  void freeRunObjects();

  // ---- services, handed in by init (not owned)
  IConfiguration* configuration = nullptr;
  IPostCodes* postCodes = nullptr;
  ISettings* settings = nullptr;
  ILogging* logging = nullptr;
  IMailService* mailService = nullptr;
  IIniFile* iniFile = nullptr;
  IColors* colors = nullptr;
  LumenoPrintSettings* documentPrintSettings = nullptr;
  IExportImport* exportImport = nullptr;

  // ---- made by init
  ReleasePtr<IPassword> password;
  std::unique_ptr<Sorting> sorting;

  // ---- the frame, which the pages reach through its interface (set by the frame)
  IMainFrame* frame = nullptr;

  // ---- the issue tab, which the other pages reach through its interface (set by the frame)
  IIssueTab* issueTab = nullptr;
  // The windows the issue tab opens (set by the frame; tests hand in their own).
  IIssueDialogs* issueDialogs = nullptr;

  // ---- the behaviour the lists of every page share (set by the frame; pages install it on
  // their grids when it is there)
  ListGrids* listGrids = nullptr;

  // ---- the settings tab, reached through its interface by the options of the INI file
  ISettingsTab* settingsTab = nullptr;
  // The controls that show the options, bound by the pages that own them
  OptionControls optionControls;

  // ---- the issue tab's document and the stored document loaded into it
  QStringList mergedNumbers;
  SmartRef<IDocumentItems> correctedItems;  // in memory
  SmartRef<IDocumentItems> wystawItems;     // over the working items, made by the start-up
  QString loadedRecipientId;
  QString loadedSellerId;
  QString loadedPurchaserId;
  QString loadedNumber;
  QString generatedNumber;
  double previousAdvances = 0.0;
  int uwagiMode = 0;

  // ---- objects kept for the run
  std::unique_ptr<Numeration> currentNumeration;
  std::unique_ptr<Numeration> ledgerNumeration;
  std::unique_ptr<currencies> currencyTables;
  SmartRef<Vendor> currentVendor;
  SmartRef<Purchaser> currentPurchaser;
  SmartRef<signature> currentSignature;
  std::unique_ptr<QByteArray> savedRemarksPicture;

  SavedWystawSettings savedWystawSettings;
  QString previousAdvanceNumber;
  QString sendingStatusText = QStringLiteral("Trwa wysyłanie...");
  // The type-ahead text the register grids share.
  TypeAhead typedSearchText;
  bool numberIsGenerated = true;
  bool interactiveMode = true;
  bool issueDateLocked = false;
  // "koloruj dokumenty w archiwum": the archive lists colour their rows by payment state.
  bool colourArchiveRows = true;
  TabHistory tabHistory;
  std::map<int, QString> visiblePages;  // page index -> caption, for the pages of this edition
};
