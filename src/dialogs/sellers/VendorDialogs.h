#pragma once

#include <QString>

class IColors;
class IConfiguration;
class IIniFile;
class IPostCodes;
class QWidget;

// The openers of the seller editor. The colour service is the program's, which colours
// every field with the focus by itself; the configuration (data folder, register settings),
// the postal-code lookup and the INI file (the announcement's key) stay the caller's.

// A new seller; true when it was saved, and then ident holds its ident.
bool showFormVendorAdd(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                       IIniFile* iniFile, QString& ident);
// The stored seller of ident; false without a window when it cannot be read. True when it
// was saved (ident then holds its ident) or a numbering scheme was handed back.
bool showFormVendorEdit(QWidget* owner, IColors* colors, IConfiguration* configuration, IPostCodes* postCodes,
                        IIniFile* iniFile, QString& ident);
