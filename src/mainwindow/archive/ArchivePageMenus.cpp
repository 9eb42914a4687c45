// The buttons below the archive's sub-pages and the menus of its document lists. Every
// entry runs its command through the window's command table, whose handlers the archive
// and the shared lists bind.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "mainwindow/archive/ArchiveEnvelopes.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "mainwindow/commands/CommandTable.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace {

// One menu entry: its object name, its text and the command it runs.
struct MenuEntry {
  const char* name;
  const char* text;
  Command command;
};

// The list menus: the menu, the grids that offer it and its entries.
struct ListMenu {
  const char* name;
  std::initializer_list<const char*> grids;
  std::initializer_list<MenuEntry> entries;
};

// The four outputs, with entry names made of the menu's name.
#define OUTPUT_ENTRIES(menu)                                          \
  {menu "Podglad", "Podgląd", Command::btnShowArchiveDocument},       \
      {menu "Drukuj", "Drukuj", Command::btnPrintArchiveDocument},    \
      {menu "PDF", "Zapisz do PDF", Command::btnPDFArchiveDocument},  \
      {menu "Email", "Wyślij e-mail", Command::btnEmailArchiveDocument}

const ListMenu kMenus[] = {
    {"PopupBasic",
     {"dbgrdLumeno0"},
     {{"Wczytaj1", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupBasic"),
      {"PopupBasicDuplikat", "Wystaw duplikat", Command::btnDuplicate},
      {"printEnvelopes1", "Drukuj koperty", Command::printEnvelopes1},
      {"pm1FakturaKoryg", "Wystaw fakturę korygującą", Command::btnFakturaKorygujaca},
      {"Kopiujdanedobuforapamici1", "Kopiuj dane do bufora pamięci", Command::Kopiujdanedobuforapamici1},
      {"PopupBasicPotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation},
      {"Wylijprzypomnienieoupywajcymterminiepatnoci1", "Wyślij informację o upływie terminu płatności",
       Command::Wylijprzypomnienieoupywajcymterminiepatnoci1}}},
    {"PopupLumeno",
     {"dbgrdWZ", "dbgrdLumeno1", "dbgrdLumeno3"},
     {{"MenuItem6", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupLumeno"),
      {"PopupLumenoDuplikat", "Wystaw duplikat", Command::btnDuplicate},
      {"PopupLumenoPotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation},
      {"PopupLumenoPrzypomnienie", "Wyślij informację o upływie terminu płatności",
       Command::sendInfoExpiredPaymentDate}}},
    {"PopupMenu1",
     {"dbgrdLumeno7"},
     {{"MenuItem10", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupMenu1"),
      {"PopupMenu1Nota", "Wystaw notę korygującą", Command::btnNotaKorygujaca}}},
    {"PopupMenuKorygujace",
     {"dbgrdLumeno4"},
     {{"MenuItem25", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupMenuKorygujace"),
      {"PopupMenuKorygujaceDuplikat", "Wystaw duplikat", Command::btnDuplicate}}},
    {"PopupEksportowe",
     {"dbgrdLumeno2"},
     {{"MenuItem16", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupEksportowe"),
      {"PopupEksportowePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation}}},
    {"PopupKP", {"dbgrdLumeno6"}, {OUTPUT_ENTRIES("PopupKP")}},
    {"PopupZagraniczne",
     {"dbgrdLumenoZagraniczne"},
     {{"MenuItem12", "Popraw", Command::btnWczytajFakture},
      {"PopupZagraniczneDuplikat", "Wystaw duplikat", Command::btnDuplicate},
      {"PopupZagranicznePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation},
      {"PopupZagranicznePrzypomnienie", "Wyślij informację o upływie terminu płatności",
       Command::sendInfoExpiredPaymentDate}}},
};

#undef OUTPUT_ENTRIES

}  // namespace

void ArchivePage::wireMenus() {
  const std::pair<QAbstractButton*, Command> buttons[] = {
      {ui->btnWystawNowa, Command::btnWystawNowa},
      {ui->btnWczytajFakture, Command::btnWczytajFakture},
      {ui->btnWystawFakture, Command::btnWystawFakture},
      // The purchase panel's button makes the same note as the sales panel's.
      {ui->btnNotaKorygZakupowe, Command::btnNotaKorygujaca},
      {ui->btnShowArchiveDocument, Command::btnShowArchiveDocument},
      {ui->btnPrintArchiveDocument, Command::btnPrintArchiveDocument},
      {ui->btnPDFArchiveDocument, Command::btnPDFArchiveDocument},
      {ui->btnEmailArchiveDocument, Command::btnEmailArchiveDocument},
      {ui->btnNotaKorygujaca, Command::btnNotaKorygujaca},
      {ui->btnDuplicate, Command::btnDuplicate},
      // the reports and the documents made from a stored one
      {ui->btnZestawienieFaktur, Command::btnZestawienieFaktur},
      {ui->btnRejestr, Command::btnRejestr},
      {ui->btnWykresy, Command::btnWykresy},
      {ui->btnZestawienieZakupow, Command::btnZestawienieZakupow},
      {ui->btnRejestrZakopow, Command::btnRejestrZakopow},
      {ui->btnFakturaKorygujaca, Command::btnFakturaKorygujaca},
      {ui->btnKorektaZaliczkowa, Command::btnKorektaZaliczkowa},
      {ui->btnWydanie, Command::btnWydanie},
      {ui->btnWydanieZaliczkowa, Command::btnWydanieZaliczkowa},
      {ui->btnKasa, Command::btnKasa},
      {ui->btnWezwanie, Command::btnWezwanie},
      {ui->btnNotaKsiegowa, Command::btnNotaKsiegowa},
      {ui->Panel6, Command::Panel6},
      // Every note button of the sub-pages 0 to 9 edits the note of the shown list's current
      // row (the RR corrections' own is wired with its sub-page).
      {ui->sbtnNotatka1, Command::sbtnNotatka1},
      {ui->sbtnNotatka2, Command::sbtnNotatka1},
      {ui->sbtnNotatka3, Command::sbtnNotatka1},
      {ui->sbtnNotatka4, Command::sbtnNotatka1},
      {ui->sbtnNotatka5, Command::sbtnNotatka1},
      {ui->sbtnNotatka6, Command::sbtnNotatka1},
      {ui->sbtnNotatka7, Command::sbtnNotatka1},
      {ui->sbtnNotatka8, Command::sbtnNotatka1},
      {ui->sbtnNotatka9, Command::sbtnNotatka1},
      {ui->sbtnNotatka10, Command::sbtnNotatka1},
  };
  for (const auto& [button, command] : buttons) commands_.connect(button, command);
  // The delete buttons of the sub-pages' panels delete from their own list.
  const std::pair<QAbstractButton*, int> deletes[] = {
      {ui->btnLumenoPDelete, archive::Podstawowe},    {ui->btnZbiorczeDelete, archive::WZ},
      {ui->btnProformaDelete, archive::ProForma},     {ui->btnZakupoweDelete, archive::Zakupowe},
      {ui->btnKorygujaceDelete, archive::Korygujace}, {ui->btnZaliczkoweDelete, archive::Zaliczkowe},
      {ui->btnEksportoweDelete, archive::Eksportowe}, {ui->btnNotyKorygDelete, archive::Noty},
      {ui->btnWplatyKPDelete, archive::Wplaty},       {ui->btnZagraniczneDelete, archive::Zagraniczne},
  };
  for (const auto& [button, subTab] : deletes)
    connect(button, &QAbstractButton::clicked, this,
            [this, subTab = subTab] { commands_.run(ListCommand::Delete, subTab); });

  for (const ListMenu& list : kMenus) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QLatin1String(list.name));
    for (const MenuEntry& entry : list.entries) {
      QAction* action = menu->addAction(QString::fromUtf8(entry.text));
      action->setObjectName(QLatin1String(entry.name));
      commands_.connect(action, entry.command);
    }
    QAction* note = menu->addAction(QStringLiteral("Dodaj notatkę"));
    note->setObjectName(QLatin1String(list.name) + QStringLiteral("Notatka"));
    commands_.connect(note, Command::sbtnNotatka1);
    for (const char* gridName : list.grids) {
      auto* grid = findChild<QTableView*>(QLatin1String(gridName));
      grid->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(grid, &QWidget::customContextMenuRequested, menu,
              [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
  }
}
