// The buttons below the archive's sub-pages and the menus of its document lists. Every
// entry runs its command through the window's command table, whose handlers the archive
// and the shared lists bind.
#include "mainwindow/archive/ArchivePage.h"

#include "ui_ArchivePage.h"

#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/archive/ArchiveEnvelopes.h"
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

// The list menus: the menu, the sub-pages whose lists offer it and its entries.
struct ListMenu {
  const char* name;
  std::initializer_list<archivetab::ArchiveTab> subTabs;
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
     {archivetab::Basic},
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
     {archivetab::Release, archivetab::ProForma, archivetab::Advance},
     {{"MenuItem6", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupLumeno"),
      {"PopupLumenoDuplikat", "Wystaw duplikat", Command::btnDuplicate},
      {"PopupLumenoPotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation},
      {"PopupLumenoPrzypomnienie", "Wyślij informację o upływie terminu płatności",
       Command::sendInfoExpiredPaymentDate}}},
    {"PopupMenu1",
     {archivetab::Purchase},
     {{"MenuItem10", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupMenu1"),
      {"PopupMenu1Nota", "Wystaw notę korygującą", Command::btnNotaKorygujaca}}},
    {"PopupMenuKorygujace",
     {archivetab::Corrections},
     {{"MenuItem25", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupMenuKorygujace"),
      {"PopupMenuKorygujaceDuplikat", "Wystaw duplikat", Command::btnDuplicate}}},
    {"PopupEksportowe",
     {archivetab::Export},
     {{"MenuItem16", "Popraw", Command::btnWczytajFakture},
      OUTPUT_ENTRIES("PopupEksportowe"),
      {"PopupEksportowePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation}}},
    {"PopupKP", {archivetab::CashReceipts}, {OUTPUT_ENTRIES("PopupKP")}},
    {"PopupZagraniczne",
     {archivetab::Foreign},
     {{"MenuItem12", "Popraw", Command::btnWczytajFakture},
      {"PopupZagraniczneDuplikat", "Wystaw duplikat", Command::btnDuplicate},
      {"PopupZagranicznePotwierdzenie", "Wyślij informację potwierdzającą wpłatę", Command::sendPaymentConfirmation},
      {"PopupZagranicznePrzypomnienie", "Wyślij informację o upływie terminu płatności",
       Command::sendInfoExpiredPaymentDate}}},
};

#undef OUTPUT_ENTRIES

}  // namespace

void ArchivePage::wireMenus() {
  // The buttons below the sub-pages and the page's own buttons on their panels (the list
  // views' own buttons are wired with their panels).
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
  };
  for (const auto& [button, command] : buttons) commands_.connect(button, command);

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
    for (const archivetab::ArchiveTab subTab : list.subTabs) {
      QTableView* grid = gridOf(subTab);
      grid->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(grid, &QWidget::customContextMenuRequested, menu,
              [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    }
  }
}
