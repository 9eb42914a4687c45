#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The seven print flags of the run, one byte each, which the main window's check boxes
// write and the printouts read. Not saved here: the main window keeps its check boxes in
// the INI file and ticks them at start, which sets the flags.
struct printSettings {
  enum Flag : int {
    ExtraColumns = 0,      // extra net and gross columns on invoices
    PrintOriginal = 1,     // the "ORYGINAŁ/KOPIA" label (bOryginal)
    PrintPaid = 2,         // the "Zapłacona" field (bZaplacona); on by default
    SaleMonth = 3,         // the month of sale instead of the sale date (column Mies_sp)
    PaidAndRemaining = 4,  // paid and remaining amounts (bPozostalo)
    VatWording = 5,        // the VAT wording of EU and export invoices (bPodatek)
    ServiceTerms = 6,      // the service terms on service orders
  };
  std::array<std::uint8_t, 7> flags{0, 0, 1, 0, 0, 0, 0};

  bool isOn(Flag flag) const { return flags[std::size_t(flag)] != 0; }
  void set(Flag flag, bool on) { flags[std::size_t(flag)] = on ? 1 : 0; }
  // Back to the flags of a fresh start.
  void reset() { flags = {0, 0, 1, 0, 0, 0, 0}; }
};

// The one set of print flags of the run (writable). Named apart from the print-options
// holder of the core (getPrintSettings there), which is a different object.
printSettings& getPrintFlags();
