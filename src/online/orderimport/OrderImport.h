#pragma once

#include <QString>

#include <functional>

class IIniFile;
class IOrderImportTarget;
class QAbstractButton;
class QWidget;
struct OrderLine;

// The import of order files into a new document of the issue tab. The INI section
// "e-zelkor" switches it on ("zelkor") and keeps the folder of the last file ("sciezka").

// The import button "e-zelkor" (named "zelkor") at the top left corner of the window, when
// INI "e-zelkor"/"zelkor" is on; null otherwise. A click runs onClick.
QAbstractButton* createZelkorButton(QWidget* mainWindow, IIniFile& ini, std::function<void()> onClick);

// Asks for an order file (starting in the folder of the last one) and imports it; nothing
// happens when the user cancels.
void zelkorOnClick(QWidget* owner, IIniFile& ini, IOrderImportTarget& target);

// Imports the file into a new document of the target. The whole file is read first: a file
// that cannot be read, is too large to be an order (not read at all) or has a bad line is
// told with the line's number and the tab is left untouched; texts the database cannot keep
// are asked about (No leaves the tab untouched, Yes imports what it keeps). A NIP is matched on all its digits against the visible sellers or purchasers
// (message 117 when none matches; the import goes on). The file's folder is remembered.
// False when nothing was imported.
bool importOrderFile(const QString& path, IIniFile& ini, IOrderImportTarget& target);

// The ident of the visible seller or purchaser whose NIP has exactly the digits of the
// text; empty when none (or the text holds no digit).
QString sellerIdentByNip(const QString& nip);
QString purchaserIdentByNip(const QString& nip);

// Appends the line to the working items (POZYCJE) as the next item and posts it, without
// the per-column recalculation (the tab recalculates when the items are confirmed).
void appendWorkingItem(const OrderLine& line);
