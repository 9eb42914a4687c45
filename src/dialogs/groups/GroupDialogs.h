#pragma once

#include <QString>

class IColors;
class LumenoPrintSettings;
class QWidget;

// The openers of the group windows; kind 0 the groups of wares, 1 the groups of purchasers.
// The colour service is the program's, which colours every field with the focus by itself;
// the print settings serve the wares list printout.

// "Grupy": chooses, adds, renames and removes groups and moves records in and out of the
// chosen one; every change is stored at once.
void showFormGroupAssign(QWidget* owner, IColors* colors, const LumenoPrintSettings* printSettings, int kind);
// "Grupa" for a new group; true when it was saved, and then ident holds its ident.
bool showFormGroupDataAdd(QWidget* owner, IColors* colors, int kind, QString& ident);
// "Grupa" for the stored group of ident (message 61 and no window when there is none); true
// when it was saved, and then ident holds its (possibly new) ident.
bool showFormGroupDataEdit(QWidget* owner, IColors* colors, int kind, QString& ident);
