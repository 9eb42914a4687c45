#pragma once

#include "mainwindow/commands/OwnedRows.h"

#include <cstddef>
#include <iterator>

// The commands of the main window that are run by something else than their own control:
// a button or menu entry wired through the command table, the frame's start-up and close,
// an option read from the INI file, another page. Each is named as the control (or the
// form's operation) it belongs to and is owned by one page, which binds a handler to every
// command it owns in one table checked by the compiler (see CommandTable.h).
enum class Command {
  // ---- the issue tab
  cbbWystawGrupyNabywcow,
  cbbWystawGrupyTowarow,
  cbbWystawPaymentForm,
  cbbWystawPaymentDate,
  CB_Waluta,
  chkArchiwalneWaluty,
  btnPobierzWaluty,
  Liczod,
  cbbWystawPrintCopy,
  cbTaxExemptionVisibility,
  setWystawDates,
  setUwagiMode,
  createZelkorButton,
  // ---- the archive
  btnWystawNowa,
  btnWczytajFakture,
  btnWystawFakture,
  btnNotaKorygujaca,
  btnDuplicate,
  btnShowArchiveDocument,
  btnPrintArchiveDocument,
  btnPDFArchiveDocument,
  btnEmailArchiveDocument,
  sendPaymentConfirmation,
  Wylijprzypomnienieoupywajcymterminiepatnoci1,
  sendInfoExpiredPaymentDate,
  btnZestawienieFaktur,
  btnRejestr,
  btnWykresy,
  btnZestawienieZakupow,
  btnRejestrZakopow,
  printEnvelopes1,
  btnFakturaKorygujaca,
  btnKorektaZaliczkowa,
  btnNotaKsiegowa,
  nowa1,
  archiwum3,
  btnWydanie,
  btnWydanieZaliczkowa,
  btnKasa,
  btnWezwanie,
  Panel6,
  Kopiujdanedobuforapamici1,
  WczytajtowarydozakadkiWystaw1,
  loadArchiveNote,
  // ---- the note editor every list shares
  sbtnNotatka1,
  // ---- sellers, purchasers, wares
  btnRefreshSprzedawcow,
  cbKontrahenciFiltruj,
  // The default purchaser's and the default ware's boxes filled anew from the registers
  // (after records were added or edited elsewhere).
  cbDomyslnyKontrahent,
  cbTowaryFiltruj,
  cbDomyslnyTowar,
  showWarehouseColumn,
  // ---- the orders tab
  SpeedButton99,
  // ---- the tax ledger
  btnNewEntryPKPiR,
  cbbFiltrationPeriodPKPiR,
  // ---- the settings
  pnlAktualizuj,
  archiveOnClose,
  chkAutoPDF,
  cbbVatRate,
  checkKolorPodswietlenia,
  cbbColorPicker,
};

// Who binds the handler of a command.
enum class CommandOwner { IssueTab, Archive, ListGrids, Sellers, Purchasers, Wares, Orders, Ledger, Settings };

struct CommandRow {
  Command command;
  CommandOwner owner;
  const char* name;  // as the log names it
};

#define TOCARRA_COMMAND(command, owner) \
  { Command::command, CommandOwner::owner, #command }

// Every command with its owner, in the order of the enum.
inline constexpr CommandRow kCommandRows[] = {
    TOCARRA_COMMAND(cbbWystawGrupyNabywcow, IssueTab),
    TOCARRA_COMMAND(cbbWystawGrupyTowarow, IssueTab),
    TOCARRA_COMMAND(cbbWystawPaymentForm, IssueTab),
    TOCARRA_COMMAND(cbbWystawPaymentDate, IssueTab),
    TOCARRA_COMMAND(CB_Waluta, IssueTab),
    TOCARRA_COMMAND(chkArchiwalneWaluty, IssueTab),
    TOCARRA_COMMAND(btnPobierzWaluty, IssueTab),
    TOCARRA_COMMAND(Liczod, IssueTab),
    TOCARRA_COMMAND(cbbWystawPrintCopy, IssueTab),
    TOCARRA_COMMAND(cbTaxExemptionVisibility, IssueTab),
    TOCARRA_COMMAND(setWystawDates, IssueTab),
    TOCARRA_COMMAND(setUwagiMode, IssueTab),
    TOCARRA_COMMAND(createZelkorButton, IssueTab),
    TOCARRA_COMMAND(btnWystawNowa, Archive),
    TOCARRA_COMMAND(btnWczytajFakture, Archive),
    TOCARRA_COMMAND(btnWystawFakture, Archive),
    TOCARRA_COMMAND(btnNotaKorygujaca, Archive),
    TOCARRA_COMMAND(btnDuplicate, Archive),
    TOCARRA_COMMAND(btnShowArchiveDocument, Archive),
    TOCARRA_COMMAND(btnPrintArchiveDocument, Archive),
    TOCARRA_COMMAND(btnPDFArchiveDocument, Archive),
    TOCARRA_COMMAND(btnEmailArchiveDocument, Archive),
    TOCARRA_COMMAND(sendPaymentConfirmation, Archive),
    TOCARRA_COMMAND(Wylijprzypomnienieoupywajcymterminiepatnoci1, Archive),
    TOCARRA_COMMAND(sendInfoExpiredPaymentDate, Archive),
    TOCARRA_COMMAND(btnZestawienieFaktur, Archive),
    TOCARRA_COMMAND(btnRejestr, Archive),
    TOCARRA_COMMAND(btnWykresy, Archive),
    TOCARRA_COMMAND(btnZestawienieZakupow, Archive),
    TOCARRA_COMMAND(btnRejestrZakopow, Archive),
    TOCARRA_COMMAND(printEnvelopes1, Archive),
    TOCARRA_COMMAND(btnFakturaKorygujaca, Archive),
    TOCARRA_COMMAND(btnKorektaZaliczkowa, Archive),
    TOCARRA_COMMAND(btnNotaKsiegowa, Archive),
    TOCARRA_COMMAND(nowa1, Archive),
    TOCARRA_COMMAND(archiwum3, Archive),
    TOCARRA_COMMAND(btnWydanie, Archive),
    TOCARRA_COMMAND(btnWydanieZaliczkowa, Archive),
    TOCARRA_COMMAND(btnKasa, Archive),
    TOCARRA_COMMAND(btnWezwanie, Archive),
    TOCARRA_COMMAND(Panel6, Archive),
    TOCARRA_COMMAND(Kopiujdanedobuforapamici1, Archive),
    TOCARRA_COMMAND(WczytajtowarydozakadkiWystaw1, Archive),
    TOCARRA_COMMAND(loadArchiveNote, Archive),
    TOCARRA_COMMAND(sbtnNotatka1, ListGrids),
    TOCARRA_COMMAND(btnRefreshSprzedawcow, Sellers),
    TOCARRA_COMMAND(cbKontrahenciFiltruj, Purchasers),
    TOCARRA_COMMAND(cbDomyslnyKontrahent, Purchasers),
    TOCARRA_COMMAND(cbTowaryFiltruj, Wares),
    TOCARRA_COMMAND(cbDomyslnyTowar, Wares),
    TOCARRA_COMMAND(showWarehouseColumn, Wares),
    TOCARRA_COMMAND(SpeedButton99, Orders),
    TOCARRA_COMMAND(btnNewEntryPKPiR, Ledger),
    TOCARRA_COMMAND(cbbFiltrationPeriodPKPiR, Ledger),
    TOCARRA_COMMAND(pnlAktualizuj, Settings),
    TOCARRA_COMMAND(archiveOnClose, Settings),
    TOCARRA_COMMAND(chkAutoPDF, Settings),
    TOCARRA_COMMAND(cbbVatRate, Settings),
    TOCARRA_COMMAND(checkKolorPodswietlenia, Settings),
    TOCARRA_COMMAND(cbbColorPicker, Settings),
};

#undef TOCARRA_COMMAND

inline constexpr std::size_t kCommandCount = std::size(kCommandRows);

namespace commands {

static_assert(rowsFollowTheEnum(kCommandRows, &CommandRow::command, Command::cbbColorPicker),
              "every command has one row, in the order of the enum, the last one last");

constexpr std::size_t indexOf(Command command) { return static_cast<std::size_t>(command); }
constexpr const char* nameOf(Command command) { return kCommandRows[indexOf(command)].name; }

}  // namespace commands

// The document lists' own operations, run for one list (the archive's sub-page): reloading
// it as its filter says, reloading it and finding the current document again, deleting its
// selected documents.
enum class ListCommand { Reload, Refresh, Delete };
