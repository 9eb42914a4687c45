#pragma once

#include <QString>

#include <functional>

class IColors;
class IConfiguration;
class IPostCodes;
class QWidget;

// The openers of the purchaser windows. The colour service is the program's, which colours
// every field with the focus by itself; the configuration and the postal-code lookup stay
// the caller's.

// A new purchaser, its ident and NIP fields starting with ident; true when it was saved,
// and then ident holds its ident. With addToCurrentGroup the purchaser joins the group the
// purchasers list shows.
bool showFormPurchaserAdd(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                          QString& ident, bool addToCurrentGroup);
// The stored purchaser of ident; false without a window when it cannot be read. True when
// it was saved, and then ident holds its (possibly new) ident.
bool showFormPurchaserEdit(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                           QString& ident);
// "Szukaj nabywcy": the chosen purchaser's ident goes to choiceCallback; true when a
// purchaser was edited and saved from the window, so the caller refills its lists.
bool showFormFindPurchaser(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                           std::function<void(const QString& ident)> choiceCallback);
