#pragma once

#include <QString>

class IColors;
class IConfiguration;
class IDocumentItems;
class LumenoPrintSettings;
class QWidget;

// The openers of the ware windows. The colour service is the program's, which colours every
// field with the focus by itself; the print settings give the captions of the unit and
// PKWiU fields, the configuration the settings folder of the VAT-rate list. priceBasis: 0
// net, 1 gross, as the issue tab's "Licz od". Each gives true when the window saved a ware,
// and then ident holds its ident.
bool showFormWareAdd(QWidget* owner, const LumenoPrintSettings* printSettings, IColors* colors,
                     IConfiguration* configuration, int priceBasis, QString& ident);
// False without a window when the ware of ident cannot be read.
bool showFormWareEdit(QWidget* owner, const LumenoPrintSettings* printSettings, IColors* colors,
                      IConfiguration* configuration, int priceBasis, QString& ident);
// A copy of the ware of ident, saved as a new ware under the ident the user gives it.
bool showFormWareClone(QWidget* owner, const LumenoPrintSettings* printSettings, IColors* colors,
                       IConfiguration* configuration, int priceBasis, QString& ident);

// "Szukaj towaru": the wares chosen with "Wczytaj" are added to the items; true when a ware
// was edited and saved from the window, so the caller refills its ware lists.
bool showFormFindTowary(QWidget* owner, IDocumentItems* items, int priceBasis, IConfiguration* configuration,
                        IColors* colors, const LumenoPrintSettings* printSettings);
